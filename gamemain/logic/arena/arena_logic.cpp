/*
 * Holds the player's arena standing, challengers, fight reports and top list as the server last
 * gave them, and sends the requests that change or renew them. Each answer handler copies its
 * message into the public members, and those whose data a screen shows then refresh or open that
 * window. Fights and skips set off further requests, because their own answers do not renew
 * everything they change. Durations from the server are turned into wall clock times on arrival,
 * while the throttle in refreshIfStale runs on the tick counter. Entering the game scene puts all
 * of this back to its defaults.
 */
#include "gamemain/logic/arena/arena_logic.h"

#include <algorithm>

#include "engine/platform/clock.h"
#include "gamemain/logic/combat/combat_logic.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/awards.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/arena.h"

namespace {

constexpr TextId kCooldownCleared{311};
constexpr TextId kChallengesBought{319};
// A top list shorter than this is filled up with places that nobody holds.
constexpr int kTopListPlaces = 20;

constexpr int kMoneyAmount = 1;

// The two waits of refreshIfStale: the short one while the rank or the challengers are missing,
// the long one once both are there.
constexpr uint32_t kRetryAfterMs = 2'000;
constexpr uint32_t kStaleAfterMs = 180'000;
/// The purpose of a challenge list whose answer opens the arena.
constexpr int kOpensArena = 1;

// Turns a report into the player's own view of the fight. The outcome names the winning side, not
// the player, so his side is worked out from the type first: kChallenge and kSkipRank mean that he
// attacked and wins with kAttackerWon; with any other type he defended and wins with kDefenderWon.
ArenaRecord recordOf(const qk::CWarReportWithNick& entry) {
    using Report = qk::CWarReport;
    const Report& report = entry.m_Report;
    const bool attacked = report.m_Type == Report::kChallenge || report.m_Type == Report::kSkipRank;
    return {.uid = report.m_Uid,
            .nickName = entry.m_Nick.Get(),
            .isAttacker = attacked,
            .isWin = report.m_Outcome == (attacked ? Report::kAttackerWon : Report::kDefenderWon),
            .isSkipRank = report.m_Type == Report::kSkipRank,
            .isMarked = report.m_Flag == 1,
            .rank = report.m_Rank,
            .extraValue = report.m_Value};
}

}  // namespace

GameLogic_Arena::GameLogic_Arena() {
    using Self = GameLogic_Arena;
    PacketDispatcher& net = dispatcher();
    // The lists are refreshes; a fight moves the rank and the challengers that the next one would name.
    constexpr AnswerRule kRefresh{.refresh = true};
    net.registerAnswerHandler(this, &Self::recvArenaInfoAns, kRefresh);
    net.registerAnswerHandler(this, &Self::recvChallengeListAns, kRefresh);
    net.registerAnswerHandler(this, &Self::recvCombatTargetAns, {.holds = holding::kFight});
    // A revenge has a price besides being a fight, so it holds the money as well.
    net.registerAnswerHandler(this, &Self::recvCombatEnemyAns, {.holds = holding::kFight | holding::kMoney});
    net.registerAnswerHandler(this, &Self::recvTopRankList, kRefresh);
    net.registerAnswerHandler(this, &Self::recvBuyChallengeTimes, {.holds = holding::kMoney});
    net.registerAnswerHandler(this, &Self::recvRankAwardAns, {.holds = holding::kAwards});
    net.registerAnswerHandler(this, &Self::recvTopListAwardCfgAns, kRefresh);
    net.registerAnswerHandler(this, &Self::recvCombatRecordListAns, kRefresh);
    net.registerAnswerHandler(this, &Self::recvResetChallengeCDTime, {.holds = holding::kMoney});
    logInfo("GameLogic_Arena init..ok");
}

bool GameLogic_Arena::isCoolingDown() const {
    // The end itself no longer counts: with an end of 1000 this is true at 999 and false at 1000.
    return engine::wallTime() < mChallengeCDEnd;
}

// The player's standing

bool GameLogic_Arena::sendArenaInfoReq(bool atOnce) {
    const bool sent = dispatcher().sendMsg(qk::CReqGetUserRank{}, {.atOnce = atOnce});
    // The table is kept once it has come, so later calls ask for the standing alone until
    // onEnterGameScene empties it.
    return mRankAwards.empty() ? sendTopListAwardCfgReq() : sent;
}

void GameLogic_Arena::recvArenaInfoAns(const qk::CAnsGetUserRank& answer) {
    mRank = answer.m_Rank;
    mYesterdayRank = answer.m_YesRank;
    // m_Status is the time left, not a moment: 60 received at clock 1000 makes the award claimable
    // from 1060.
    mAwardTime = engine::wallTime() + answer.m_Status;
    mClearCDCost = answer.m_ClearCost;
    mBuyChallengeCost = answer.m_BuyChallengeCost;
    mRevengeCost = answer.m_RevengeCost;
    mSkipRankCost = answer.m_CrossCost;
    mSkipRankTimes = answer.m_LastCrossTimes;
    // The award is split into one money amount and one item. Awards of other sorts are passed
    // over, and of two of the same sort the later one stays.
    for (const qk::CAward& award : answer.m_Awards) {
        const auto count = static_cast<int32_t>(award.m_ItemCount);
        if (award.m_Type == qk::CAward::kAmount && award.m_SubType == kMoneyAmount) mAwardMoney = count;
        if (qk::CAward::isItem(award.m_Type)) {
            mAwardItemId = static_cast<int32_t>(award.m_ItemID);
            mAwardItemCount = count;
        }
    }
    logInfo("recvArenaInfoAns rank : %d   award time : %d  remain skip chall cnt:%d", mRank, answer.m_Status,
            mSkipRankTimes);
    windows().updateWindow(PWN_ARENA);
}

// The shorter interval keeps an empty list from being asked for at every opening.
void GameLogic_Arena::refreshIfStale() {
    const uint32_t tick = engine::tickCount();
    const bool isMissing = mRank == 0 || mChallPlayers.empty();
    // The unsigned difference stays right when the tick counter wraps: asked at 0xFFFFFF00 and
    // called at 0x100, it gives 512, which is within the 2000 of the short wait, so nothing is
    // sent. Without a stamp, as after entering the scene, the requests go out at once.
    if (m_refreshedAt && tick - *m_refreshedAt <= (isMissing ? kRetryAfterMs : kStaleAfterMs)) return;

    logInfo("check arena data do. rank : %d  list  %d", mRank, mChallPlayers.size());
    // Stamped before the answers, so that opening the arena repeatedly while they are on their way
    // does not send the three requests each time.
    m_refreshedAt = tick;
    // The login asks for the standing too; where its answer was lost, the screen asks again at once.
    sendArenaInfoReq(mRank == 0);
    sendChallengeListReq();
    sendCombatRecordListReq();
}

bool GameLogic_Arena::sendRankAwardReq() {
    return dispatcher().sendMsg(qk::CReqGetArenaAward{});
}

void GameLogic_Arena::recvRankAwardAns(const qk::CAnsGetArenaAward& answer) {
    // Claiming starts the next wait, so the claim time moves on without asking for the whole
    // standing again.
    mAwardTime = engine::wallTime() + answer.m_CDTime;
    MiscUtils::showQKCAwardListDetail(answer.m_stAwards);
}

// The lists

bool GameLogic_Arena::sendChallengeListReq() {
    return dispatcher().sendMsg(qk::CReqGetChallengeList{.m_Cross = 0});
}

bool GameLogic_Arena::sendSkipRankChallengeReq() {
    // Unlike the list, the skip spends tokens: it holds the bag until its answer.
    return dispatcher().sendMsg(qk::CReqGetChallengeList{.m_Cross = 1},
                                {.purpose = kOpensArena, .holds = holding::kItems});
}

// Serves both the plain list and the paid skip, since they share one message. Only the purpose
// given with the request tells them apart when it comes to the window.
void GameLogic_Arena::recvChallengeListAns(const qk::CAnsGetChallengeList& answer) {
    mChallengeTimes = answer.m_LastTimes;
    mChallengeCDEnd = engine::wallTime() + answer.m_LastCDTime;
    mSkipRankCost = answer.m_CrossCost;
    mChallPlayers.clear();
    for (const qk::CChallengeItem& other : answer.m_List)
        mChallPlayers.push_back({other.m_Rank, other.m_Uid, other.m_Nick.Get(), other.m_Level});
    logInfo("recvChallengeListAns mChallPlayers num : %d cdtime : %d ", mChallPlayers.size(),
            answer.m_LastCDTime);
    // A skip is asked for also from the bag; a refresh only shows itself where the arena is open.
    if (dispatcher().answered().purpose == kOpensArena)
        windows().openWindow(PWN_ARENA);
    else
        windows().updateWindow(PWN_ARENA);
    // The number of skips left comes only with the standing, so a skip has to ask for it. This
    // cannot go round in circles, as recvArenaInfoAns sends nothing.
    if (answer.m_InCross != 0) sendArenaInfoReq();
}

bool GameLogic_Arena::sendCombatRecordListReq() {
    return dispatcher().sendMsg(qk::CReqGetWarReport{});
}

void GameLogic_Arena::recvCombatRecordListAns(const qk::CAnsGetWarReport& answer) {
    mWarRecords.clear();
    for (const qk::CWarReportWithNick& entry : answer.m_WarReport) mWarRecords.push_back(recordOf(entry));
    // Screens stack the entries upwards, so the answer's last report has to come first here.
    std::ranges::reverse(mWarRecords);
    windows().updateWindow(PWN_ARENA);
}

bool GameLogic_Arena::sendTopRankListReq() {
    return dispatcher().sendMsg(qk::CReqGetRankList{});
}

void GameLogic_Arena::recvTopRankList(const qk::CAnsGetRankList& answer) {
    mRankListPlayers.clear();
    for (const qk::CRankItem& other : answer.m_RankList) {
        mRankListPlayers.push_back(
            {other.m_Rank, other.m_Uid, other.m_Nick.Get(), other.m_Level, other.m_Sword, other.m_Trend});
    }
    logInfo("recvTopRankList size : %d", mRankListPlayers.size());
    // Fills up to twenty places before the reversal, so that the empty ones end up next to the
    // lowest ranks. With 17 players, ranks 18 to 20 are added with uid 0, and after the reversal
    // rank 20 is at the front. An answer with twenty or more gets no filling.
    for (int rank = answer.m_RankList.size() + 1; rank <= kTopListPlaces; ++rank)
        mRankListPlayers.push_back({.rank = rank});
    std::ranges::reverse(mRankListPlayers);
    windows().updateWindow(PWN_ARENA_TOP_LIST);
}

bool GameLogic_Arena::sendTopListAwardCfgReq() {
    return dispatcher().sendMsg(qk::CReqGetAwardInfo{});
}

void GameLogic_Arena::recvTopListAwardCfgAns(const qk::CAnsGetAwardInfo& answer) {
    mRankAwards.clear();
    for (const qk::CRankAwardItem& range : answer.m_RankAwards) {
        mRankAwards.push_back({range.m_RankBegin, range.m_RankEnd});
        for (const qk::CAward& award : range.m_Awards)
            mRankAwards.back().awards.push_back(MiscUtils::toAwardItem(award));
    }
    // Sorting by the first rank of each range puts the best ranks first whatever order the server
    // used; being stable, it keeps ranges with the same first rank in the order received.
    std::ranges::stable_sort(mRankAwards, {}, &ArenaRankAward::rankBegin);
}

// Purchases

bool GameLogic_Arena::sendBuyChallengeTimes() {
    return dispatcher().sendMsg(qk::CReqBuyChallenge{});
}

void GameLogic_Arena::recvBuyChallengeTimes(const qk::CAnsBuyChallenge& answer) {
    mChallengeTimes = answer.m_LastTimes;
    // No other answer sets this number, which is why it stands at 1 until the first purchase.
    mRemainBuyTimes = answer.m_RemainBuyTimes;
    windows().updateWindow(PWN_ARENA);
    ShowTip(kChallengesBought);
}

bool GameLogic_Arena::sendResetChallengeCDTime() {
    return dispatcher().sendMsg(qk::CReqClearChallengeCD{});
}

void GameLogic_Arena::recvResetChallengeCDTime(const qk::CAnsClearChallengeCD& answer) {
    // An end that already lies in the past makes isCoolingDown false from now on, without waiting
    // for a new challenger list.
    mChallengeCDEnd = engine::wallTime() - 1;
    windows().updateWindow(PWN_ARENA);
    ShowTip(kCooldownCleared, answer.m_Gold);
}

// Fights

bool GameLogic_Arena::sendCombatTargetReq(uint64_t uid, bool force) {
    // The overload with a key ends here too, after dividing: uid 42 has the key 420, and 420 / 10
    // gives 42 again. A key passed straight to this one would name another player.
    return dispatcher().sendMsg(qk::CReqArenaAttack{.m_Uid = uid, .m_Force = force});
}

void GameLogic_Arena::recvCombatTargetAns(const qk::CAnsArenaAttack& answer) {
    mRank = answer.m_Rank;
    mChallengeCDEnd = engine::wallTime() + answer.m_CDTime;
    logic<GameLogic_Combat>().playCombat(static_cast<uint32_t>(answer.m_CombatID), COMBAT_TYPE_ARENA,
                                         CombatAwards::from(answer.m_Awards));
    // The rank and the cooldown are already taken from the answer, but the challenges left, the
    // new challengers and the report of this fight come only with these requests.
    sendArenaInfoReq();
    sendCombatRecordListReq();
    sendChallengeListReq();
}

bool GameLogic_Arena::sendCombatEnemyReq(uint64_t uid) {
    return dispatcher().sendMsg(qk::CReqRevenge{.m_Uid = uid});
}

void GameLogic_Arena::recvCombatEnemyAns(const qk::CAnsRevenge& answer) {
    mRank = answer.m_Rank;
    logic<GameLogic_Combat>().playCombat(static_cast<uint32_t>(answer.m_CombatID), COMBAT_TYPE_ARENA_REVENGE);
    // No cooldown is taken from a revenge's answer; the list's answer sets it anew, together with
    // the challenges left.
    sendChallengeListReq();
    sendCombatRecordListReq();
}

void GameLogic_Arena::onEnterGameScene() {
    // A rank of 0 means unknown, which makes refreshIfStale use its short wait and ask for the
    // standing at once.
    mRank = 0;
    mYesterdayRank = 0;
    mAwardTime = 0;
    mAwardItemId = 0;
    mAwardItemCount = 0;
    mAwardMoney = 0;
    mChallengeTimes = 0;
    mSkipRankTimes = 0;
    mChallengeCDEnd = 0;
    mClearCDCost = 0;
    mRevengeCost = 0;
    mBuyChallengeCost = 0;
    mRemainBuyTimes = 1;
    mSkipRankCost = 0;
    mChallPlayers.clear();
    mWarRecords.clear();
    mRankListPlayers.clear();
    // Emptying the table makes the next sendArenaInfoReq fetch it again.
    mRankAwards.clear();
    // The link may have been lost with a fight's answer: the server's rank and rest are not those shown.
    m_refreshedAt.reset();
}
