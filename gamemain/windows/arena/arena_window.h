#pragma once

#include <array>
#include <string>

#include "gamemain/ui/screen.h"
#include "gamemain/ui/timing.h"

struct GWArena_EventListener : ListenerOf<class GWArena> {
    void btnChallengeCallback(uint64_t uid);
    void btnAddChallcntCallback();
    void btnSkipRankChallCallback();
    void btnClearCDCallback();
    void btnTopListCallback();
    void btnGetAwardCallback();
    void btnAwardTableCallback();
    /// `index` is that of a war record. No button leads here.
    void btnRevengeCallback(int index);
};

/// The player's rank, its award, and the players who may be challenged.
class GWArena : public Screen<GWArena_EventListener> {
public:
    GWArena();

private:
    bool open(GameScene* scene) override;
    void onLoad() override;
    void fill() override;
    void onBeforeFrame() override;

    void updateWindowContent();
    void resetScrollView();
    void showCountdowns();

    SecondWatch m_second;
    /// The layout's texts of the rank and yesterday's rank, for a player who holds none.
    std::array<std::string, 2> m_unranked;
};

using GWArenaTopList_EventListener = UIEventListener;

/// The best twenty of the arena.
class GWArenaTopList : public Screen<GWArenaTopList_EventListener> {
public:
    GWArenaTopList();

private:
    void onLoad() override;
    void fill() override;
};
