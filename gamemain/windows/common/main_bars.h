#pragma once

#include "gamemain/ui/window_manager.h"

/// Brings the hero bar and the tab bar in front of a full screen that has just opened.
inline void showMainBars() {
    windows().openWindow(PWN_HERO_BAR);
    windows().openWindow(PWN_MAIN_BOTTOM);
    windows().updateWindow(PWN_MAIN_BOTTOM);
}

/// Opens a screen, with its argument if it takes one, in place of the full screens that are open.
template <class... Argument>
void openFullScreen(WindowId id, Argument... argument) {
    windows().closeAllFullScreenWindow();
    windows().openWindow(id, argument...);
}
