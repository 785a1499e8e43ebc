#pragma once

#include "gamemain/ui/game_window.h"

/// Shows nothing and takes no touch, but is modal: while it is open, only the control that the guide has
/// raised can be touched.
class GWindowGuideMaskInput : public GameWindow {
public:
    GWindowGuideMaskInput();

private:
    void onLoad() override;
};
