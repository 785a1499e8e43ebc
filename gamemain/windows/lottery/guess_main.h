#pragma once

#include <optional>

#include "gamemain/logic/lottery/lottery_records.h"
#include "gamemain/ui/screen.h"
#include "gamemain/ui/timing.h"

struct GWGuessMain_EventListener : ListenerOf<class GWindowGuessMain> {
    void btnPunchCallback(GuessPunch punch);
};

/// Stone, scissors and cloth. Opened with any argument, it takes up the run; from then on the module's
/// refreshes and its own animations move the game on. One redraw uses up the record.
class GWindowGuessMain : public Screen<GWGuessMain_EventListener>, public TakesRecord<GuessNews> {
public:
    GWindowGuessMain();

    using Screen::open;
    bool open(int argument, GameScene* scene) override;

private:
    friend Listener;
    void onLoad() override;
    void fill() override { updateWindowContent(); }
    void onBeforeFrame() override;

    void updateWindowContent();
    void showChain();
    void showCurrentOpponent();
    void showOpponent(int cardId);
    void playResult(bool runEnded);
    void playPunch(int tag, int punch, float degrees);
    bool isAnimating() const;

    void runCountdown();
    void startRoulette();
    void runRoulette();

    void checkAfterResultAniCallback();
    void showGamePassAward();

    struct Roulette {
        uint32_t startedAt = 0;
        uint32_t steppedAt = 0;
    };
    std::optional<Roulette> m_roulette;
    /// Whether the last opponent stays, in gray, while there is no current one.
    bool m_opponentShown = false;
    /// As the countdown last showed it.
    std::optional<int64_t> m_secondsLeft;
};
