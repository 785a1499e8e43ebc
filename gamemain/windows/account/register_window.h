#pragma once

#include "gamemain/ui/screen.h"

struct GWRegister_EventListener : ListenerOf<class GWindowRegister> {
    TapSound btnRegisterCallback();
};

/// The form of the registration scene, where a player must make an account before playing on.
class GWindowRegister : public Screen<GWRegister_EventListener> {
public:
    GWindowRegister()
        : Screen({.name = "GWindowRegister", .layout = "register.layout.xml", .scenes = {SCENE_LOAD}}) {}

    bool open(GameScene* scene) override;

private:
    void onLoad() override;
};
