#pragma once

#include "gamemain/ui/screen.h"

struct GWindowSystem_EventListener : ListenerOf<class GWindowSystemSet> {
    void btnMusicSetCallback();
    void btnEffectSetCallback();
    void btnConvertActiveCodeCallback(engine::Node& item);
    void btnGoldRechargeCallback(engine::Node& item);
    void btnAboutCallback(engine::Node& item);
    void btnExitCallback();
};

/// The settings: who is playing, the sound switches, and the ways to gift codes, recharge and the exit.
class GWindowSystemSet : public Screen<GWindowSystem_EventListener> {
public:
    GWindowSystemSet() : Screen({.name = "GWindowSystemSet", .layout = "systemset.layout.xml"}) {}

private:
    friend Listener;

    void onLoad() override;
    void fill() override { updateContent(); }
    void updateContent();
    void showSwitches();
    void highlight(const engine::Node& item);
};
