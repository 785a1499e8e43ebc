/*
 * Plays out a fight between the player's formation and an opponent, and records it blow by blow in
 * the message that the client shows. Combats::fight fills both sides of a CCombatResult, and
 * Simulation turns them into scenes, duels and single exchanges while it adds up the outcome. Only
 * the finished run is pushed, so a forced result can be tried several times unseen. The cards in
 * the message stay as they were, since a run wounds its own copies.
 */
#include "sandbox/server/combat.h"

#include <algorithm>
#include <cmath>

namespace sandbox {
namespace {

const Enrol<Combats> kCombats;

enum Action : int16_t { kPlain = 0, kCritical = 1, kDodge = 2, kParry = 3, kSkill = 4, kUltimate = 5 };

/// One way an exchange can go, and how often in a hundred it does.
struct Move {
    int chance;
    Action attack;
    Action defence;
    double damage;
};
// The chances must add up to 100, because pickMove counts its roll down through them and has no
// answer for a roll that is left over.
constexpr Move kMoves[] = {
    {48, kPlain, kPlain, 1},   {16, kCritical, kPlain, 1.6}, {10, kPlain, kDodge, 0},
    {10, kPlain, kParry, 0.5}, {10, kSkill, kPlain, 1.8},    {6, kUltimate, kPlain, 2.4},
};
/// Each blow of a duel is harder than the one before, which keeps duels short.
constexpr double kFirstBlow = 2;
constexpr double kRisePerBlow = 0.4;
/// After this many, the card with the smaller share of its life falls to the next blow.
constexpr int kLongestDuel = 10;
constexpr double kElementBonus = 1.25;

// A card in the fight with the life it has left. `life` must stay declared after `card`, whose
// full life it starts from. Natures 1, 2 and 3 beat 2, 3 and 1.
struct Fighter {
    int slot;
    qk::CHeroSimpleData card;
    int life = card.m_Life;

    double lifeShare() const { return static_cast<double>(life) / card.m_Life; }
    /// The three elements beat each other in a circle.
    bool restrains(const Fighter& other) const { return card.m_Nature % 3 + 1 == other.card.m_Nature; }
};
using Team = std::vector<Fighter>;

qk::CHeroSimpleData simpleData(const qk::CCombatHeroEx& record) {
    const qk::CHeroInfo& own = record.m_heroBase.m_heroInfo;
    const qk::CHeroExInfo& totals = record.m_heroEx;
    return {.m_HeroID = static_cast<int32_t>(record.m_heroBase.m_Self.m_ItemID),
            .m_Life = totals.m_lifeEx,
            .m_Attack = totals.m_attackEx,
            .m_Defense = totals.m_defenseEx,
            .m_Nature = own.m_nature,
            .m_Level = own.m_level,
            .m_Early = totals.m_earlyEx};
}

Team teamOf(std::span<const qk::CHeroSimpleData> cards) {
    Team team;
    for (int slot = 0; slot < std::ssize(cards); ++slot) {
        // Empty slots are left out, yet each card remembers its own slot for the grid ids. Pairing
        // therefore goes by order among the cards, not by slot.
        if (cards[slot].m_HeroID != 0) team.push_back({slot, cards[slot]});
    }
    require(!team.empty());
    return team;
}

/// One run of a fight. `edge` multiplies the player's blows and divides the opponent's.
class Simulation {
public:
    Simulation(Random& random, double edge) : m_random(random), m_edge(edge) {}

    /// Scene by scene, the cards that still stand pair off and duel until one of each pair falls.
    FightOutcome run(qk::CCombatResult& combat) {
        Team own = teamOf(combat.m_AHerosEx);
        Team foes = teamOf(combat.m_BHerosEx);
        combat.m_CombatRounds.clear();
        // Survivors carry their wounds into the next scene, and cards without a counterpart sit
        // this one out. The fallen are removed only after all pairs have fought, which keeps the
        // pair indices valid. A scene costs one side of each pair its card, so the loop ends.
        for (combat.m_SceneCount = 0; !own.empty() && !foes.empty(); ++combat.m_SceneCount) {
            for (size_t pair = 0; pair < std::min(own.size(), foes.size()); ++pair)
                combat.m_CombatRounds.AddOneItem(duel(own[pair], foes[pair]));
            const auto hasFallen = [](const Fighter& fighter) { return fighter.life == 0; };
            m_outcome.cardsLost += static_cast<int>(std::erase_if(own, hasFallen));
            std::erase_if(foes, hasFallen);
        }
        m_outcome.won = foes.empty();
        combat.m_CombatResult = m_outcome.won ? 1 : 2;
        return m_outcome;
    }

private:
    qk::CCombatRound duel(Fighter& own, Fighter& foe) {
        qk::CCombatRound round{.m_AHeroID = own.card.m_HeroID,
                               .m_AGridID = own.slot + 1,
                               .m_BHeroID = foe.card.m_HeroID,
                               .m_BGridID = foe.slot + 1,
                               .m_Stifle = own.restrains(foe) - foe.restrains(own)};
        const int foeLife = foe.life;
        // With equal m_Early the player's card strikes first; after that the turns alternate.
        for (bool ownTurn = own.card.m_Early >= foe.card.m_Early; own.life > 0 && foe.life > 0;
             ownTurn = !ownTurn)
            round.m_CombatSubRounds.AddOneItem(exchange(own, foe, ownTurn, round.m_CombatSubRounds.size()));
        round.m_CombatResult = own.life > 0 ? 1 : 2;
        // Damage counts in lost duels too, so a defeat still reports what the opponent suffered.
        m_outcome.damageDealt += foeLife - foe.life;
        return round;
    }

    qk::CCombatSubRound exchange(Fighter& own, Fighter& foe, bool ownTurn, int index) {
        qk::CCombatSubRound blow{
            .m_AttackSide = !ownTurn, .m_ALifeBeforeRound = own.life, .m_BLifeBeforeRound = foe.life};
        Fighter& attacker = ownTurn ? own : foe;
        Fighter& defender = ownTurn ? foe : own;
        // From index 10 on, an attacker with at least the defender's share of life takes all that
        // is left. Otherwise the exchange is drawn as usual and the turn passes on.
        const bool finishes = index >= kLongestDuel && attacker.lifeShare() >= defender.lifeShare();
        const Move move = finishes ? Move{0, kUltimate, kPlain, 0} : pickMove();
        // A plain first blow has force 2, and one at index 5 has force 4, before the edge is
        // applied.
        const double force =
            move.damage * (kFirstBlow + kRisePerBlow * index) * (ownTurn ? m_edge : 1 / m_edge);
        defender.life -= finishes ? defender.life : damage(attacker, defender, force);

        blow.m_AAction = ownTurn ? move.attack : move.defence;
        blow.m_BAction = ownTurn ? move.defence : move.attack;
        blow.m_ALifeAfterRound = own.life;
        blow.m_BLifeAfterRound = foe.life;
        return blow;
    }

    Move pickMove() {
        int roll = m_random.between(1, 100);
        // A roll of 70 falls to 22, then 6, then -4, and so lands on the third move, the dodge.
        return *std::find_if(std::begin(kMoves), std::end(kMoves),
                             [&roll](const Move& move) { return (roll -= move.chance) <= 0; });
    }

    int damage(const Fighter& attacker, const Fighter& defender, double force) {
        const double attack = attacker.card.m_Attack;
        // Defence shrinks a blow but never cancels it: attack 300 against defence 100 gives 90000
        // / 400 = 225. At force 2 and even luck that makes 450, or 563 against a restrained
        // element. The floor of 1 avoids a division by zero.
        const double pierced = attack * attack / std::max(attack + defender.card.m_Defense, 1.0);
        const double luck = m_random.between(90, 110) / 100.0;
        const double dealt = pierced * force * luck * (attacker.restrains(defender) ? kElementBonus : 1);
        // Capping at the remaining life keeps it from going below 0, which the tests for a fallen
        // card rely on.
        return static_cast<int>(std::min<double>(std::ceil(dealt), defender.life));
    }

    Random& m_random;
    double m_edge;
    FightOutcome m_outcome;
};

}  // namespace

Combats::Combats(GameServer& owner) : Feature(owner) {
    handle(&Combats::compare);
}

FightOutcome Combats::fight(const Opponent& opponent) {
    qk::CCombatResult combat{.m_BName = opponent.name, .m_CombatID = ++m_lastId};
    for (const qk::CCombatHeroEx& slot : formationRecords(content(), player()))
        combat.m_AHerosEx.AddOneItem(simpleData(slot));
    for (const Card& card : opponent.cards) {
        // Each foe is put alone into a blank player's first slot, so its figures come from the
        // same record code as the player's cards.
        Player alone;
        alone.formation[0].card = card;
        qk::CHeroSimpleData foe = simpleData(slotRecord(content(), alone, 0));
        // The product is taken in 64 bits: at 5000 percent, a life above 429,496 would overflow an
        // int.
        foe.m_Life = static_cast<int>(int64_t{foe.m_Life} * opponent.lifePercent / 100);
        combat.m_BHerosEx.AddOneItem(foe);
    }

    // A forced outcome is reached by favouring its side more with each try.
    FightOutcome outcome = Simulation(random(), 1).run(combat);
    // The edge goes 1.5, 2.25, 3.375 and so on, or the inverse for a loss. Each try needs a new
    // Simulation, as the outcome adds up inside it. With nothing forced, the first run stands.
    for (double edge = 1.5; m_forcedWin && outcome.won != *m_forcedWin; edge *= 1.5)
        outcome = Simulation(random(), *m_forcedWin ? edge : 1 / edge).run(combat);
    push(combat);
    outcome.id = m_lastId;
    return outcome;
}

/// No screen shows the table, so it names the player's side alone.
qk::CAnsGetCompareList Combats::compare(const qk::CReqGetCompareList&) const {
    qk::CAnsGetCompareList table{.m_WinChance = 50};
    for (const qk::CCombatHeroEx& slot : formationRecords(content(), player())) {
        const qk::CHeroSimpleData card = simpleData(slot);
        table.m_MyHeros.AddOneItem({.m_HeroID = card.m_HeroID,
                                    .m_Nature = card.m_Nature,
                                    .m_Strength = slot.m_heroEx.m_swordEx,
                                    .m_Level = card.m_Level});
    }
    return table;
}

}  // namespace sandbox
