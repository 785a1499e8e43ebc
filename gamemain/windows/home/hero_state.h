#pragma once

#include "gamemain/ui/screen.h"

struct GWindowHeroState_EventListener : ListenerOf<class GWindowHeroState> {
    void btnRefillCallback(int refillMode);
    void btnTaxCallback();
    void btnRechargeCallback();
    void btnVipCallback();
};

/// The hero bar's popup: experience, health and stamina with their recovery times, and the currencies.
class GWindowHeroState : public Screen<GWindowHeroState_EventListener> {
public:
    GWindowHeroState();

private:
    void onLoad() override;
    void fill() override { updateWindowContent(); }
    void updateWindowContent() const;
    void showExperience() const;
    void showSupply(int textTag, int refillTag, int amount, int most) const;

    float m_fullBarWidth = 0;
};
