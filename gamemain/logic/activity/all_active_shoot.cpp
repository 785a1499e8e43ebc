// The shooting game.

#include "gamemain/logic/activity/all_active_logic.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/server_errors.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/activity_games.h"

void GameLogic_AllActive::sendGetShootActiveInfo() {
    // The game's page shows nothing of it before the answer: the player waits for it.
    dispatcher().sendMsg(qk::CReqShootGetLastWinner{}, {.waitedFor = true});
    logInfo("----------------sendGetShootActiveInfo-------------------");
}

// Fills the last winner, the days and the free shots per day. What changes from shot to shot, such
// as the shots left, the pool and the price, comes with `recvGetShootMainInfo`.
void GameLogic_AllActive::recvGetShootActiveInfo(const qk::CAnsShootGetLastWinner& answer) {
    m_shoot.winner = answer.m_Name.view();
    m_shoot.winnerMoney = answer.m_Silver;
    m_shoot.firstDay = answer.m_BeginTime;
    m_shoot.lastDay = answer.m_EndTime;
    m_shoot.freePerDay = answer.m_FreeTimesPerDay;
    logInfo(
        "----------------recvGetShootActiveInfo(name = %s,money = %d,begintime = %d,endtime = %d,"
        "m_nLastWinnerGetMoney = %d,m_nFreeTimesPerDay = %d)-------------------",
        m_shoot.winner, answer.m_Silver, m_shoot.firstDay, m_shoot.lastDay, m_shoot.winnerMoney,
        m_shoot.freePerDay);
    windows().updateWindow(PWN_SHOOT_ACTIVE);
    windows().closeWindow(PWN_LOADING);
}

void GameLogic_AllActive::sendGetShootMainInfo() {
    dispatcher().sendMsg(qk::CReqShootGetInfo{});
    logInfo("----------------sendGetShootMainInfo-------------------");
}

void GameLogic_AllActive::recvGetShootMainInfo(const qk::CAnsShootGetInfo& answer) {
    std::vector<sShootCardUnit>& targets = m_shoot.targets;
    logInfo(
        "----------------recvGetShootMainInfo,size = %d,%d,%d,%d,%d,cardlistsize = %d,shootsize = %d"
        "-------------------",
        answer.m_Npcs.size(), answer.m_iLastFreeTimes, answer.m_iLastBuyTimes, answer.m_iPoolSilver,
        answer.m_ShootCost, targets.size(), answer.m_hasShootNpcIndex.size());
    // The first answer fixes the targets, so that they do not change places between shots.
    if (targets.empty() && !answer.m_Npcs.empty()) {
        for (const int32_t card : answer.m_Npcs) targets.push_back({.cardId = static_cast<int16_t>(card)});
        // Set only when the list is filled: later answers change the hits but not the targets
        // themselves.
        m_shoot.targetsUndrawn = true;
    }
    // The answer lists all hits, so the old ones are cleared first: with 0 and 2 hit before and
    // only 2 in the answer, target 0 is whole again.
    for (sShootCardUnit& target : targets) target.hit = false;
    for (const size_t index : answer.m_hasShootNpcIndex) {
        logInfo("----------------recvGetShootMainInfo,shootindex = %d-------------------", index);
        // The index is unsigned here, so one comparison covers both ends: 5 of five targets is
        // skipped, and so is a negative number, which would turn into a huge one.
        if (index < targets.size()) targets[index].hit = true;
    }
    m_shoot.freeLeft = answer.m_iLastFreeTimes;
    m_shoot.paidLeft = answer.m_iLastBuyTimes;
    m_shoot.pool = answer.m_iPoolSilver;
    m_shoot.price = answer.m_ShootCost;
    redrawRange();
}

// No hit is stored here: `recvShootRep` asks for the main info, whose answer marks the target.
// `index` goes out as one byte.
void GameLogic_AllActive::sendShootReq(int index) {
    // The target is drawn hit as the arrow lands: one that is not shot at is drawn as it was.
    if (!dispatcher().sendMsg(qk::CReqShoot{.m_Index = static_cast<uint8_t>(index)})) redrawRange();
    logInfo("----------------sendShootReq-------------------");
}

void GameLogic_AllActive::recvShootErr(const qk::CErrorAns& refusal) {
    // The stored targets know nothing of the refused shot, so drawing them takes back a hit that
    // the screen already shows.
    redrawRange();
    showServerError(refusal.m_stResult.iResultID);
}

// Does nothing while the range is closed, so a late answer does not bring it up again.
void GameLogic_AllActive::redrawRange() {
    if (windows().isOpenWindow(PWN_SHOOT_MAIN)) windows().openWindow(PWN_SHOOT_MAIN, SHOOT_SHOW_ALL);
}

void GameLogic_AllActive::recvShootRep(const qk::CAnsShoot& answer) {
    logInfo("----------------recvShootRep(m_nAwardType = %d)-------------------", answer.m_AwardType);
    m_shoot.awardKind = answer.m_AwardType;
    // The shot is over: 0 stands for none under way.
    m_shoot.startedAt = 0;
    // An empty item is stored when the shot won nothing, so that the award of an earlier shot does
    // not remain.
    windows().setWindowUserData<PWN_SHOOT_MAIN>(
        answer.m_Awards.empty() ? sItemData{} : getItemIdAndCountByCAwards(answer.m_Awards[0]));
    // Takes off one free shot without going below 0: 3 gives 2, while 1 and 0 both give 0. This
    // holds until the answer to the request below overwrites it, which also brings the paid shots
    // left.
    m_shoot.freeLeft = std::max(m_shoot.freeLeft, 1) - 1;
    sendGetShootMainInfo();
}
