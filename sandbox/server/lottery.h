#pragma once

#include <optional>
#include <vector>

#include "netpackets/messages/lottery.h"
#include "sandbox/server/kit/feature.h"

namespace sandbox {

/// Stone, scissors and cloth. A run lasts until the chain is beaten or the player gives up, and pays then.
class GuessingGame : public Feature {
public:
    enum Result { kDrawn = 0, kWon = 1, kLost = 2 };

    explicit GuessingGame(GameServer& owner);

    // For journeys

    /// Every punch from now on ends so.
    void forceResult(std::optional<Result> result) { m_forcedResult = result; }
    /// From the next run on.
    void setChainLength(size_t length) { m_chainLength = length; }

private:
    struct Run {
        std::vector<qk::CGuessHeroItem> chain;
        std::optional<size_t> current;
        int wins = 0;
        int silver = 0;
        int revivals = 0;
        bool needsRevival = false;

        void fields(auto& io) {
            io("chain", chain);
            io("current", current);
            io("wins", wins);
            io("silver", silver);
            io("revivals", revivals);
            io("needsRevival", needsRevival);
        }
    };

    std::vector<qk::CGuessHeroItem>& chain();
    int revivalPrice() const;
    qk::CAward endRun();

    qk::CAnsGetGuessStatus status(const qk::CReqGetGuessStatus& request) const;
    qk::CAnsGetGuessHeros listOpponents(const qk::CReqGetGuessHeros& request);
    qk::CAnsGetGuessNextHero nextOpponent(const qk::CReqGetGuessNextHero& request);
    qk::CAnsGuessPunch punch(const qk::CReqGuessPunch& request);
    qk::CAnsGuessRevive revive(const qk::CReqGuessRevive& request);
    qk::CAnsGetGuessAward giveUp(const qk::CReqGetGuessAward& request);

    int m_runsLeft = 5;
    size_t m_chainLength = 14;
    std::optional<Result> m_forcedResult;
    Run m_run;
};

/// The tavern's ring. A place without a bet of its own is lucky, and lights further ones.
class Tavern : public Feature {
public:
    explicit Tavern(GameServer& owner);

    /// For journeys: the places, from 1, that every draw lights.
    void forcePlaces(std::vector<int> places) { m_forcedPlaces = std::move(places); }

private:
    std::vector<int> drawPlaces() const;
    qk::CAnsGetGambleInfo quote(const qk::CReqGetGambleInfo& request) const;
    qk::CAnsGamble draw(const qk::CReqGamble& request);

    std::vector<int> m_forcedPlaces;
};

}  // namespace sandbox
