#pragma once

#include <string_view>

#include "engine/scene/geometry.h"

// The value syntax of layout and animation files, beyond `parseInt` and `parseFloat`.
// Whatever cannot be read is 0.

/// "x,y" in integers; blanks may precede a number but not the comma.
engine::Point parseIntPair(std::string_view text);
engine::Size parseIntSize(std::string_view text);
/// "x,y" in decimal numbers.
engine::Point parseFloatPair(std::string_view text);
/// On for "true" and "True".
bool parseFlag(std::string_view text);
/// 0xRRGGBB, written in decimal.
engine::Color parseColor(std::string_view text);
