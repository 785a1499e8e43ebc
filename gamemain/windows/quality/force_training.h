/*
 * Declares the screen that trains internal force, together with its tap handlers; the handlers
 * read and change the window's selected slot, from which the drawing methods take the card they
 * show.
 */
#pragma once

#include "gamemain/data/item_object.h"
#include "gamemain/ui/screen.h"
#include "gamemain/ui/timing.h"

struct GWindowLeiliXiuLin_EventListener : ListenerOf<class GWindowLeiliXiuLin> {
    TapSound btnHeroClickedCallback(int slot);
    TapSound btnCongJieClickedCallback();
    TapSound btnBreakThroughClickedCallback();
    void btnChuanChenClickedCallback();

private:
    TapSound cultivate(Throttle& presses);

    // Each button has a throttle of its own, so a press on one does not hold up the other.
    Throttle m_trainingPresses{2000};
    Throttle m_breakThroughPresses{5000};
};

/// Cultivates the internal force of the formation's cards, step by step. The game does not register it.
class GWindowLeiliXiuLin : public Screen<GWindowLeiliXiuLin_EventListener> {
public:
    GWindowLeiliXiuLin();
    using Screen::open;
    bool open(GameScene* scene) override;

private:
    friend Listener;
    void onLoad() override;
    void updateWindowContent();
    void handleUpgrateResult() const;
    void showSelection() const;
    void setCurrLevel(const ItemObject& card) const;
    void showNextStep(const ItemObject& card) const;
    void runClound() const;
    const ItemObject& selectedCard() const;

    int m_slot = 0;
};
