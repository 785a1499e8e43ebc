#include "gamemain/logic/mission/mission_logic.h"

#include <utility>

#include "engine/platform/clock.h"
#include "gamemain/app/game_app.h"
#include "gamemain/data/hero.h"
#include "gamemain/data/item_ids.h"
#include "gamemain/data/mission_tables.h"
#include "gamemain/logic/combat/combat_logic.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/logic/mission/mission_records.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/awards.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/animation/character.h"
#include "gamemain/ui/server_errors.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/mission.h"

namespace {

constexpr int kErrorAdvanceBlocked = 2024;
constexpr int kErrorScenarioUnfinished = 2025;
constexpr TextId kNotConnected{64};

constexpr uint32_t kLongAgoMs = 2000;

}  // namespace

GameLogic_Mission::GameLogic_Mission() {
    using Self = GameLogic_Mission;
    PacketDispatcher& net = dispatcher();
    using namespace holding;
    // The story's progress and the chapter notice come also unasked, as the server moves the story on.
    net.registerAnswerHandler(this, &Self::handleGoNextScenario, {.refresh = true});
    net.registerAnswerHandler(this, &Self::handleGetCurrScenarioInfo, {.refresh = true});
    net.registerPacketHandler(this, &Self::handlePassChapter);
    net.registerAnswerHandler(this, &Self::handleOpenTreasure, {.holds = kAwards});
    net.registerAnswerHandler(this, &Self::handleCombatReqAns, {.holds = kAll});
    // A pick of a scenario starts its steps and fight: a second pick before the answer would start them again
    // under the first's, so it waits as a fight does.
    net.registerAnswerHandler(this, &Self::recvJumpToMissionPos, {.holds = kFight});
    net.registerPacketHandler(this, &Self::recvMissionInfoAns);
    net.registerAnswerHandler(this, &Self::recvMinMissionInfoAns, {.refresh = true});
    net.registerAnswerHandler(this, &Self::recvReceiveExAward, {.holds = kAwards});
    net.registerPacketHandler(this, &Self::recvScenarioAward);
    net.registerErrorMsgHandler(qk::kMsgPlayerAdvance, this, &Self::handleGoNextScenarioError);
    net.registerErrorMsgHandler(qk::kMsgGetTaskStageInfo, this, &Self::handleGetCurrScenarioInfoError);
    net.registerErrorMsgHandler(qk::kMsgOpenStageBox, this, &Self::handleOpenTreasureError);
    net.registerErrorMsgHandler(qk::kMsgCombatTaskStage, this, &Self::handleCombatReqError);
    net.registerErrorMsgHandler(qk::kMsgGetTalkDownInfo, this, &Self::recvNotifyDialogEndErr);
    net.registerErrorMsgHandler(qk::kMsgGetTaskInfo, this, &Self::handleGetMissionInfoError);
    net.registerErrorMsgHandler(qk::kMsgGetTaskSubPosAward, this, &Self::handleScenarioAwardError);
    logInfo("GameLogic_Mission init..ok");
}

GameLogic_Mission::~GameLogic_Mission() = default;

const MissionProperty* GameLogic_Mission::findChapter(int chapter) const {
    return MissionTable::instance().getMission(mCurDifficultModel, chapter);
}

template <class Request>
bool GameLogic_Mission::sendWithModel(const Asked& asked) const {
    Request request;
    request.m_Model = static_cast<uint8_t>(wireModel());
    return dispatcher().sendMsg(request, asked);
}

bool GameLogic_Mission::isForThisStepList() const {
    // 0 is asked for whichever list stands.
    const int asked = dispatcher().answered().purpose;
    return asked == 0 || asked == m_stepListNo;
}

// Entering and leaving

void GameLogic_Mission::onEnterGameScene() {
    clearMissionStep();
    if (hero().isNew()) resumeMission();
    if (hero().getMissionPassChapterNo() <= 1 && hero().getMissionPassScenarioNo() <= 1)
        sendGetMissionInfoReq();
    else
        sendGoNextScenario(false);
}

void GameLogic_Mission::resumeMission() {
    clearStepLists();
    if (hero().isNew()) {
        addMissionStep(MStep_IntroStartup, 0);
        sendGoNextScenario(true);
        perform();
    } else {
        sendGetMinMissionInfoReq();
    }
}

void GameLogic_Mission::enterStory() {
    if (hero().isNew()) windows().closeAllFullScreenWindow();
    resumeMission();
}

void GameLogic_Mission::clearMissionStep() {
    clearStepLists();
    cleanNpc();
    m_bPassInfoOnly = false;
    m_bAdvanceBlocked = false;
    mDialogMissionChapNo = 0;
    m_startedPick = 0;
    setExecChapterNo(1);
    setExecScenarioNo(1);

    if (windows().isOpenWindow(PWN_MAIN_BACK)) windows().openWindow(PWN_MAIN_BACK, BACKDROP_STOP);
    if (windows().isOpenWindow(PWN_MISSION_DIALOG)) logic<GameLogic_Guide>().forceStepDialogCloseNext();
    for (const WindowId id : {PWN_MISSION_DIALOG, PWN_MAIN_MISSION_INFO, PWN_MISSION_DO_NEXT})
        windows().closeWindow(id);
}

void GameLogic_Mission::sendGetMissionInfoReq() {
    logInfo("-----------sendGetMissionInfoReq(req.m_Model = %d)---------------", wireModel());
    // The dispatcher tells the player why it cannot go out; the next entry of the story asks again.
    static_cast<void>(sendWithModel<qk::CReqGetTaskInfo>());
}

// The current scenario

void GameLogic_Mission::playerDoNext() {
    logWarn("..req player do next. step cnt : %d activeable : %d", mCurrSteps.size(), 1);
    if (gameApp().getGameState() != GAME_STATE_IN_GAME) return ShowTip(kNotConnected);
    if (m_bAdvanceBlocked) return ShowTip(errorText(kErrorAdvanceBlocked));
    if (m_bStepRunning) return logInfo("step running ! size:%d", mCurrSteps.size());

    if (!mSavedSteps.empty()) {
        mCurrSteps = std::exchange(mSavedSteps, {});
        perform();
    } else if (hasEnergyForScenario()) {
        m_bPassInfoOnly = false;
        m_bPerformDirect = true;
        m_bAutoRunStepList = true;
        // The continue button stays for another tap.
        if (!sendGetCurrScenarioInfo()) return;
    } else {
        windows().openWindow(PWN_NEED_HEALTH_TIP, REFILL_HEALTH);
        return;
    }
    windows().closeWindow(PWN_MISSION_DO_NEXT);
}

bool GameLogic_Mission::hasEnergyForScenario() const {
    const MissionProperty* chapter = findChapter(mExecChapterNo);
    return !chapter || hero().getHealth() >= chapter->scenarioEnergy(mExecScenarioNo);
}

bool GameLogic_Mission::sendGetCurrScenarioInfo() {
    logInfo("-----------sendGetCurrScenarioInfo(req.m_Model = %d)---------------", wireModel());
    logInfo("send get curr Scenario info chaper : %d Scenario : %d ", mExecChapterNo, mExecScenarioNo);
    return sendWithModel<qk::CReqGetTaskStageInfo>({.purpose = m_stepListNo});
}

void GameLogic_Mission::handleGetCurrScenarioInfo(const qk::CAnsGetTaskStageInfo& answer) {
    // The steps of a scenario picked before the last pick: the new pick's own come with the next answer.
    if (!isForThisStepList()) return logInfo("the steps asked for an earlier pick are dropped");
    for (const auto& step : answer.m_TaskStage) addMissionStep(step[0], step[1]);
    m_bReachCurrStepServ = answer.m_NotReached == 0;
    logInfo("recv curr Scenario info:%d . perform direct:%d", answer.m_TaskStage.size(), m_bPerformDirect);
    continueAfterStepList();
}

void GameLogic_Mission::handleGetCurrScenarioInfoError(const qk::CErrorAns& refusal) {
    if (isForThisStepList()) addMissionStep(MStep_Null, 0);
    ShowTip(errorText(refusal.m_stResult.iResultID));
}

void GameLogic_Mission::continueAfterStepList() {
    logInfo("-------------------m_bOpenWindow = %d", m_bOpenWindow);
    if (m_bPerformDirect)
        perform();
    else if (m_bOpenWindow)
        openMissionMainWindow();
}

// Advancing

void GameLogic_Mission::sendGoNextScenario(bool openWindow) {
    m_bOpenWindow = openWindow;
    logInfo("-----------sendGoNextScenario(req.m_Model = %d)---------------", wireModel());
    logWarn("send get next Scenario info . curr step %d %d", mExecChapterNo, mExecScenarioNo);
    // The dispatcher tells the player why it cannot go out; the next entry of the story asks again.
    static_cast<void>(sendWithModel<qk::CReqPlayerAdvance>({.purpose = m_stepListNo}));
}

void GameLogic_Mission::handleGoNextScenario(const qk::CAnsPlayerAdvance& answer) {
    // An advance asked before a scenario was picked since still tells how far the story is, but its steps and
    // what was to follow them belong to the list that the pick cleared.
    const bool isStale = !isForThisStepList();
    m_bReachCurrStepServ = false;
    const bool positionOnly = isStale || std::exchange(m_bPassInfoOnly, false);
    const int chapter = answer.m_TaskPos;
    const int scenario = answer.m_TaskSubPos;
    if (std::pair(chapter, scenario) >
        std::pair(hero().getMissionPassChapterNo(), hero().getMissionPassScenarioNo())) {
        const int background = positionOnly ? hero().getMissionBackgroundID() : answer.m_TaskBackgroundID;
        hero().setMissionPassInfo(answer.m_TaskMap, chapter, scenario, 1, background);
    }
    if (!positionOnly) {
        for (const auto& step : answer.m_TaskStage) addMissionStep(step[0], step[1]);
    }
    logInfo("recv next Scenario info %d: %d bgid:%d add cnt:%d", chapter, scenario, answer.m_TaskBackgroundID,
            answer.m_TaskStage.size());
    if (isStale) return;
    windows().closeWindow(PWN_MAIN_BACK);
    continueAfterStepList();
}

void GameLogic_Mission::handleGoNextScenarioError(const qk::CErrorAns& refusal) {
    if (m_bPassInfoOnly || !isForThisStepList()) return;
    const int error = refusal.m_stResult.iResultID;
    if (error == kErrorScenarioUnfinished) {
        static_cast<void>(sendGetCurrScenarioInfo());
        return;
    }

    if (error == kErrorAdvanceBlocked) {
        m_bAdvanceBlocked = true;
        if (!mCurrSteps.empty()) mCurrSteps.front().startTick = engine::tickCount() - kLongAgoMs;
    }
    addMissionStep(MStep_Null, 0);
    ShowTip(errorText(error));
}

// The steps that the server takes part in

void GameLogic_Mission::sendOpenTreasure() {
    // One that cannot go out ends the step as a refusal does, so that the story goes on.
    if (!sendWithModel<qk::CReqOpenStageBox>()) finishStep(MStep_Treasure);
}

void GameLogic_Mission::handleOpenTreasure(const qk::CAnsOpenStageBox& answer) {
    const qk::CAward& first = answer.m_Awards[0];
    const AwardItem shown = MiscUtils::toPlainAwardItem(first);
    const bool opened = shown.itemId != item::kNone && MiscUtils::showAwardList({shown});
    logInfo(".. open treasure  gain award :%d type:%d", answer.m_Awards.size(), first.m_Type);
    cleanNpc();
    if (!opened)
        finishStep(MStep_Treasure);
    else if (logic<GameLogic_Guide>().isOnGuideStep())
        windows().closeWindow(PWN_LEVELUP_BOX);
}

void GameLogic_Mission::handleOpenTreasureError(const qk::CErrorAns& refusal) {
    logInfo(".. open treasure error :%d", refusal.m_stResult.iResultID);
    finishStep(MStep_Treasure);
}

void GameLogic_Mission::sendCombatReq_impl() {
    // One that cannot go out ends the step as a refusal does, so that the story goes on.
    if (runningStep(MStep_Combat)) {
        if (!sendWithModel<qk::CReqCombatTaskStage>()) finishStep(MStep_Combat);
    } else
        logInfo("GameLogic_Mission::sendCombatReq_impl fail. currstep num:%d", mCurrSteps.size());
}

void GameLogic_Mission::handleCombatReqAns(const qk::CAnsCombatTaskStage& answer) {
    logic<GameLogic_Combat>().playCombat(answer.m_CombatID, COMBAT_TYPE_MISSION,
                                         {.items = MiscUtils::toAwardList(answer.m_Awards)});
    cleanNpc();
}

void GameLogic_Mission::handleCombatReqError(const qk::CErrorAns& refusal) {
    logWarn(".. handleCombatReq error :%d", refusal.m_stResult.iResultID);
    finishStep(MStep_Combat);
}

void GameLogic_Mission::sendNotifyDialogEnd() {
    logInfo("-----------sendNotifyDialogEnd(req.m_Model = %d)---------------", wireModel());
    // The dispatcher tells the player why it cannot go out.
    static_cast<void>(sendWithModel<qk::CReqGetTalkDownInfo>());
}
