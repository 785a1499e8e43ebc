// The rebate on recharges, paid in a red packet for each day.

#include <span>

#include "gamemain/logic/activity/all_active_logic.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/awards.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/server_errors.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/activity_games.h"

namespace {

constexpr TextId kPacketHolds{944};

/// Reads each award by its kind alone, so that an item that happens to share a currency's number is not
/// counted.
int64_t totalOf(std::span<const qk::CAward> awards, int32_t qkCAwardDataMap::*amount) {
    int64_t total = 0;
    for (const qk::CAward& award : awards) total += MiscUtils::parseQKCAward(award, false).*amount;
    return total;
}

void markTaken(std::vector<sKickbackUnit>& days, uint32_t index) {
    if (index < days.size()) days[index].taken = true;
}

}  // namespace

void GameLogic_AllActive::sendGetKickbackInfo() {
    // The bar's tap opens the packets only with the answer: the player waits for it.
    dispatcher().sendMsg(qk::CReqMommonGetInfo{}, {.waitedFor = true});
    logInfo("----------------sendGetKickbackInfo()-------------------");
}

void GameLogic_AllActive::recvGetKickbackInfo(const qk::CAnsMommonGetInfo& answer) {
    logInfo("----------------recvGetKickbackInfo(size = %d,getsize = %d,%d,%d,%d)-----------------",
            answer.m_mommonData.size(), answer.m_hasReceiveDay.size(), answer.m_allGold, answer.m_allSilver,
            answer.m_lastDay);
    m_kickback.gold = answer.m_allGold;
    m_kickback.money = answer.m_allSilver;
    m_kickback.daysToCome = answer.m_lastDay;
    if (answer.m_mommonData.empty()) return;

    m_kickback.days.clear();
    for (const qk::CMammonData& day : answer.m_mommonData) {
        m_kickback.days.push_back(
            {.gold = day.m_Gold, .money = day.m_Silver, .date = static_cast<int32_t>(day.m_Time)});
    }
    for (const uint32_t index : answer.m_hasReceiveDay) markTaken(m_kickback.days, index);
    windows().closeWindow(PWN_LOADING);
    // Opened from the bar: not once the player has left it or picked another activity.
    const sActiveInfo* selected = getActiveById(m_selectActiveId);
    if (windows().isOpenWindow(PWN_ACTIVE_BAR) && selected && selected->type == ACTIVE_TYPE_KICKBACK)
        windows().openWindow(PWN_KICKBACK);
}

void GameLogic_AllActive::sendGetKickback(int index) {
    // The packet is drawn opened as it is touched: one that is not asked for is shut again.
    if (!dispatcher().sendMsg(qk::CReqMommonGetAward{.m_Day = static_cast<uint32_t>(index)}))
        windows().updateWindow(PWN_KICKBACK);
    logInfo("----------------sendGetKickback(index = %d)-------------------", index);
}

void GameLogic_AllActive::recvGetKickback(const qk::CAnsMommonGetAward& answer) {
    logInfo("----------------recvGetKickback(size = %d)-----------------", answer.m_Awards.size());
    ShowTip(kPacketHolds, totalOf(answer.m_Awards, &qkCAwardDataMap::kind5),
            totalOf(answer.m_Awards, &qkCAwardDataMap::money));
    markTaken(m_kickback.days, answer.m_iIndex);
    if (m_kickback.daysToCome == 0)
        showActiveNum(ACTIVE_ID_KICKBACK, getActiveNumById(ACTIVE_ID_KICKBACK) - 1);
}

void GameLogic_AllActive::recvGetKickbackErr(const qk::CErrorAns& refusal) {
    windows().updateWindow(PWN_KICKBACK);
    showServerError(refusal.m_stResult.iResultID);
}
