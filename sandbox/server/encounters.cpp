/*
 * Looks up an enemy or a chest by its id and pays out its row through gainPrizes, for an enemy
 * only after a won fight.
 */
#include "sandbox/server/encounters.h"

namespace sandbox {
namespace {

const Enrol<Encounters> kEncounters;

}  // namespace

Encounters::Fought Encounters::fight(int enemyId) {
    const Row& enemy = content().row("config/etc/enemyaward.csv", enemyId);
    Opponent opponent{.name = enemy.text("name"), .cards = {}};
    for (const int id : enemy.numbers("cards"))
        opponent.cards.push_back({.id = id, .level = enemy.number("level")});

    const FightOutcome outcome = feature<Combats>().fight(opponent);
    return {outcome, outcome.won ? gainPrizes(enemy) : Awards()};
}

Awards Encounters::openChest(int chestId) {
    return gainPrizes(content().row("config/etc/boxaward.csv", chestId));
}

Awards Encounters::gainPrizes(const Row& row) {
    Awards prizes = row.awards("fixed");
    const std::vector<int> extra = row.numbers("extra");  // an item and its chance
    // A row may leave `extra` out; with 12 and 30 there, item 12 joins the fixed prizes when
    // chance(30) succeeds.
    if (extra.size() >= 2 && random().chance(extra[1])) prizes.push_back(award::goods(extra[0]));
    return player().gain(prizes);
}

}  // namespace sandbox
