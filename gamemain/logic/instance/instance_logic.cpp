/*
 * Holds the units of one instance at a time and carries the player through them.
 * sendInstanceFblistReq picks the instance in mFbId, and its answer fills m_units and sets
 * m_iCurStep and mReachStep. A combat request points m_iCurStep at the unit to fight, and the
 * answer is applied to that unit, so another request in between would shift where it lands.
 * Winning the last unit moves on to the next instance if it is open, and a reset asks for the same
 * instance again.
 */
#include "gamemain/logic/instance/instance_logic.h"

#include <utility>

#include "gamemain/data/hero.h"
#include "gamemain/data/instance_table.h"
#include "gamemain/data/item_ids.h"
#include "gamemain/logic/combat/combat_logic.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/awards.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/msg_box_args.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/instance.h"

namespace {

constexpr TextId kNoResetsLeft{316};
constexpr TextId kNothingToReset{12099};
constexpr int kErrorInstanceLocked = 2068;
// A key joins an instance and a step: 1203 is step 3 of instance 12.
constexpr int kKeysPerInstance = 100;
constexpr int kWon = 1;

// Serves the requests that need nothing but the instance id.
template <class Request>
void sendFor(int instanceId) {
    Request request;
    request.m_FbId = instanceId;
    dispatcher().sendMsg(request);
}

// Awards that do not turn into a plain item are left out of the list.
void showChestContent(std::span<const qk::CAward> awards) {
    AwardList content;
    for (const qk::CAward& award : awards) {
        if (const AwardItem shown = MiscUtils::toPlainAwardItem(award); shown.itemId != item::kNone)
            content.push_back(shown);
    }
    MiscUtils::showAwardList(content);
}

}  // namespace

GameLogic_Instance::GameLogic_Instance() {
    using Self = GameLogic_Instance;
    PacketDispatcher& net = dispatcher();
    using namespace holding;
    net.registerAnswerHandler(this, &Self::recvInstanceCombatAns, {.holds = kAll});
    net.registerAnswerHandler(this, &Self::recvInstanceFblistAns);
    net.registerAnswerHandler(this, &Self::recvInstanceResetFbAns, {.holds = kMoney});
    net.registerAnswerHandler(this, &Self::recvInstanceResetFbInfoAns, {.refresh = true});
    // A refused list needs a handler of its own, because units that are on show have to go when
    // the instance turns out to be locked.
    net.registerErrorMsgHandler(qk::kMsgGetFBList, this, &Self::recvInstanceFblistAnsErr);
    logInfo("GameLogic_Instance init..ok");
}

// The index is unsigned, so a negative number passed in becomes a huge one and fails the same
// single check, giving null.
const InstanceUnit* GameLogic_Instance::getInstUnitDataByIdx(unsigned index) const {
    logInfo("getInstUnitDataByIdx idx=%d", index);
    return index < m_units.size() ? &m_units[index] : nullptr;
}

// An index past the end is ignored. recvInstanceCombatAns relies on this when it sets the state of
// the unit after the last one.
void GameLogic_Instance::setInstUnitStateByIdx(unsigned index, int state) {
    if (index < m_units.size()) m_units[index].state = state;
}

// The instance's chapter must lie strictly below the player's: one of chapter 3 opens when
// getMissionPassChapterNo gives 4. An entry with id 0 counts as no instance.
bool GameLogic_Instance::isInstanceOpen(int id) const {
    const Carbon* instance = InstanceTable::instance().getCardData(id);
    return instance && instance->id != 0 && instance->chapter < hero().getMissionPassChapterNo();
}

// The units

void GameLogic_Instance::sendInstanceFblistReq(int id) {
    // The answer names no instance: another instance's units are not shown while this one's are asked for.
    if (std::exchange(mFbId, id) != id) m_units = {};
    m_iCurStep = 0;
    mReachStep = 0;
    logInfo("sendInstanceFblistReq instID:%d", id);
    sendFor<qk::CReqGetFBList>(id);
}

// Rebuilds the units and both steps from the states. With two units passed and the third ready,
// mReachStep goes 1, 2, and then both steps are 2.
void GameLogic_Instance::recvInstanceFblistAns(const qk::CAnsGetFBList& answer) {
    const auto& units = answer.m_FbData.m_FbInfo;
    logInfo("recvInstanceFblistAns len:%d", units.size());
    m_units = {};
    // Stays at kUnits when no unit is ready, which marks a position past the last one, as after a
    // full clear.
    m_iCurStep = kUnits;
    for (int i = 0; i < units.size(); ++i) {
        const InstanceUnit& unit = m_units[i] = {.enemyId = units[i][0], .state = units[i][1]};
        if (unit.isReady()) m_iCurStep = mReachStep = i;
        if (unit.isPassed()) mReachStep = i + 1;
        logInfo("recvInstanceFblistAns enemyid:%d,state:%d", unit.enemyId, unit.state);
    }
    windows().updateWindow(PWN_INSTANCE_DETAIL);
    windows().closeWindow(PWN_LOADING);
}

// Other errors leave the units as they are; a locked instance has none to show.
void GameLogic_Instance::recvInstanceFblistAnsErr(const qk::CErrorAns& refusal) {
    if (refusal.m_stResult.iResultID != kErrorInstanceLocked) return;
    m_units = {};
    windows().updateWindow(PWN_INSTANCE_DETAIL);
}

// Combat

void GameLogic_Instance::sendInstanceCombatReq(int key) {
    sendInstanceCombatReq(key / kKeysPerInstance, key % kKeysPerInstance);
}

// Steps count from 1 and units from 0, so step 3 is the unit at index 2. The index is stored
// before sending because recvInstanceCombatAns needs it.
void GameLogic_Instance::sendInstanceCombatReq(int id, int step) {
    m_iCurStep = step - 1;
    logInfo("sendInstanceCombatReq iFbId = %d step = %d", id, step);
    dispatcher().sendMsg(qk::CReqGetFBRecommendList{.m_FbId = id, .m_Step = step});
}

void GameLogic_Instance::recvInstanceCombatAns(const qk::CAnsGetFBRecommendList& answer) {
    logInfo("recvInstanceCombatAns m_Awards Size:%d,m_StepStatus:%d,nextStepState:%d", answer.m_Awards.size(),
            answer.m_StepStatus, answer.m_NextStatus);
    // An emptied chest has no fight to play, so its content is shown at once. Otherwise the awards
    // go along with the combat.
    if (answer.m_StepStatus == InstanceUnit::kChestEmpty)
        showChestContent(answer.m_Awards);
    else
        logic<GameLogic_Combat>().playCombat(answer.m_CombatID, COMBAT_TYPE_INSTANCE,
                                             CombatAwards::from(answer.m_Awards));

    // Both states are written before the step moves on, as they belong to the unit just fought and
    // the one after it.
    setInstUnitStateByIdx(m_iCurStep, answer.m_StepStatus);
    setInstUnitStateByIdx(m_iCurStep + 1, answer.m_NextStatus);
    if (answer.m_CombatResult == kWon) {
        ++m_iCurStep;
        ++mReachStep;
        // Past the last unit the next instance is asked for, which clears the units and sets both
        // steps back to 0. If it is not open, this one stays on show.
        if (m_iCurStep >= kUnits && isInstanceOpen(mFbId + 1)) sendInstanceFblistReq(mFbId + 1);
    }
    windows().updateWindow(PWN_INSTANCE_DETAIL);
}

// Starting over

void GameLogic_Instance::sendInstanceResetFbInfoReq() {
    logInfo("sendInstanceResetFbInfoReq m_FbId = %d", mFbId);
    sendFor<qk::CReqGetResetFbInfo>(mFbId);
}

void GameLogic_Instance::recvInstanceResetFbInfoAns(const qk::CAnsGetResetFbInfo& answer) {
    logInfo("----------recvInstanceResetFbInfoAns(m_Times = %d,m_Cost = %d,m_iCurStep = %d)---------",
            answer.m_Times, answer.m_Cost, m_iCurStep);
    // The order decides which reason the player hears: no resets left comes before nothing to
    // reset, and that before too little gold. The question with cost and count is put when all
    // three checks are passed.
    if (answer.m_Times <= 0)
        ShowTip(kNoResetsLeft);
    else if (m_iCurStep == 0)
        ShowTip(kNothingToReset);
    else if (hero().getGold() < answer.m_Cost)
        MsgBox(MSGBOX_GOTO_GOLD_RECHARGE);
    else
        MsgBoxWith(MSGBOX_CARBON_RESET, {.detail = msgbox::InstanceReset{answer.m_Cost, answer.m_Times}});
}

void GameLogic_Instance::sendInstanceResetFbReq() {
    logInfo("sendInstanceResetFbReq instID:%d", mFbId);
    sendFor<qk::CReqResetFbData>(mFbId);
}

// The reset units are fetched from the server and not worked out here. As mFbId stays the same,
// the old units remain until that answer replaces them.
void GameLogic_Instance::recvInstanceResetFbAns(const qk::CAnsResetFbData&) {
    logInfo("-----------------recvInstanceResetFbAns success--------------");
    sendInstanceFblistReq(mFbId);
}
