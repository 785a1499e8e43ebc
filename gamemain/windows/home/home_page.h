#pragma once

#include <array>

#include "gamemain/data/hero.h"
#include "gamemain/ui/screen.h"
#include "gamemain/ui/timing.h"

struct GWindowHomePage_EventListener : UIEventListener {
    /// The button's tag is the formation slot that it opens.
    TapSound btnHeroClickedCallback(engine::Node& sender);
    TapSound btnStoryCallback();
    TapSound btnPvpCallback();
    void btnActivitiesCallback();
};

/// The hub after login: the formation's five cards, and a button for each feature.
class GWindowHomePage : public Screen<GWindowHomePage_EventListener> {
public:
    GWindowHomePage();

private:
    void onLoad() override;
    void fill() override;
    void onBeforeFrame() override;
    void updateHeroList() const;
    void showSlot(int slot) const;
    void showOffers() const;
    void showBadge(int tag, int count) const;

    std::array<ButtonHandle, Hero::kFormationSlots> m_slots;
    SecondWatch m_second;
};
