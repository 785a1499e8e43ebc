#pragma once

#include "gamemain/ui/screen.h"

struct GWHeroBar_EventListener : UIEventListener {
    TapSound btnHeroStateCallback();
};

/// The player's name, level and currencies at the top of the main scene.
class GWindowHeroBar : public Screen<GWHeroBar_EventListener> {
public:
    GWindowHeroBar();

    /// Only renews the texts: opening again would put the bar in front of the screen that covers it.
    bool update() override;

private:
    void onLoad() override;
    void fill() override;
};
