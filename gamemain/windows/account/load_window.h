#pragma once

#include "gamemain/ui/game_window.h"

/// The progress bar between the login screen and the main scene.
class GWindowLoad : public GameWindow {
public:
    GWindowLoad() : GameWindow({.name = "GWindowLoad", .layout = "load.layout.xml"}) {}

    /// Moves the bar of the open window; it never opens it.
    bool open(int percent, GameScene*) override;

private:
    void onLoad() override;
    void fill() override { setProgressPercent(0); }
    void setProgressPercent(int percent);

    float m_fullWidth = 0;
};
