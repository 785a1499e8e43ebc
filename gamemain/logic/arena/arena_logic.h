#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gamemain/logic/arena/rank_award.h"
#include "gamemain/logic/game_logic.h"

namespace qk {
struct CAnsArenaAttack;
struct CAnsBuyChallenge;
struct CAnsClearChallengeCD;
struct CAnsGetArenaAward;
struct CAnsGetAwardInfo;
struct CAnsGetChallengeList;
struct CAnsGetRankList;
struct CAnsGetUserRank;
struct CAnsGetWarReport;
struct CAnsRevenge;
}  // namespace qk

/// A player who may be challenged.
struct ArenaChallPlayer {
    int32_t rank = 0;
    uint64_t uid = 0;
    std::string nickName;
    int32_t level = 0;
};

/// One of the player's latest arena fights.
struct ArenaRecord {
    uint64_t uid = 0;  ///< the other player
    std::string nickName;
    bool isAttacker = false;
    bool isWin = false;
    bool isSkipRank = false;
    bool isMarked = false;
    int32_t rank = 0;
    uint16_t extraValue = 0;
};

/// A place of the top list; nobody holds it while `uid` is 0.
struct ArenaRankListPlayer {
    int32_t rank = 0;
    uint64_t uid = 0;
    std::string nickName = {};
    int32_t level = 0;
    int32_t sword = 0;
    int32_t mark = 0;  ///< positive rising, negative falling
};

/// The ranked arena. Its public members are what the server last said, for screens to read; times are those
/// of the wall clock, and nothing is cleared at a logout. A send is false when the request did not go out.
class GameLogic_Arena : public GameLogic {
public:
    static constexpr LogicId kId = LOGIC_ARENA;
    static constexpr int kFirstLevel = 10;

    GameLogic_Arena();
    void onEnterGameScene() override;

    /// Asks again for the rank, the challengers and the reports when they are missing or stale; at the
    /// arena's opening.
    void refreshIfStale();
    /// Also asks for the table of rank awards while there is none.
    /// `atOnce` for the screen that lacks the standing: it goes out beside the same request if that stands.
    bool sendArenaInfoReq(bool atOnce = false);
    bool sendChallengeListReq();
    /// Pays for challengers who would be out of reach.
    bool sendSkipRankChallengeReq();
    bool sendCombatRecordListReq();
    bool sendTopRankListReq();
    bool sendTopListAwardCfgReq();
    bool sendRankAwardReq();
    bool sendBuyChallengeTimes();
    bool sendResetChallengeCDTime();

    // A screen starts a fight through the combat module, which calls these back.

    /// What a challenge of that player carries through the combat module: the uid times ten.
    static uint64_t keyOf(uint64_t uid) { return uid * kKeysPerUid; }
    /// Takes a key from `keyOf`, not a uid: it challenges the player whose uid is the key divided by ten,
    /// without force.
    bool sendCombatTargetReq(uint64_t key) { return sendCombatTargetReq(key / kKeysPerUid, false); }
    /// Takes the uid itself.
    bool sendCombatTargetReq(uint64_t uid, bool force);
    bool sendCombatEnemyReq(uint64_t uid);

    bool isCoolingDown() const;

    int32_t mRank = 0;  ///< 0 until it is known
    int32_t mYesterdayRank = 0;
    int64_t mAwardTime = 0;  ///< from when the rank award can be claimed
    int32_t mAwardItemId = 0;
    int32_t mAwardItemCount = 0;
    int32_t mAwardMoney = 0;
    int32_t mChallengeTimes = 0;  ///< left today
    int32_t mSkipRankTimes = 0;
    int64_t mChallengeCDEnd = 0;
    int32_t mClearCDCost = 0;  ///< gold for each started minute
    int32_t mRevengeCost = 0;
    int32_t mBuyChallengeCost = 0;
    int32_t mRemainBuyTimes = 1;  ///< only a purchase tells
    int32_t mSkipRankCost = 0;    ///< in `item::kArenaSkipRank`

    // Screens stack the entries of these three upwards.
    std::vector<ArenaChallPlayer> mChallPlayers;
    std::vector<ArenaRecord> mWarRecords;
    std::vector<ArenaRankListPlayer> mRankListPlayers;

    std::vector<ArenaRankAward> mRankAwards;  ///< the best ranks first

private:
    static constexpr uint64_t kKeysPerUid = 10;

    /// When the lists were last asked for; none since the latest login.
    std::optional<uint32_t> m_refreshedAt;

    void recvArenaInfoAns(const qk::CAnsGetUserRank& answer);
    void recvChallengeListAns(const qk::CAnsGetChallengeList& answer);
    void recvCombatRecordListAns(const qk::CAnsGetWarReport& answer);
    void recvTopRankList(const qk::CAnsGetRankList& answer);
    void recvTopListAwardCfgAns(const qk::CAnsGetAwardInfo& answer);
    void recvRankAwardAns(const qk::CAnsGetArenaAward& answer);
    void recvBuyChallengeTimes(const qk::CAnsBuyChallenge& answer);
    void recvResetChallengeCDTime(const qk::CAnsClearChallengeCD& answer);
    void recvCombatTargetAns(const qk::CAnsArenaAttack& answer);
    void recvCombatEnemyAns(const qk::CAnsRevenge& answer);
};

inline GameLogic_Arena& arena() {
    return logic<GameLogic_Arena>();
}
