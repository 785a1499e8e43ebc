#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gamemain/logic/combat/combat_type.h"
#include "gamemain/shared/award_item.h"

// Camp 1 is the player's side and camp 2 the opponent's. A round is a duel of two cards, and a sub-round one
// exchange of blows. A scene is a run of rounds that are shown together: no card fights twice in it.

namespace qk {
struct CCombatResult;
}

struct CombatRoleCard {
    int32_t mHeroId = 0;  ///< 0 for an empty slot.
    int32_t mLife = 0;    ///< At the start: the full length of the life bar.
    int32_t mAttack = 0;
    int32_t mDefense = 0;
    int32_t mNature = 0;
    int32_t mLevel = 0;
    int32_t mEarly = 0;

    bool operator==(const CombatRoleCard&) const = default;
};

struct CombatSubRoundRecord {
    int32_t mAttacker = 0;  ///< Camp 1 or 2.
    int16_t mAction1 = 0;   ///< 1, 2 and 4 each show a label.
    int16_t mAction2 = 0;
    int32_t mLifeBefore1 = 0;
    int32_t mLifeAfter1 = 0;
    int32_t mLifeBefore2 = 0;
    int32_t mLifeAfter2 = 0;

    bool operator==(const CombatSubRoundRecord&) const = default;
};

struct CombatRoundRecord {
    uint16_t mCardIdx1 = 0;  ///< Always a valid index of the camp's cards.
    uint16_t mCardIdx2 = 0;
    bool mDead1 = false;  ///< The card falls in this round.
    bool mDead2 = false;
    bool mRestrict1 = false;
    bool mRestrict2 = false;
    std::vector<CombatSubRoundRecord> mSubRounds;
};

/// One combat of the server, ready to be played back.
struct CombatRecord {
    static constexpr int kCampCards = 5;
    static constexpr size_t kMaxItems = 8;
    static constexpr size_t kMaxNameBytes = 39;
    using CampCards = std::array<CombatRoleCard, kCampCards>;
    enum Result { kWon = 1, kLost = 2 };

    bool isWon() const { return mResult == kWon; }

    // From the combat's notice.
    uint32_t mCombatId = 0;
    std::string mCampName1;
    std::string mCampName2;
    CampCards mCampCards1;
    CampCards mCampCards2;
    int mCampCardNum1 = 0;
    int mCampCardNum2 = 0;
    std::vector<CombatRoundRecord> mRounds;
    Result mResult = kLost;
    std::vector<int> mSceneRoundNum;  ///< The number of rounds in each scene.
    int32_t mSceneNum = 0;            ///< How many scenes the server wants played; unchecked.

    // From the answer to the attack.
    eCombatType mCombatType = COMBAT_TYPE_MISSION;
    int32_t mExp = 0;
    int32_t mMoney = 0;  ///< Negative for a cost.
    AwardList mItems;
    uint64_t mTargetUid = 0;
    /// Two things by the fight: a slave fight's opponent's sex (0 a man), which picks the figure that the
    /// result screens show, or the item id of the fragment that a book rob is for.
    int32_t mTargetValue = 0;
    std::string mTargetName;
    int32_t mTargetLevel = 0;
    bool mFragmentWon = false;
};

template <>
struct WindowRecord<PWN_COMBAT> : RecordIs<CombatRecord> {};

namespace CombatRecordHelper {

/// A duel that names a card outside the five slots is dropped.
CombatRecord convert2Record(const qk::CCombatResult& result, std::string_view roleName);

/// One sub-round of a record, by index.
struct Turn {
    int scene = 0;
    int round = 0;
    int subRound = 0;

    bool operator==(const Turn&) const = default;
};

/// The order of the playback: scene by scene, the rounds of each taking turns.
std::vector<Turn> playingOrder(const CombatRecord& record);

}  // namespace CombatRecordHelper
