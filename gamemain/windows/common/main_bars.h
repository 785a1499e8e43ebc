#pragma once

#include "gamemain/ui/game_window.h"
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

/// The base of a full screen that the home screens' menus open: at each opening and refresh, the mission
/// notice gives way to it, and then the tab bar places its marker anew.
class MenuScreen : public GameWindow {
public:
    using GameWindow::open;
    bool open(GameScene* scene) override {
        windows().closeWindow(PWN_MAIN_MISSION_INFO);
        const bool opened = GameWindow::open(scene);
        windows().updateWindow(PWN_MAIN_BOTTOM);
        return opened;
    }

protected:
    explicit MenuScreen(const WindowInfo& info) : GameWindow(info) {}
};
