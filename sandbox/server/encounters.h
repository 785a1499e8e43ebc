#pragma once

#include "sandbox/server/combat.h"

namespace sandbox {

/// The enemies and chests of the pack's award tables, which the story and the instances both draw on.
class Encounters : public Feature {
public:
    /// The kind of a scenario's step or an instance's unit.
    enum Kind { kChest = 1, kEnemy = 2 };

    struct Fought {
        FightOutcome outcome;
        Awards awards;  ///< Gained already; none after a defeat.
    };

    explicit Encounters(GameServer& owner) : Feature(owner) {}

    Fought fight(int enemyId);
    Awards openChest(int chestId);

private:
    Awards gainPrizes(const Row& row);
};

}  // namespace sandbox
