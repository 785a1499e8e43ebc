#pragma once

#include "gamemain/ui/screen.h"

struct GWExitGameBox_EventListener : UIEventListener {
    TapSound btnOkCallback();
    void btnCancelCallback() { window().close(); }
};

/// Asks whether to leave the game. The back key opens it at any time, so it lies above all other screens.
class GWindowExitGameBox : public Screen<GWExitGameBox_EventListener> {
public:
    GWindowExitGameBox();

    bool open(GameScene* scene) override;

private:
    void onLoad() override;
};
