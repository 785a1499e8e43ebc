#pragma once

#include <string>

/// The picture of an `AttributeType`; that of life for any other number.
std::string attributeIconPath(int type);
