#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "engine/scene/sprite_frame.h"
#include "gamemain/ui/screen.h"
#include "gamemain/ui/timing.h"
#include "gamemain/windows/lottery/lamp_run.h"

struct GWJiuguan_EventListener : ListenerOf<class GWindowJiuguan> {
    void btnBetCallback(int place);
    void btnResetCallback();
    TapSound btnLottCallback();
    void btnKezhanCallback();
};

/// The tavern: bets on eight signs, and a ring of lamps that plays the server's draw. It is opened with a
/// `TavernMode`. The game does not register it.
class GWindowJiuguan : public Screen<GWJiuguan_EventListener>, public TakesRecord<TavernRecord> {
public:
    GWindowJiuguan();

    void setUserData(const TavernRecord& record) override;
    bool open(GameScene* scene) override;
    bool open(int mode, GameScene* scene) override;
    bool close() override;

private:
    friend Listener;
    void onLoad() override;
    void fill() override;
    void onBeforeFrame() override;

    bool isBusy() const { return m_askedAt || !m_runs.empty(); }
    int betCount() const;
    /// Negative when the stake is too high.
    int64_t silverLeft() const;
    void showHoldings();
    SpriteHandle lamp(int place) const;
    void resetLamps();

    void startDraw();
    void doLottResultNextAction(int runCount);
    void startLotteryAction(int startPlace, int totalSteps);
    bool stepLamps();
    void markHit(int place);
    bool startNextRuns();
    void showResult();

    TavernBets m_bets{};
    int m_faceValue = 0;
    /// The tick of a request for a draw that is still fresh.
    std::optional<uint32_t> m_askedAt;

    TavernDraw m_draw;
    /// The silver and the souls are left as they were, or they would give the result away.
    bool m_hidesHoldings = false;
    /// The lit place that the lamps are running for.
    int m_resultIndex = 0;
    std::vector<LampRun> m_runs;
    std::bitset<kTavernRingPlaces> m_hits;
    engine::SpriteFrame m_restingLamp;
    Throttle m_tickSound{100};
    int m_nextTickSound = 0;
};
