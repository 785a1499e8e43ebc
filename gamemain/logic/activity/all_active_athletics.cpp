// The daily award for the arena rank.

#include "engine/platform/clock.h"
#include "gamemain/logic/activity/all_active_logic.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/awards.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/activity_bar.h"

namespace {

// Keeps the player's arena standing with its daily award, and the table of awards by rank range,
// as the server last sent them. The two are asked for separately; each answer replaces its own
// part and then updates the window for it. A claim request leaves the standing alone: only an
// answer that holds awards marks it taken and sets the activity's count to 0.
AwardList itemsOf(std::span<const qk::CAward> awards) {
    AwardList items;
    for (const qk::CAward& award : awards)
        items.push_back(GameLogic_AllActive::getItemIdAndCountByCAwards(award));
    return items;
}

}  // namespace

void GameLogic_AllActive::sendAthleticsSortInfoReq() {
    logInfo("GameLogic_Active::sendAthleticsSortReq");
    // Only the screen asks, when it lacks the standing.
    dispatcher().sendMsg(qk::CReqGetArenaRankActiveInfo{}, {.atOnce = true});
}

void GameLogic_AllActive::recvAthleticsSortInfoAns(const qk::CAnsGetArenaRankActiveInfo& answer) {
    // The server sends the seconds left until settlement. Adding the local clock makes a fixed
    // moment of them: 3600 received at 1000000 is kept as 1003600. The state is replaced too, even
    // one set by a claim.
    m_athletics = {.activeTime = answer.m_ActiveTime.Get(),
                   .settlementTime = engine::wallTime() + answer.m_ToAccountTime,
                   .currentRank = answer.m_CurRank,
                   .lastRank = answer.m_LastRank,
                   .state = static_cast<AthleticsState>(answer.m_HadGet),
                   .awards = itemsOf(answer.m_Awards)};
    m_athleticsKnown = true;
    windows().updateWindow(PWN_ATHLETICS_SORT);
}

void GameLogic_AllActive::sendAthleticsGetAwardReq() {
    logInfo("GameLogic_Active::sendAthleticsGetAwardReq");
    dispatcher().sendMsg(qk::CReqGetArenaRankActiveAward{});
}

void GameLogic_AllActive::recvAthleticsAwardAns(const qk::CAnsGetArenaRankActiveAward& answer) {
    logInfo("----------------GameLogic_AllActive::recvAthleticsAwardAns(%d)-----------------",
            answer.m_Awards.size());
    // With an empty list the state and the count stay as they were.
    if (answer.m_Awards.empty()) return;
    MiscUtils::showQKCAwardListDetail(answer.m_Awards);
    m_athletics.state = ATHLETICS_TAKEN;
    windows().updateWindow(PWN_ATHLETICS_SORT);
    showActiveNum(ACTIVE_ID_ATHLETICS, 0);
}

void GameLogic_AllActive::sendAthleticsSortAwardInfo() {
    logInfo("GameLogic_AllActive::sendAthleticsSortAwardInfo");
    dispatcher().sendMsg(qk::CReqGetRankActiveAwardInfo{});
}

void GameLogic_AllActive::recvAthleticsSortAwardInfo(const qk::CAnsGetRankActiveAwardInfo& answer) {
    m_athleticsAwards.clear();
    for (const qk::CArenaRankAwardItem& range : answer.m_RankAwards)
        m_athleticsAwards.push_back({range.m_RankStart, range.m_RankEnd, itemsOf(range.m_Awards)});
    // Puts the ranges in ascending order of their first rank; ranges with the same start keep the
    // server's order.
    std::ranges::stable_sort(m_athleticsAwards, {}, &AthleticsSortAward::rankBegin);
    windows().updateWindow(PWN_ATHLETICS_AWARD);
}
