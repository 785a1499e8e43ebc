// The social module: taxes and worship.

#include "engine/platform/utf8.h"
#include "gamemain/data/saturate.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/logic/social/social_logic.h"
#include "gamemain/logic/social/social_lookup.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/server_errors.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/tax.h"

namespace {

constexpr TextId kMainTaxCollected{182};
constexpr TextId kSlaveIsGone{621};
// Counted in bytes and not in characters: a text that takes three bytes a character keeps at most
// 42 of them (3 * 42 = 126).
constexpr size_t kMaxTipBytes = 127;
// `handleSlaveTaxErr` singles this refusal out, because it also means that the slave list held
// here is out of date.
constexpr int kErrorNotMySlave = 2071;
constexpr int32_t kSecondsPerDay = 86400;
/// What the answer to a request for the worship count opens, as its purpose: each request its own.
constexpr int kOpensWorship = 1, kOpensTax = 2;

}  // namespace

void GameLogic_Social::registerTaxHandlers() {
    using Self = GameLogic_Social;
    PacketDispatcher& net = dispatcher();
    net.registerAnswerHandler(this, &Self::handleTaxationGetInfoAns, {.refresh = true});
    net.registerAnswerHandler(this, &Self::handleTaxationInfoAns, {.refresh = true});
    net.registerAnswerHandler(this, &Self::handleTaxationCollectMainAns, {.holds = holding::kAwards});
    net.registerAnswerHandler(this, &Self::handleGetSlaveTaxInfo);
    net.registerAnswerHandler(this, &Self::handleTaxationCollectSlaveAns, {.holds = holding::kAwards});
    net.registerAnswerHandler(this, &Self::handleOneKeyGetAllTaxAns, {.holds = holding::kAwards});
    net.registerAnswerHandler(this, &Self::handleWorshipGetData, {.refresh = true});
    net.registerAnswerHandler(this, &Self::handleWorshipReq, {.holds = holding::kAwards});
    net.registerErrorMsgHandler(qk::kMsgGetSlaveTaxInfo, this, &Self::handleSlaveTaxErr);
}

// The main tax counts as waiting while `m_mainTax` is above 0, a slave's tax once its
// `nextTaxTime` lies in the past. The comparison is strict, so a slave is not yet due at that very
// moment. Without slaves the main tax alone decides.
bool GameLogic_Social::hasNewTax() const {
    const auto isDue = [](const SlaveUnit& slave) { return slave.nextTaxTime < engine::wallTime(); };
    return m_mainTax > 0 || std::ranges::any_of(m_slaves, isDue);
}

void GameLogic_Social::sendTaxationGetInfo() {
    dispatcher().sendMsg(qk::CReqInTaxInterface{});
}

// Touches only slaves that are already in `m_slaves`: a record with an unknown uid is passed over,
// and a slave that the answer leaves out keeps its old time.
void GameLogic_Social::handleTaxationGetInfoAns(const qk::CAnsInTaxInterface& answer) {
    m_mainTax = answer.m_MainTime;
    for (const qk::CSlaveListInfo& record : answer.m_SlaveList) {
        if (SlaveUnit* slave = findByUid(m_slaves, record.m_Uid)) {
            // The answer gives the time left, while `hasNewTax` compares with the wall clock, so
            // it is turned into a moment: 600 seconds left at 1000 give 1600.
            slave->nextTaxTime = timeAfter(record.m_Time);
            logInfo(".. slave(%d) tax remain time:%d", record.m_Uid, record.m_Time);
        }
    }
    logInfo(".. handleTaxationGetInfoAns next collect time:%d rep time remain:%d slaveCnt:%d", m_mainTax,
            answer.m_MainTime, answer.m_SlaveList.size());
    windows().updateWindow(PWN_TAX);
}

// The main tax

void GameLogic_Social::sendTaxationInfo() {
    dispatcher().sendMsg(qk::CReqGetTaxInfo{});
}

void GameLogic_Social::handleTaxationInfoAns(const qk::CAnsGetTaxInfo& answer) {
    windows().openWindowWith<PWN_TAX_RES_MAIN>({answer.m_GetSilver, answer.m_GetAttain});
}

// Sends nothing while the guide logic forbids the main tax, and the caller is not told so.
void GameLogic_Social::sendTaxationCollectMain() {
    if (logic<GameLogic_Guide>().canMainTax()) dispatcher().sendMsg(qk::CReqCollectMainTaxes{});
}

void GameLogic_Social::handleTaxationCollectMainAns(const qk::CAnsCollectMainTaxes& answer) {
    // Cleared without waiting for fresh tax info, so that `hasNewTax` stops counting the main tax,
    // and before the window is updated, so that it finds the new value.
    m_mainTax = 0;
    windows().updateWindow(PWN_TAX);
    const LocalizedText text = localized(kMainTaxCollected, answer.m_Silver, answer.m_GetAttain);
    if (!text.isMissing()) ShowTip(engine::utf8::cutToBytes(text, kMaxTipBytes));
}

// The slaves' taxes

void GameLogic_Social::sendGetSlaveTaxInfo(uint64_t slaveUid) {
    // Remembered here because `handleGetSlaveTaxInfo` takes no uid from the answer. It names the
    // slave asked about last, even when the request could not be sent.
    m_taxSlaveUid = slaveUid;
    dispatcher().sendMsg(qk::CReqGetSlaveTaxInfo{.m_Uid = slaveUid});
}

void GameLogic_Social::handleGetSlaveTaxInfo(const qk::CAnsGetSlaveTaxInfo& answer) {
    logInfo("handleGetSlaveTaxInfo(%d,%d,%d,%s)", answer.m_Silver, answer.m_RemainTime, answer.m_Level,
            answer.m_Name.view());
    // The window gets the time left in both forms: the number as it was sent, and the moment it
    // ends, which stays right however long the window is open.
    windows().openWindowWith<PWN_TAX_RES_SLAVE>({answer.m_Name.Get(), answer.m_Level, answer.m_Silver,
                                                 answer.m_RemainTime, timeAfter(answer.m_RemainTime)});
}

void GameLogic_Social::handleSlaveTaxErr(const qk::CErrorAns& refusal) {
    // Any other refusal is told as every other one is, so that the tap that asked is not left silent.
    if (refusal.m_stResult.iResultID != kErrorNotMySlave)
        return showServerError(refusal.m_stResult.iResultID);
    ShowTip(kSlaveIsGone);
    // The list held here may still contain the lost slave, so it is asked for again.
    sendSlaveGetSlaveList();
}

bool GameLogic_Social::sendTaxationCollectSlave(uint64_t slaveUid) {
    return dispatcher().sendMsg(qk::CReqCollectSlaveTax{.m_Uid = slaveUid});
}

void GameLogic_Social::handleTaxationCollectSlaveAns(const qk::CAnsCollectSlaveTax& answer) {
    // A slave that is no longer listed has no record to change, but the money was collected all
    // the same, so the window update and the tip below do not depend on finding it.
    if (SlaveUnit* slave = findByUid(m_slaves, answer.m_Uid)) {
        slave->nextTaxTime = timeAfter(answer.m_RemainTime);
        // Added in 64 bits before `saturate` narrows the sum: 2,000,000,000 + 200,000,000 is
        // beyond the 2,147,483,647 that 32 bits can hold.
        slave->taxHolding = saturate(int64_t{slave->taxHolding} + answer.m_Silver);
    }
    windows().updateWindow(PWN_TAX);
    ShowTip(TIP_MONEY, TipContent(answer.m_Silver));
    logInfo(".. handleTaxationCollectSlaveAns uid:%d tax:%d", answer.m_Uid, answer.m_Silver);
}

void GameLogic_Social::sendOneKeyGetAllTaxReq() {
    dispatcher().sendMsg(qk::CReqCollectOneKeyTaxes{});
}

void GameLogic_Social::handleOneKeyGetAllTaxAns(const qk::CAnsCollectOneKeyTaxes& answer) {
    // The two lists belong together by index, so lists of unequal length cannot be matched and the
    // whole answer is dropped. An answer without silver ends here too: no time changes, no tip is
    // shown and no window opens.
    if (answer.m_RemainTime.size() != answer.m_Slave.size() || answer.m_Silver == 0) {
        logInfo("------------m_RemainTime.Size(%d)!=rep->m_Slave.Size(%d),%d-------------",
                answer.m_RemainTime.size(), answer.m_Slave.size(), m_slaves.size());
        return;
    }
    logInfo("------------sliver(%d),time(%d)-------------", answer.m_Silver, answer.m_RecityTime);
    m_mainTax = 0;
    ShowTip(TIP_MONEY, TipContent(answer.m_Silver));
    for (int i = 0; i < answer.m_Slave.size(); ++i) {
        if (SlaveUnit* slave = findByUid(m_slaves, answer.m_Slave[i]))
            slave->nextTaxTime = timeAfter(answer.m_RemainTime[i]);
    }
    // Opened rather than updated, and only after the new times are in place for it to read.
    windows().openWindow(PWN_TAX);
    logInfo(".. handleOneKeyGetAllTaxAns tax:%d", answer.m_Silver);
}

// Worship

void GameLogic_Social::sendWorshipGetData(bool openWorship, bool openTax) {
    // The purpose travels with the request as bits, and `handleWorshipGetData` reads it back:
    // worship alone is 1, tax alone 2, both 1 | 2 = 3, and 0 refreshes the data without opening a
    // window.
    dispatcher().sendMsg(qk::CReqGetWorshipInfo{},
                         {.purpose = (openWorship ? kOpensWorship : 0) | (openTax ? kOpensTax : 0)});
}

void GameLogic_Social::handleWorshipGetData(const qk::CAnsGetWorshipInfo& answer) {
    logInfo("-----handleWorshipGetData-----%d %d %d %d %d------------", answer.m_CurrTimes,
            answer.m_CurrDayTimes, answer.m_Gold, answer.m_Silver, answer.m_LeaveTime);
    // A leave time of 0 is taken as a full day, so `nextTime` lies 86400 seconds ahead instead of
    // being now. The whole record is replaced before the windows below open, since the choice of
    // the worship page reads it: 2 done of 3 allowed opens `WORSHIP_ALLOWED`, 3 of 3
    // `WORSHIP_USED_UP`.
    m_worship = {.nextTime = timeAfter(answer.m_LeaveTime != 0 ? answer.m_LeaveTime : kSecondsPerDay),
                 .done = answer.m_CurrTimes,
                 .allowed = answer.m_CurrDayTimes,
                 .gold = answer.m_Gold,
                 .money = answer.m_Silver};
    logInfo("-----handleWorshipGetData-----%d----%d-----", m_worship.nextTime, engine::wallTime());
    const int opens = dispatcher().answered().purpose;
    if (opens & kOpensWorship)
        windows().openWindow(PWN_WORSHIP,
                             m_worship.done < m_worship.allowed ? WORSHIP_ALLOWED : WORSHIP_USED_UP);
    if (opens & kOpensTax) windows().openWindow(PWN_TAX);
}

void GameLogic_Social::sendWorshipReq() {
    dispatcher().sendMsg(qk::CReqWorship{});
}

void GameLogic_Social::handleWorshipReq(const qk::CAnsWorship&) {
    // Counted here at once; the answer to the request below then overwrites the count with the
    // server's own.
    m_worship.done = saturate(int64_t{m_worship.done} + 1);
    // The amount comes from the last worship info, so the tip has to be shown before a new answer
    // replaces it.
    ShowTip(TIP_MONEY, TipContent(m_worship.money));
    sendWorshipGetData(true, true);
}
