// The requests of GameLogic_Mission that carry no steps: progress, the choice of a scenario, extra awards.

#include <algorithm>

#include "gamemain/data/hero.h"
#include "gamemain/data/mission_tables.h"
#include "gamemain/logic/mission/mission_logic.h"
#include "gamemain/logic/mission/mission_records.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/awards.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/window_groups.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/mission.h"

namespace {

constexpr int kNormalWireModel = 1;
constexpr int kErrorNoProgress = 2152;
constexpr int kPickPerChapter = 100;

}  // namespace

void GameLogic_Mission::recvMissionInfoAns(const qk::CAnsGetTaskInfo& answer) {
    const qk::CTaskData& furthest = answer.m_MaxTaskData;
    m_bReachCurrStepServ = answer.m_NotReached == 0;
    storeProgress(answer);
    logInfo(
        "recvMissionInfoAns map:%d chapter:%d scenario:%d reach : %d %d ,m_unlockTaskID : %d,model = %d "
        ".maxChapter:%d maxScenario:%d",
        answer.m_TaskMap, answer.m_TaskPos, answer.m_TaskSubPos, answer.m_NotReached, answer.m_NotReached,
        answer.m_unlockTaskID, answer.m_Model, furthest.m_TaskPos, furthest.m_TaskSubPos);

    if (windows().isOpenWindow(PWN_MISSION_SCENARIO_LIST))
        windows().openWindow(PWN_MISSION_SCENARIO_LIST, answer.m_TaskPos);
    else
        windows().updateWindow(PWN_MISSION_CHAPTER_LIST);
    windows().closeWindow(PWN_LOADING);

    const bool atFurthest =
        answer.m_TaskPos == furthest.m_TaskPos && answer.m_TaskSubPos == furthest.m_TaskSubPos;
    if (m_bReachCurrStepServ && atFurthest) {
        m_bPassInfoOnly = true;
        sendGoNextScenario(false);
    }
}

void GameLogic_Mission::storeProgress(const qk::CAnsGetTaskInfo& answer) const {
    if (answer.m_Model == kNormalWireModel)
        hero().setNormalMissionChapterNo(answer.m_TaskPos,
                                         answer.m_TaskSubPos + (m_bReachCurrStepServ ? 1 : 0));

    const bool isLocked = answer.m_unlockTaskID == 0 && mCurDifficultModel > 0;
    const MissionProperty* chapter = findChapter(isLocked ? 0 : answer.m_TaskPos);
    const qk::CTaskData& furthest = answer.m_MaxTaskData;
    hero().setMissionPassInfo(furthest.m_TaskMap, furthest.m_TaskPos, furthest.m_TaskSubPos, 1,
                              chapter ? chapter->backgroundId : hero().getMissionBackgroundID());
    hero().setMissionScore(answer.m_TaskPos, answer.m_TaskSubPos, static_cast<uint8_t>(answer.m_Score));
}

void GameLogic_Mission::handleGetMissionInfoError(const qk::CErrorAns& refusal) {
    const int error = refusal.m_stResult.iResultID;
    logInfo("---------------handleGetMissionInfoError(err->m_stResult.iResultID = %d)----------------------",
            error);
    if (error == kErrorNoProgress)
        logInfo("---------------handleGetMissionInfoError()----------------------");
}

namespace {

/// The pages that are open, but for the story's own.
std::vector<WindowId> openPages() {
    std::vector<WindowId> pages;
    for (const WindowId id : window_groups::kFullScreens) {
        const bool isStorys =
            id == PWN_MISSION_SCENARIO_LIST || id == PWN_MISSION_CHAPTER_LIST || id == PWN_MAIN_BACK;
        if (!isStorys && windows().isOpenWindow(id)) pages.push_back(id);
    }
    return pages;
}

}  // namespace

void GameLogic_Mission::sendGetMinMissionInfoReq() {
    logInfo("-----------sendGetMinMissionInfoReq()---------------");
    m_pagesWhenAsked = openPages();
    // The player waits for the story's page, under the busy overlay and with its way out, on the page that he
    // asked from.
    dispatcher().sendMsg(qk::CReqGetTaskCurMinInfo{}, {.waitedFor = true});
}

void GameLogic_Mission::recvMinMissionInfoAns(const qk::CAnsGetTaskCurMinInfo& answer) {
    const qk::CTaskData& position = answer.m_TaskInfo;
    mCurDifficultModel = answer.m_Model - 1;
    logInfo("recvMinMissionInfoAns model : %d,map:%d chapter:%d scenario:%d ", answer.m_Model,
            position.m_TaskMap, position.m_TaskPos, position.m_TaskSubPos);
    windows().closeWindow(PWN_LOADING);
    const bool wentElsewhere = std::ranges::any_of(openPages(), [this](WindowId page) {
        return std::ranges::find(m_pagesWhenAsked, page) == m_pagesWhenAsked.end();
    });
    if (wentElsewhere) return logInfo("recvMinMissionInfoAns: the player chose another page meanwhile");
    // In place of the page that he asked from, if he is still there.
    if (!windows().openWindow(PWN_MISSION_SCENARIO_LIST, position.m_TaskPos)) return;
    for (const WindowId id : window_groups::kFullScreens)
        if (id != PWN_MISSION_SCENARIO_LIST) windows().closeWindow(id);
    windows().updateWindow(PWN_MAIN_BOTTOM);
}

void GameLogic_Mission::execScenario(int chapter, int scenario) {
    setExecChapterNo(chapter);
    setExecScenarioNo(scenario);
    sendJumpToMissionPos(chapter, scenario);
}

void GameLogic_Mission::sendJumpToMissionPos(int chapter, int scenario) {
    dispatcher().sendMsg(qk::CReqSetUserTaskInfo{.m_TaskPos = static_cast<int16_t>(chapter),
                                                 .m_TaskSubPos = static_cast<int16_t>(scenario),
                                                 .m_Model = static_cast<uint8_t>(wireModel())},
                         {.purpose = chapter * kPickPerChapter + scenario});
}

void GameLogic_Mission::recvJumpToMissionPos(const qk::CAnsSetUserTaskInfo&) {
    // A pick answered after the player left the list where he made it, as a second pick of the scenario whose
    // story has begun meanwhile, starts nothing: the server keeps the position, and what the pick would start
    // is under way or was left.
    if (!windows().isAnswerWhereAsked())
        return logInfo("the pick is answered after the player left the list");
    const int pick = dispatcher().answered().purpose;
    // The same scenario picked again while its steps and line-up are still on their way: they serve this pick
    // too, and starting them again would ask for them twice.
    const RequestsInFlight& requests = dispatcher().requestsInFlight();
    const bool isStarting =
        requests.isWaiting(qk::kMsgGetTaskStageInfo) || requests.isWaiting(qk::kMsgGetCompareList);
    if (pick == m_startedPick && m_bStepRunning && isStarting) return;
    m_startedPick = pick;
    clearStepLists();
    m_bStepRunning = false;
    playerDoNext();
}

void GameLogic_Mission::sendReceiveExAward(int chapter) {
    dispatcher().sendMsg(qk::CReqTaskGetExAward{.m_taskPos = chapter});
}

void GameLogic_Mission::recvReceiveExAward(const qk::CAnsTaskGetExAward& answer) {
    MiscUtils::showQKCAwardListDetail(answer.m_Awards);
    hero().setMissionExAwardState(answer.m_taskPos, kExtraAwardClaimed);
    windows().updateWindow(PWN_MISSION_SCENARIO_LIST);
}
