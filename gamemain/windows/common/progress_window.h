#pragma once

#include "gamemain/ui/game_window.h"

/// A screen with a bar that moves even while long steps hold up the frames.
class ProgressWindow : public GameWindow {
public:
    /// Moves the bar of the open window; it never opens it.
    bool open(int percent, GameScene*) override;

protected:
    enum Tag { kBar = 200 };

    using GameWindow::GameWindow;

    void onLoad() override;
    void fill() override { setProgressPercent(0); }
    /// Shows the bar, which is never empty: it shows 1 to 100.
    void setProgressPercent(int percent);

private:
    float m_fullWidth = 0;
};
