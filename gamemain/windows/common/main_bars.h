#pragma once

#include "gamemain/ui/window_manager.h"

/// Brings the hero bar and the tab bar in front of a full screen that has just opened.
inline void showMainBars() {
    windows().openWindow(PWN_HERO_BAR);
    windows().openWindow(PWN_MAIN_BOTTOM);
    windows().updateWindow(PWN_MAIN_BOTTOM);
}
