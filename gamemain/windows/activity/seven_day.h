/*
 * Declares a screen with a fixed set of seven cards and the listener that receives its taps. The
 * listener is a friend, so its callbacks can work on the screen's private cards and flag.
 */
#pragma once

#include <array>

#include "gamemain/logic/activity/activity_records.h"
#include "gamemain/ui/screen.h"

struct GWSevenDay_EventListener : ListenerOf<class GWindowSevenDay> {
    void btnShuffleCallback();
    TapSound btnTurnCardsCallback(int index);
};

/// Seven awards on cards: they are shuffled, and one is turned. Opened with a `SevenDayMode`.
class GWindowSevenDay : public Screen<GWSevenDay_EventListener> {
public:
    GWindowSevenDay();

    using Screen::open;
    // This override alone would hide the other `open` overloads of the base, so the
    // using-declaration above must stay for callers that open the window without a mode.
    bool open(int mode, GameScene* scene) override;

private:
    friend Listener;
    static constexpr int kCards = 7;

    struct Card {
        bool isOpen() const;
        bool isMoving() const;
        void turn(bool faceUp) const;
        void takeTaps(bool takes) const;
        void setAward(const sItemData& award, bool marked) const;

        NodeHandle button;
        NodeHandle sides;  ///< a `TurnCardSprite`
        engine::Point home;
    };

    void onLoad() override;

    void showCards() const;
    void runShuffle();
    void addShuffleEffect(engine::Point place, float wait);
    void _ShuffleAniEndCallback();
    void _RestroeAniEndCallback(int index);
    bool ignoresTouchOn(const Card& card) const;

    std::array<Card, kCards> m_cards;
    bool m_awaitsTurnAnswer = false;
};
