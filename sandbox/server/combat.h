#pragma once

#include <optional>
#include <string>
#include <vector>

#include "netpackets/messages/combat.h"
#include "sandbox/server/kit/feature.h"

namespace sandbox {

/// Whom the player's formation fights.
struct Opponent {
    std::string name;
    std::vector<Card> cards;  ///< One to five, by slot: `{{.id = 12, .level = 30}}`.
    int lifePercent = 100;    ///< A boss has many times a card's life.
};

/// How a fight went.
struct FightOutcome {
    uint32_t id = 0;  ///< For the answer's combat id.
    bool won = false;
    int damageDealt = 0;
    int cardsLost = 0;  ///< Of the player's.
};

/// Stages the fights of every feature, and answers the versus table that precedes most of them.
///
///     const FightOutcome fight = feature<Combats>().fight({"Bandits", {{.id = 3}, {.id = 5, .level = 2}}});
///     return {.m_Awards = fight.won ? ... , .m_CombatID = fight.id};
class Combats : public Feature {
public:
    explicit Combats(GameServer& owner);

    /// Sends the whole combat, which so goes ahead of the handler's answer.
    FightOutcome fight(const Opponent& opponent);

    /// For journeys: every fight from now on is won, or lost, whoever is stronger.
    void forceOutcome(std::optional<bool> won) { m_forcedWin = won; }

private:
    qk::CAnsGetCompareList compare(const qk::CReqGetCompareList& request) const;

    std::optional<bool> m_forcedWin;
    uint32_t m_lastId = 0;
};

}  // namespace sandbox
