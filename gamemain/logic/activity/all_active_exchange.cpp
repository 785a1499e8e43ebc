// Collect and exchange.

#include <algorithm>

#include "engine/platform/clock.h"
#include "engine/platform/utf8.h"
#include "gamemain/logic/activity/all_active_logic.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/awards.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/activity_bar.h"

namespace {

// Holds the exchange event of the selected activity: its texts, its end time and the exchanges it
// offers. An answer is accepted only for the position of the activity selected on the bar; it then
// rebuilds the entries, updates the window and puts the number of exchanges that can be made now
// on the bar. A successful exchange changes nothing here directly but asks for the list again, so
// holdings and remaining times come from the server.
constexpr size_t kLongestTitle = 63;
constexpr size_t kLongestRemark = 127;

/// With all its conditions, also those that no item stands for.
sExchangeItem readEntry(const qk::CSubCollectActiveItem& record) {
    sExchangeItem entry;
    entry.collectId = record.m_CollectID;
    entry.timesLeft = record.m_LastTimes;
    if (!record.m_Awards.empty())
        entry.award = GameLogic_AllActive::getItemIdAndCountByCAwards(record.m_Awards[0]);
    logInfo("---m_ConditionWithCurCount.Size = %d,lasttime = %d---", record.m_ConditionWithCurCount.size(),
            record.m_LastTimes);
    for (const qk::CAwardWithCurCount& condition : record.m_ConditionWithCurCount) {
        const sItemData needed = GameLogic_AllActive::getItemIdAndCountByCAwards(condition.m_Award);
        // The amount asked for is the award's own count, and what the player has comes beside it:
        // an award of 5 with a current count of 3 is not met.
        entry.conditions.push_back({needed.itemId, condition.m_CurCount, needed.count});
    }
    return entry;
}

}  // namespace

void GameLogic_AllActive::sendExchangeActivesReq(int position) {
    dispatcher().sendMsg(qk::CReqGetExchangeList{.m_Position = position});
    logInfo("----------------sendExchangeActivesReq(pos = %d)-------------------", position);
}

void GameLogic_AllActive::recheckExchangeActives(int position) {
    // A list in flight, as the bar asks for at each opening, is the fresh one.
    if (dispatcher().requestsInFlight().isWaiting(qk::kMsgGetExchangeList)) return;
    sendExchangeActivesReq(position);
}

void GameLogic_AllActive::recvExchangeActivesAns(const qk::CAnsGetExchangeList& answer) {
    const qk::CCollectActiveItem& event = answer.m_Actives;
    logInfo(
        "----------------recvExchangeActivesAns(m_Position = %d,m_Title = %s,m_SubActives.size = %d,"
        "time = %d)-------------------",
        event.m_Position, event.m_Title.view(), event.m_SubActives.size(), event.m_ToEndTime);
    const sActiveInfo* selected = getActiveById(m_selectActiveId);
    // The selection may have changed while the answer was on its way. Returning before the first
    // write keeps the event held so far whole.
    if (!selected || selected->position != event.m_Position) return;

    m_exchange.position = event.m_Position;
    m_exchange.title = engine::utf8::cutToBytes(event.m_Title, kLongestTitle);
    m_exchange.description = event.m_Describe.view();
    m_exchange.remark = engine::utf8::cutToBytes(event.m_Remark, kLongestRemark);
    const int64_t now = engine::wallTime();
    const bool endsSoon =
        event.m_ToEndTime > 0 && event.m_ToEndTime <= sExchangeActiveData::kLongestCountdown;
    // Remaining times from 1 to 2591999 seconds become a fixed end. For others, such as 0 or
    // 2592000, an end still ahead is kept and a past one is moved up to now.
    m_exchange.endTime = endsSoon ? now + event.m_ToEndTime : std::max(m_exchange.endTime, now);

    m_exchange.entries.clear();
    int completable = 0;
    for (const qk::CSubCollectActiveItem& record : event.m_SubActives) {
        sExchangeItem entry = readEntry(record);
        // Must come before the erasing below: a condition without an item is not shown, yet it
        // still has to be met. If it stands at 1 of 2, the entry is listed but not counted as
        // completable.
        const bool isComplete = entry.canExchange();
        std::erase_if(entry.conditions, [](const sExchangeUnit& condition) { return condition.itemId <= 0; });
        // Entries without an award item, or with no condition left to show, are neither listed nor
        // counted.
        if (entry.award.itemId <= 0 || entry.conditions.empty()) continue;
        m_exchange.entries.push_back(std::move(entry));
        completable += isComplete;
    }
    windows().updateWindow(PWN_EXCHANGE);
    // Counts entries, not times: one that can be exchanged three more times adds 1. The count is
    // set before the bar is updated.
    setActiveNumByPos(m_exchange.position, completable);
    windows().updateWindow(PWN_ACTIVE_BAR);
}

void GameLogic_AllActive::sendExchangeReq(int collectId) {
    dispatcher().sendMsg(qk::CReqActiveExchange{.m_CollectID = collectId});
    logInfo("----------------sendExchangeReq(collectid = %d)-------------------", collectId);
}

void GameLogic_AllActive::recvExchangeAns(const qk::CAnsActiveExchange& answer) {
    logInfo("----------------recvExchangeAns(size = %d)-------------------", answer.m_Awards.size());
    MiscUtils::showQKCAwardListDetail(answer.m_Awards);
    sendExchangeActivesReq(m_exchange.position);
}
