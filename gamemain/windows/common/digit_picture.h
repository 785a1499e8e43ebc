#pragma once

#include <string>

#include "gamemain/ui/window_manager.h"

/// The path of the picture with which activity screens draw a digit.
inline std::string smallDigitPicture(int digit) {
    return WindowManager::getImagePath() + "caiquan/small" + std::to_string(digit) + ".png";
}
