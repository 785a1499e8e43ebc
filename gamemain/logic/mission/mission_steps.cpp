// The step list of GameLogic_Mission: how a step starts, when it is over, and what follows.

#include <algorithm>
#include <array>

#include "engine/platform/clock.h"
#include "gamemain/app/game_app.h"
#include "gamemain/data/hero.h"
#include "gamemain/logic/combat/combat_logic.h"
#include "gamemain/logic/mission/mission_logic.h"
#include "gamemain/logic/mission/mission_records.h"
#include "gamemain/logic/mission/story_figures.h"
#include "gamemain/shared/logger.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/animation/character.h"
#include "gamemain/ui/window_groups.h"
#include "gamemain/ui/window_manager.h"

namespace {

// Milliseconds that a NpcBorn or ForePlay step stays at the head at the least.
constexpr uint32_t kTimedStepMs = 800;
constexpr float kNpcZoom = 0.8f;

}  // namespace

// Appends a pending step; nothing starts before `perform`. A dialogue with no treasure or combat
// in the list so far is reported to the server as ended right away. In the order Dialog, Combat
// the report goes out here, as the combat is not in the list yet; in the order Combat, Dialog it
// waits for `onMissionDialogEnd`. `dialogEndSent` keeps it from going out twice.
void GameLogic_Mission::addMissionStep(int32_t type, int32_t data) {
    mCurrSteps.push_back({.type = static_cast<MStepType>(type), .data = data});
    logInfo("..add mission step %d:%d  ", type, data);

    const auto needsServer = [](const MStep& step) {
        return step.type == MStep_Treasure || step.type == MStep_Combat;
    };
    if (type == MStep_Dialog && std::ranges::none_of(mCurrSteps, needsServer)) {
        sendNotifyDialogEnd();
        mCurrSteps.back().dialogEndSent = true;
    }
}

// Null unless the head has this type and was started. The window reports rely on this: one that
// comes late, or a second time after the step is done, finds nothing to act on. The pointer is
// good only until the head is removed.
GameLogic_Mission::MStep* GameLogic_Mission::runningStep(MStepType type) {
    if (mCurrSteps.empty()) return nullptr;
    MStep& head = mCurrSteps.front();
    return head.type == type && head.state == StepState::Running ? &head : nullptr;
}

bool GameLogic_Mission::isFighting() const {
    return !mCurrSteps.empty() && mCurrSteps.front().type == MStep_Combat &&
           mCurrSteps.front().state == StepState::Running;
}

// Only marks the head. `updateCurrStep` removes it on a later frame, so a caller may still use the
// list after this.
void GameLogic_Mission::finishStep(MStepType type) {
    if (MStep* step = runningStep(type)) step->state = StepState::Done;
}

// The steps saved from a cancelled combat go too, so nothing is left to resume. `m_bStepRunning`
// stays as it was; `recvJumpToMissionPos` lowers it itself before it plays the new pick.
void GameLogic_Mission::clearStepLists() {
    if (++m_stepListNo == 0) ++m_stepListNo;
    mCurrSteps.clear();
    mSavedSteps.clear();
}

// Starting

void GameLogic_Mission::perform() {
    if (!mCurrSteps.empty()) {
        MStep& head = mCurrSteps.front();
        logInfo("GameLogic_Mission::perform type:%d data:%d,state:%d", head.type, head.data, head.state);
        // A head that is running or done is left alone, so a second call cannot open its window or
        // send its request twice.
        if (head.state == StepState::Pending) {
            m_bStepRunning = true;
            // Has to come before `startStep`: a StartUp step finishes inside that call, and
            // `finishStep` passes over a head that is not running.
            head.state = StepState::Running;
            head.startTick = engine::tickCount();
            // The head is not touched after this call, because starting a step may change the
            // list.
            startStep(head.type, head.data);
        }
    }
    m_bPerformDirect = false;
}

void GameLogic_Mission::startStep(MStepType type, int32_t data) {
    switch (type) {
    case MStep_Treasure: return sendOpenTreasure();
    case MStep_Combat: return performStep_Combat(data);
    case MStep_NpcBorn: return performStep_NpcBorn(data);
    case MStep_Dialog: return openMissionDialogWindow(data);
    case MStep_StartUp: return finishStep(type);
    case MStep_Intro: return performStep_Intro(data);
    case MStep_IntroStartup: return performStep_IntroStartup();
    case MStep_IntroInst: return performStep_IntroInst(data);
    // Nothing to start: `isStepOver` alone decides when these end.
    case MStep_ForePlay:
    case MStep_Null: return;
    }
}

void GameLogic_Mission::performStep_Combat(int32_t enemyId) {
    logic<GameLogic_Combat>().runCombatVSTable(static_cast<uint64_t>(enemyId), COMBAT_TYPE_MISSION);
}

void GameLogic_Mission::performStep_NpcBorn(int32_t npcId) {
    constexpr engine::Size kScreen = GameStage::getCurrStandardScreenSize();
    // Leaves `mNpc` null when the table lacks the id. The step still ends, since it goes by time
    // and not by the figure.
    createNpc(npcId);
    // Just outside the right edge, from where the backdrop's scroll brings it in.
    if (mNpc) mNpc->setPosition(kScreen.width + kScreen.width / 10, kScreen.height / 2);
    logInfo("..npc born :%d", npcId);
}

// Ending

void GameLogic_Mission::onAwardWindowClose() {
    finishStep(MStep_Treasure);
}

void GameLogic_Mission::onAwardTipWindowClose() {
    // Several award windows can be up at once. Closing a tip ends the treasure step only when none
    // of these is left, or the next step would start beneath them.
    for (const WindowId id : {PWN_AWARD_CARD, PWN_AWARD_EQUIP, PWN_AWARD_ITEM, PWN_COMBAT_WIN}) {
        if (windows().isOpenWindow(id)) return;
    }
    finishStep(MStep_Treasure);
}

void GameLogic_Mission::onCombatActionEnd() {
    finishStep(MStep_Combat);
}

// Puts the whole list aside with the combat pending again, then ends the combat here. From Combat,
// Dialog it saves both and leaves only the finished Combat, so the dialogue does not play after a
// fight that was not fought.
void GameLogic_Mission::sendCombatReq_cancel() {
    if (!runningStep(MStep_Combat)) return;
    mSavedSteps = mCurrSteps;
    mSavedSteps.front().state = StepState::Pending;
    // Only ever shortens the list: the check above has found a head.
    mCurrSteps.resize(1);
    finishStep(MStep_Combat);
}

bool GameLogic_Mission::isStepOver(const MStep& step) const {
    // A step started at tick 1000 is over from tick 1800 on.
    const bool timeIsUp = engine::tickCount() - step.startTick >= kTimedStepMs;
    switch (step.type) {
    case MStep_NpcBorn: return timeIsUp;
    // Alone in the list it stays, however long that takes, so the list does not run empty and ask
    // to advance before other steps come.
    case MStep_ForePlay: return timeIsUp && mCurrSteps.size() > 1;
    case MStep_Null: return true;
    // These wait for `finishStep`, called by their window, answer or combat.
    default: return step.state == StepState::Done;
    }
}

// Removes at most one step a frame, then starts the next or shows the story's windows. A pending
// head is left for `perform`.
void GameLogic_Mission::updateCurrStep() {
    if (mCurrSteps.empty() || mCurrSteps.front().state == StepState::Pending) return;
    // While the game is away the story stands: what it would ask next would go out beside the relogin, and
    // the game's entry asks where the story is once it is back.
    if (gameApp().getGameState() != GAME_STATE_IN_GAME) return;
    // A copy, since the step is still read after it has left the list.
    const MStep step = mCurrSteps.front();
    // Done while the opening is still running, so a player who breaks it off no longer counts as
    // new.
    if (step.type == MStep_IntroStartup) hero().setIsNew(false);
    if (!isStepOver(step)) return;

    // These two send their own request to advance.
    const bool requestData = step.type != MStep_Intro && step.type != MStep_IntroStartup;
    // The other steps keep the flag up until the list is empty. Here it falls even if steps
    // follow, and `perform` raises it again.
    if (!requestData) m_bStepRunning = false;
    logInfo("------complete:(type:%d,data:%d,state:%d,size = %d,bRequestData = %d)---------", step.type,
            step.data, step.state, mCurrSteps.size(), requestData);
    mCurrSteps.pop_front();
    if (step.type == MStep_NpcBorn) windows().openWindow(PWN_MAIN_BACK, BACKDROP_STOP);
    if (mCurrSteps.empty()) return onStepListEmpty(requestData);

    const MStep& next = mCurrSteps.front();
    logInfo("------complete: not empty (type = %d,data = %d,state = %d,m_bAutoRunStepList = %d)---------",
            next.type, next.data, next.state, m_bAutoRunStepList);
    // Without auto-run the next step stays pending behind the story's windows. The new player's
    // opening does not wait for that.
    if (m_bAutoRunStepList || next.type == MStep_IntroStartup)
        perform();
    else
        openMissionMainWindow();
}

void GameLogic_Mission::onStepListEmpty(bool requestData) {
    // After a chapter's last scenario it is the server's notice that goes on with the story.
    const bool endsChapter = mExecScenarioNo >= Hero::kScenariosPerChapter &&
                             mExecScenarioNo == hero().getMissionPassScenarioNo() &&
                             mExecChapterNo == hero().getMissionPassChapterNo();
    if (!endsChapter) m_bStepRunning = false;
    const bool advances = requestData && !endsChapter;
    logInfo("------complete:(null and request: bRequestData = %d,m_bStepRunning is %d)---------", advances,
            m_bStepRunning);
    if (advances) sendGoNextScenario(true);
}

void GameLogic_Mission::openMissionMainWindow() const {
    logInfo(" -- openMissionMainWindow---");
    // The story goes on by itself after its steps, also those played while the player was away: one who has
    // gone to another page meanwhile stays there, and finds the story where it is as he comes back to it.
    constexpr std::array kStoryPages{PWN_MISSION_CHAPTER_LIST, PWN_MISSION_SCENARIO_LIST, PWN_MISSION_DO_NEXT,
                                     PWN_MAIN_MISSION_INFO};
    // Holds for an open page that is neither the story's own nor one of those that may stand
    // beside the pages.
    const auto isElsewhere = [&kStoryPages](WindowId id) {
        return std::ranges::find(kStoryPages, id) == kStoryPages.end() &&
               std::ranges::find(window_groups::kBesideThePages, id) ==
                   window_groups::kBesideThePages.end() &&
               windows().isOpenWindow(id);
    };
    if (const auto page = std::ranges::find_if(window_groups::kFullScreens, isElsewhere);
        page != window_groups::kFullScreens.end())
        return logInfo("the player is on page %d: the story's list stays closed", *page);
    for (const WindowId id : {PWN_MAIN_BOTTOM, PWN_MAIN_BACK, PWN_MAIN_BBS}) windows().openWindow(id);
    windows().openWindow(PWN_MISSION_SCENARIO_LIST, mExecChapterNo);
}

// The figure on the map

void GameLogic_Mission::createNpc(int npcId) {
    // The old figure goes first, so an unknown id leaves no figure rather than the previous one.
    cleanNpc();
    logInfo("GameLogic_Mission::createNpc : %d", npcId);
    mNpc = makeNpcFigure(npcId, 0, kNpcZoom);
}

void GameLogic_Mission::cleanNpc() {
    logInfo("GameLogic_Mission::cleanNpc ");
    mNpc.reset();
}

void GameLogic_Mission::onBackgroundWindowMove(float dx, float /*dy*/) {
    // Moves the figure along with the backdrop, so it keeps its place on the map; vertical
    // movement is ignored.
    if (mNpc) mNpc->setPositionX(mNpc->getPositionX() + dx);
}
