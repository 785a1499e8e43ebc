#pragma once

#include <bitset>

#include "gamemain/ui/screen.h"

struct GWFight_EventListener : ListenerOf<class GWindowFight> {
    void btnBeginCallback();
    void btnSelectBuffCallback(int cell);
    void btnChallengeCallback();
};

/// The trial's entry: the day's counters, or the choice of buffs. Its argument is a `TrialPage`.
class GWindowFight : public Screen<GWFight_EventListener> {
public:
    GWindowFight();
    using Screen::open;
    bool open(GameScene* scene) override;

private:
    friend Listener;
    static constexpr int kBuffCells = 9;

    void onLoad() override;
    void fill() override;
    void showCounters() const;
    void showBuffs() const;
    void showTick(int cell) const;
    void goToChallenge();

    std::bitset<kBuffCells> m_ticked;
};
