/*
 * Chooses the screen that ends a combat and fills in what it shows, all from one finished
 * CombatRecord. openCombatResult looks at the combat type first: slave fights, book robs, boss
 * fights and COMBAT_TYPE_BLOODY go their own way, and the other types split by outcome into
 * openVictory and openDefeat. Lists of awards are built by awardsOf, so the rules for what counts
 * as an award sit in one place. The bool of each helper is handed up unchanged as the answer of
 * openCombatResult.
 */
#include "gamemain/logic/combat/combat_results.h"

#include "gamemain/data/item_ids.h"
#include "gamemain/logic/combat/combat_record.h"
#include "gamemain/logic/hero/growth_results.h"
#include "gamemain/ui/window_manager.h"

namespace {

enum class Amounts { None, Gains, GainsAndCost };

// Experience and money come first, then the items, without entries that have no positive item id.
// With 50 experience and -200 money, Gains lists the experience alone, GainsAndCost adds money
// with a count of -200, and None leaves out both. Zero amounts are not listed in any mode.
AwardList awardsOf(const CombatRecord& record, Amounts amounts = Amounts::Gains) {
    AwardList awards;
    if (amounts != Amounts::None) {
        if (record.mExp > 0) awards.push_back({item::kExperience, record.mExp});
        if (record.mMoney > 0 || (record.mMoney < 0 && amounts == Amounts::GainsAndCost))
            awards.push_back({item::kMoney, record.mMoney});
    }
    for (const AwardItem& award : record.mItems) {
        if (award.itemId > 0) awards.push_back(award);
    }
    return awards;
}

// Winner and loser get different records: a win carries experience and money, a defeat the
// opponent's uid instead.
bool openSlaveResult(const CombatRecord& record, SlaveResultMode mode) {
    if (!record.isWon())
        return windows().openWindowWith<PWN_COMBAT_LOSE_SLAVE>({.uid = record.mTargetUid,
                                                                .name = record.mTargetName,
                                                                .opponentSex = record.mTargetValue,
                                                                .level = record.mTargetLevel},
                                                               mode);
    return windows().openWindowWith<PWN_COMBAT_WIN_SLAVE>({.name = record.mTargetName,
                                                           .opponentSex = record.mTargetValue,
                                                           .level = record.mTargetLevel,
                                                           .exp = record.mExp,
                                                           .money = record.mMoney},
                                                          mode);
}

bool openBookRobResult(const CombatRecord& record) {
    // Both outcomes share this record, so the sign of the money matters: -300 is listed after a
    // defeat and left out after a win.
    const BookRobResult result{
        .awards = awardsOf(record, record.isWon() ? Amounts::Gains : Amounts::GainsAndCost),
        .materialId = record.mTargetValue,
        .fragmentWon = record.mFragmentWon,
        .uid = record.mTargetUid,
        .name = record.mCampName2,
    };
    return record.isWon() ? windows().openWindowWith<PWN_COMBAT_WIN_BOOK_ROB>(result)
                          : windows().openWindowWith<PWN_COMBAT_LOSE_BOOK_ROB>(result);
}

bool openVictory(const CombatRecord& record) {
    switch (record.mCombatType) {
    case COMBAT_TYPE_MISSION:
        return windows().openWindowWith<PWN_COMBAT_WIN_EX>(awardsOf(record, Amounts::None));
    case COMBAT_TYPE_INSTANCE:
    case COMBAT_TYPE_ARENA:
    case COMBAT_TYPE_SEAT_ROB: return windows().openWindowWith<PWN_COMBAT_WIN_EX>(awardsOf(record));
    case COMBAT_TYPE_LIELI_BREAK:
        // The growth result screen knows nothing of combats, and leaves the music alone.
        windows().openWindow(PWN_CULTIVATE_RESULT, CULTIVATE_RESULT_LIELI_BREAK);
        return false;
    default: return windows().openWindowWith<PWN_COMBAT_WIN>(awardsOf(record));
    }
}

bool openDefeat(const CombatRecord& record) {
    const CombatLoseArg amounts{record.mExp, record.mMoney};
    switch (record.mCombatType) {
    case COMBAT_TYPE_ARENA: return windows().openWindowWith<PWN_COMBAT_LOSE>(amounts, COMBAT_RESULT_ARENA);
    case COMBAT_TYPE_LIELI_BREAK:
        return windows().openWindowWith<PWN_COMBAT_LOSE>(amounts, COMBAT_RESULT_LIELI_BREAK);
    // This screen is opened without the amounts; the two cases above are the ones that pass them.
    default: return windows().openWindow(PWN_COMBAT_LOSE, COMBAT_RESULT_NORMAL);
    }
}

}  // namespace

bool openCombatResult(const CombatRecord& record) {
    switch (record.mCombatType) {
    case COMBAT_TYPE_ENSLAVE:
        // The one slave fight whose mode depends on the outcome; the others pass the same mode for
        // a win and a defeat.
        return openSlaveResult(record, record.isWon() ? SLAVE_RESULT_ROB : SLAVE_RESULT_ENSLAVE);
    case COMBAT_TYPE_ROB_SLAVE: return openSlaveResult(record, SLAVE_RESULT_ROB);
    case COMBAT_TYPE_SAVE_SLAVE: return openSlaveResult(record, SLAVE_RESULT_SAVE);
    case COMBAT_TYPE_RESIST: return openSlaveResult(record, SLAVE_RESULT_RESIST);
    case COMBAT_TYPE_BOOK_ROB: return openBookRobResult(record);
    // The outcome is not looked at: a lost boss fight opens this screen too, with its gains.
    case COMBAT_TYPE_BOSS: return windows().openWindowWith<PWN_COMBAT_WIN>(awardsOf(record));
    case COMBAT_TYPE_BLOODY: return windows().openWindow(PWN_FIGHT_RESULT);
    default: return record.isWon() ? openVictory(record) : openDefeat(record);
    }
}
