// The award for the first recharge.

#include "gamemain/logic/activity/all_active_logic.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/awards.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/activity_bar.h"

// Tracks whether the award for the first recharge is not yet earned, waiting or taken, and which
// items it holds. The status comes from an answer to a request, or from a payment notice or a
// claim, and these can cross on the way. Each request therefore carries the current change number,
// and each local change raises it, so an answer can be told to be out of date.
void GameLogic_AllActive::sendFirstRechargeInfoReq() {
    dispatcher().sendMsg(qk::CReqGetFirstRechargeStatus{}, {.purpose = m_rechargeChanges});
    logInfo("----------------sendFirstRechargeInfoReq()-------------------");
}

void GameLogic_AllActive::askFirstRechargeUnlessKnown() {
    // An empty award list stands for not known yet, so an answer that brings no awards lets the
    // next call ask again.
    if (m_rechargeAwards.empty())
        dispatcher().sendMsg(qk::CReqGetFirstRechargeStatus{},
                             {.purpose = m_rechargeChanges, .atOnce = true});
}

void GameLogic_AllActive::recvFirstRechargeInfoAns(const qk::CAnsGetFirstRechargeStatus& answer) {
    logInfo("---------------recvFirstRechargeInfoAns(status = %d,size = %d)-------------", answer.m_Status,
            answer.m_Awards.size());
    // A payment or a claim noticed since it was asked for is newer than the status that it brings.
    if (dispatcher().answered().purpose == m_rechargeChanges)
        m_rechargeStatus =
            static_cast<FirstRechargeStatus>(std::min<int>(answer.m_Status, FIRST_RECHARGE_UNKNOWN));
    // The items are replaced even when the status was passed over as outdated.
    m_rechargeAwards.clear();
    for (const qk::CAward& award : answer.m_Awards)
        m_rechargeAwards.push_back(getItemIdAndCountByCAwards(award));
    windows().updateWindow(PWN_FIRST_RECHARGE);
}

void GameLogic_AllActive::sendGetFirstRechargeAwardReq() {
    dispatcher().sendMsg(qk::CReqGetFirstRechargeAward{});
    logInfo("----------------sendGetFirstRechargeAwardReq()-------------------");
}

void GameLogic_AllActive::recvGetFirstRechargeAwardAns(const qk::CAnsGetFirstRechargeAward& answer) {
    logInfo("---------------recvGetFirstRechargeAwardAns(size = %d)-------------", answer.m_Awards.size());
    MiscUtils::showQKCAwardListDetail(answer.m_Awards);
    showFirstRechargeStatus(FIRST_RECHARGE_TAKEN);
}

void GameLogic_AllActive::handleFirstRechargeSuccAns(const qk::CFirstRechargePush& notice) {
    logInfo("---------------handleFirstRechargeSuccAns(money = %d,gold = %d)-------------", notice.m_Money,
            notice.m_GetGold);
    showFirstRechargeStatus(FIRST_RECHARGE_WAITING);
}

void GameLogic_AllActive::showFirstRechargeStatus(FirstRechargeStatus status) {
    m_rechargeStatus = status;
    // Makes the status in answers to earlier requests void. If a request left with number 4 and a
    // claim then raises it to 5, the answer still carries 4 and cannot turn the taken award back
    // into a waiting one.
    ++m_rechargeChanges;
    windows().updateWindow(PWN_FIRST_RECHARGE);
    showActiveNum(ACTIVE_ID_FIRST_RECHARGE, status == FIRST_RECHARGE_WAITING ? 1 : 0);
}
