#pragma once

#include <string>

#include "gamemain/data/attributes.h"

/// The picture of an `AttributeType`; that of life for any other number.
std::string attributeIconPath(int type);
/// The same as a large emblem.
std::string attributeEmblemPath(int type);

/// What stands beside that picture or the attribute's name: "+12", "+5%", "-5%".
std::string bonusAmountText(const AttributeBonus& bonus);
