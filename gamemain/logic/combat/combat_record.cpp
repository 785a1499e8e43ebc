/*
 * Turns the server's report of a combat into the record for the playback, and works out the order
 * in which its blows are shown. Duels with valid grids become rounds, which are then grouped into
 * scenes, and the playing order walks those groups. This relies on two rules: the scene sizes add
 * up to the number of stored rounds, and the card indexes of a round are below kCampCards.
 */
#include "gamemain/logic/combat/combat_record.h"

#include <algorithm>
#include <bitset>

#include "engine/platform/utf8.h"
#include "gamemain/shared/logger.h"
#include "netpackets/messages/combat.h"

namespace {

constexpr int16_t kUniqueSkillAction = 5;
constexpr int16_t kUniqueSkillShownAs = 4;

std::string campName(std::string_view name) {
    return std::string(engine::utf8::cutToBytes(name, CombatRecord::kMaxNameBytes));
}

// The transform writes into existing places and adds none, which works because the parameter's
// bound is kCampCards. A smaller camp fills only the front places; the record's card counts tell
// how many.
CombatRecord::CampCards toCards(const qk::CArray<qk::CHeroSimpleData, CombatRecord::kCampCards>& heroes) {
    CombatRecord::CampCards cards;
    std::transform(heroes.begin(), heroes.end(), cards.begin(), [](const qk::CHeroSimpleData& card) {
        return CombatRoleCard{card.m_HeroID, card.m_Life,  card.m_Attack, card.m_Defense,
                              card.m_Nature, card.m_Level, card.m_Early};
    });
    return cards;
}

// Code 5 becomes 4, and other codes pass unchanged.
int16_t toAction(int16_t code) {
    return code == kUniqueSkillAction ? kUniqueSkillShownAs : code;
}

// Grids count from 1. This must be checked before toRound, where grid 0 would become index 65535,
// far outside the sets in splitIntoScenes.
bool isGridId(int32_t id) {
    return id >= 1 && id <= CombatRecord::kCampCards;
}

CombatRoundRecord toRound(const qk::CCombatRound& duel, size_t index) {
    // Grid 1 becomes card index 0. A result of 1 leaves only camp 2 dead, 2 leaves only camp 1
    // dead, and any other value marks both. A stifle of -1 restricts camp 1, 1 restricts camp 2,
    // and other values neither.
    CombatRoundRecord round{.mCardIdx1 = static_cast<uint16_t>(duel.m_AGridID - 1),
                            .mCardIdx2 = static_cast<uint16_t>(duel.m_BGridID - 1),
                            .mDead1 = duel.m_CombatResult != 1,
                            .mDead2 = duel.m_CombatResult != 2,
                            .mRestrict1 = duel.m_Stifle == -1,
                            .mRestrict2 = duel.m_Stifle == 1,
                            .mSubRounds = {}};
    for (const qk::CCombatSubRound& blow : duel.m_CombatSubRounds) {
        logInfo("combat record scene:%d round:%d  camp1(%d) life: %d - %d camp2(%d) life: %d - %d ", index,
                round.mSubRounds.size(), round.mCardIdx1, blow.m_ALifeBeforeRound, blow.m_ALifeAfterRound,
                round.mCardIdx2, blow.m_BLifeBeforeRound, blow.m_BLifeAfterRound);
        round.mSubRounds.push_back({.mAttacker = blow.m_AttackSide == 0 ? 1 : 2,
                                    .mAction1 = toAction(blow.m_AAction),
                                    .mAction2 = toAction(blow.m_BAction),
                                    .mLifeBefore1 = blow.m_ALifeBeforeRound,
                                    .mLifeAfter1 = blow.m_ALifeAfterRound,
                                    .mLifeBefore2 = blow.m_BLifeBeforeRound,
                                    .mLifeAfter2 = blow.m_BLifeAfterRound});
    }
    logInfo("combat record scene:%d  camp1 dead : %d camp2 dead : %d", index, round.mDead1, round.mDead2);
    return round;
}

/// A card that fights again opens a new scene.
std::vector<int> splitIntoScenes(const std::vector<CombatRoundRecord>& rounds) {
    // Starts with one empty scene, so that `back()` is valid from the first round on. No rounds at
    // all give a single scene of size 0.
    std::vector<int> sizes{0};
    std::bitset<CombatRecord::kCampCards> fought1, fought2;
    for (const CombatRoundRecord& round : rounds) {
        // A repeat on either side is enough, and both sides then start afresh. The pairs (0,0),
        // (1,1), (0,2) give the sizes 2 and 1, because card 0 of camp 1 returns in the third.
        if (fought1[round.mCardIdx1] || fought2[round.mCardIdx2]) {
            sizes.push_back(0);
            fought1.reset();
            fought2.reset();
        }
        fought1.set(round.mCardIdx1);
        fought2.set(round.mCardIdx2);
        ++sizes.back();
    }
    for (size_t scene = 0; scene < sizes.size(); ++scene)
        logInfo("combat vs %d scene count:%d", scene, sizes[scene]);
    return sizes;
}

}  // namespace

CombatRecord CombatRecordHelper::convert2Record(const qk::CCombatResult& result, std::string_view roleName) {
    CombatRecord record;
    record.mCombatId = result.m_CombatID;
    record.mCampName1 = campName(roleName);
    // `m_Name` takes precedence, and `m_BName` serves only when it is empty.
    record.mCampName2 = campName(result.m_Name.empty() ? result.m_BName.view() : result.m_Name.view());
    logInfo(".. convert2Record name1:%s name2:%s", record.mCampName1, record.mCampName2);

    record.mCampCardNum1 = result.m_AHerosEx.size();
    record.mCampCardNum2 = result.m_BHerosEx.size();
    record.mCampCards1 = toCards(result.m_AHerosEx);
    record.mCampCards2 = toCards(result.m_BHerosEx);

    for (const qk::CCombatRound& duel : result.m_CombatRounds) {
        // A dropped duel leaves no gap: the index passed on is the number of rounds kept so far.
        if (isGridId(duel.m_AGridID) && isGridId(duel.m_BGridID))
            record.mRounds.push_back(toRound(duel, record.mRounds.size()));
        else
            logError("combat %d: dropped the duel of grids %d and %d", result.m_CombatID, duel.m_AGridID,
                     duel.m_BGridID);
    }
    // This is the server's count, while the sizes below are worked out from the rounds kept. The
    // two may differ, so playingOrder goes by the smaller.
    record.mSceneNum = result.m_SceneCount;
    record.mSceneRoundNum = splitIntoScenes(record.mRounds);
    record.mResult = result.m_CombatResult == 1 ? CombatRecord::kWon : CombatRecord::kLost;
    return record;
}

// Within a scene the duels run side by side: first blows come first, then second blows. If round 0
// has two blows and round 1 has one, the order as round and blow is (0,0), (1,0), (0,1).
std::vector<CombatRecordHelper::Turn> CombatRecordHelper::playingOrder(const CombatRecord& record) {
    std::vector<Turn> turns;
    const int scenes = std::min(record.mSceneNum, static_cast<int>(record.mSceneRoundNum.size()));
    int round = 0;
    for (int scene = 0; scene < scenes; ++scene) {
        // Kept as an index, because push_back may move the vector's contents and invalidate an
        // iterator.
        const auto sceneStart = std::ssize(turns);
        for (const int end = round + record.mSceneRoundNum[scene]; round < end; ++round) {
            for (int subRound = 0; subRound < std::ssize(record.mRounds[round].mSubRounds); ++subRound)
                turns.push_back({scene, round, subRound});
        }
        // Sorts only the turns of this scene, so scenes stay in sequence. The stable sort keeps
        // rounds in ascending order among blows of the same number.
        std::stable_sort(turns.begin() + sceneStart, turns.end(),
                         [](const Turn& a, const Turn& b) { return a.subRound < b.subRound; });
    }
    return turns;
}
