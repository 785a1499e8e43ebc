/*
 * Runs the new player's guide as a small state machine whose position is kept in the hero's custom
 * data and read afresh at each use. The frame timer and window openings both lead to
 * checkCurrGuideStep, which starts or pauses the next step, decides whether the running one can be
 * followed, lets its checker work and then sets the mask. Ending a step only marks it ready; a
 * later check moves on. m_work holds the raised control and its former touch priority, so a
 * control raised by setModalFocusWindow has to be given back through unsetModalFocusWindow.
 */
#include "gamemain/logic/guide/guide_logic.h"

#include <algorithm>
#include <array>
#include <limits>

#include "gamemain/data/hero.h"
#include "gamemain/data/saturate.h"
#include "gamemain/logic/mission/mission_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/game_window.h"
#include "gamemain/ui/window_manager.h"

namespace {

constexpr int kPositionSlot = 0;
constexpr int kStatesPerStep = 10;
/// A paused guide tests its start condition once in this many frames.
constexpr uint32_t kPausedTestFrames = 20;

/// A position whose state cannot be changed would be saved again in every frame, so it ends the guide.
int storedPosition() {
    const int position = hero().getCustomData(kPositionSlot);
    // The upper bound leaves room for every state of the step: 2147483637 is step 214748363, and
    // its paused position, 2147483639, still fits an int. A negative position would give negative
    // states.
    const bool isPossible = position >= 0 && position <= std::numeric_limits<int>::max() - kStatesPerStep;
    return isPossible ? position : GUIDE_FINISHED_STEP * kStatesPerStep;
}

bool isBegunAndUnfinished(int step) {
    return step != 0 && step != GUIDE_FINISHED_STEP;
}

// Any other digit counts as under way, also one that GuideState does not name.
bool isUnderWay(int state) {
    return state != GUIDE_STATE_READY && state != GUIDE_STATE_PAUSED;
}

bool isInMainScene() {
    return GameStage::instance().getCurrSceneNo() == SCENE_MAIN;
}

/// What the end of a fight shows, for the player to close.
constexpr std::array kFightResults{PWN_COMBAT,      PWN_COMBAT_WIN_EX,       PWN_COMBAT_WIN,
                                   PWN_COMBAT_LOSE, PWN_COMBAT_WIN_SLAVE,    PWN_COMBAT_LOSE_SLAVE,
                                   PWN_LEVELUP_BOX, PWN_COMBAT_WIN_BOOK_ROB, PWN_COMBAT_LOSE_BOOK_ROB,
                                   PWN_FIGHT_RESULT};

/// A step that would lead elsewhere waits until the player has read and closed them, in their order.
bool waitsForFightResults(const GuideStep& next) {
    // The windows that the next step points at or leads to do not hold it up, or it could wait for
    // the very screen it needs.
    return std::any_of(kFightResults.begin(), kFightResults.end(), [&next](WindowId id) {
        return id != next.focusWindow && id != next.targetWindow() && windows().isOpenWindow(id);
    });
}

bool hasPassedStoryStep(int chapter, int scenario, int stepIndex) {
    const std::pair passed{hero().getMissionPassChapterNo(), hero().getMissionPassScenarioNo()};
    // Pairs compare by chapter first, then scenario: having passed chapter 2, scenario 1 satisfies
    // a condition on chapter 1, scenario 5, whatever its step. The step index counts only within
    // the same scenario.
    if (passed != std::pair{chapter, scenario}) return passed > std::pair{chapter, scenario};
    return logic<GameLogic_Mission>().isReachCurrStepServ() && hero().getMissionPassStepIdx() >= stepIndex;
}

}  // namespace

GameLogic_Guide::GameLogic_Guide() {
    logInfo("GameLogic_Guide init..ok");
}

int GameLogic_Guide::getGuideStepNo() const {
    // Position 129 is step 12 in state 9, paused.
    return storedPosition() / kStatesPerStep;
}

int GameLogic_Guide::getGuideStepState() const {
    return storedPosition() % kStatesPerStep;
}

void GameLogic_Guide::setGuideStep(int step, GuideState state) {
    // The product is taken in 64 bits, so that a large step cannot overflow before it is narrowed.
    const int position = saturate(int64_t{step} * kStatesPerStep + state);
    hero().setCustomData(kPositionSlot, position, true);
    logInfo("setGuideStep %d", position);
}

const GuideStep* GameLogic_Guide::currentRow() const {
    return guideTable().get(getGuideStepNo());
}

const GuideStep* GameLogic_Guide::unpausedRow() const {
    if (!isBegunAndUnfinished(getGuideStepNo()) || getGuideStepState() == GUIDE_STATE_PAUSED) return nullptr;
    return currentRow();
}

int GameLogic_Guide::getNextStepNo(int step) {
    return guideTable().getNextId(step);
}

bool GameLogic_Guide::canGoNextStep(int step) {
    // Nothing follows the last step, so the guide stays paused there.
    if (step >= guideTable().getMaxStepId()) return false;
    const GuideStep* next = guideTable().get(getNextStepNo(step));
    // A step without a row may start; checkCurrGuideStep then marks it ready at once, since no
    // checker could end it.
    if (!next) return true;
    if (waitsForFightResults(*next)) return false;
    const auto& values = next->conditionParams;
    switch (next->condition) {
    case GUIDE_COND_MISSION:
        return !logic<GameLogic_Mission>().isStepRunning() &&
               hasPassedStoryStep(values[0], values[1], values[2]);
    case GUIDE_COND_LEVEL:
        return hero().getRoleLevel() >= values[0] && !logic<GameLogic_Mission>().isStepRunning() &&
               !windows().isOpenWindow(PWN_COMBAT);
    case GUIDE_COND_NEW_PLAYER: return hero().getRoleLevel() < 2 && step == 0;
    }
    return true;
}

void GameLogic_Guide::goNextStep(int step) {
    setGuideStep(getNextStepNo(step), GUIDE_STATE_RUNNING);
    // Both values belong to the step before. With focusArmed still at 1, armFocus would skip the
    // new step's control.
    m_work.focusArmed = 0;
    m_work.phase = 0;
    windows().closeWindow(PWN_GUIDE_MASKINPUT);
    windows().closeAllActiveWindow();
    windows().closeWindow(PWN_SYSTEM_MESSAGE);
    windows().closeWindow(PWN_ACTIVE_BAR);
}

void GameLogic_Guide::onFrameTimer() {
    if (!isInMainScene() || !hero().isInitedCustomData() || !m_enabled) return;
    const int step = getGuideStepNo();
    if (step == GUIDE_FINISHED_STEP) return;
    if (getGuideStepState() == GUIDE_STATE_PAUSED) {
        // Tests on paused frames 1, 21, 41 and so on. The count is not reset when a pause ends, so
        // the first test of a later pause may come up to 20 frames in.
        if (++m_pausedFrames % kPausedTestFrames != 1 || !canGoNextStep(step)) return;
        // checkCurrGuideStep starts a step only from the ready state; it tests the condition once
        // more and goes on within this frame.
        setGuideStep(step, GUIDE_STATE_READY);
    }
    checkCurrGuideStep();
}

void GameLogic_Guide::onEnterGameScene() {
    checkStepForEnterGame();
}

// The stored position is left alone, so that the guide can come back to it. Clearing m_enabled
// stops the frame checks, while m_interrupted keeps a begun step active for isStepActive.
void GameLogic_Guide::onGameInterrupt() {
    closeIntroWindow();
    windows().closeWindow(PWN_GUIDE_MASKINPUT);
    unsetModalFocusWindow(m_work.focusWindow, m_work.focusTag);
    m_enabled = false;
    m_interrupted = true;
    logInfo("GameLogic_Guide::onGameInterrupt()");
}

void GameLogic_Guide::checkFocusForWindowOpen(WindowId id) {
    if (!m_enabled || !isInMainScene() || !isStepActive()) return;
    const GuideStep* row = currentRow();
    // A window built anew has lost the raised priority of its control, so the focus must be
    // applied again.
    if (row && id == row->focusWindow && isUnderWay(getGuideStepState())) m_work.focusArmed = 0;
    // The guide opens these two itself in the course of a check, so they must not set off another.
    if (id != PWN_GUIDE_INTRO && id != PWN_GUIDE_MASKINPUT) checkCurrGuideStep();
}

// The state is read again after the first block, because goNextStep may just have made a step the
// running one, which is then checked in the same pass.
void GameLogic_Guide::checkCurrGuideStep() {
    if (getGuideStepState() == GUIDE_STATE_READY) {
        const int step = getGuideStepNo();
        if (canGoNextStep(step))
            goNextStep(step);
        else
            setGuideStep(step, GUIDE_STATE_PAUSED);
    }
    if (!isUnderWay(getGuideStepState())) {
        m_work.standingAside = false;
    } else if (const GuideStep* row = currentRow()) {
        // A target that its list has scrolled away is shown before it is pointed at.
        if (m_work.focusArmed == 0 && windows().isOpenWindow(row->focusWindow))
            windows().scrollToWindowChildNode(row->focusWindow, row->focusTag);
        // Comes before the checker, because setModalFocusWindow and callIntroWindow do nothing
        // while the step stands aside.
        standAsideUnless(canTouchTarget(*row), *row);
        checkStep(*row);
    } else {  // Nothing could end it, and the mask would stay up over every later login.
        setGuideStep(getGuideStepNo(), GUIDE_STATE_READY);
    }
    checkGuideStepEffect();
}

bool GameLogic_Guide::canTouchTarget(const GuideStep& row) const {
    switch (row.type) {
    case GUIDE_TYPE_INTRO_TALK: return true;
    case GUIDE_TYPE_MISSION:
    case GUIDE_TYPE_WINDOW_OPEN:
    case GUIDE_TYPE_WINDOW_CLOSE:
    case GUIDE_TYPE_EQUIP_ITEM:
    case GUIDE_TYPE_JIUGUAN_BET:
    case GUIDE_TYPE_EQUIP_CARD:
    case GUIDE_TYPE_CARD_INFO_POS:
    case GUIDE_TYPE_DIALOG_CLOSE:
        // A dialogue has the screen, and the guide shows nothing over it anyway.
        return isStoryBeingTold() ||
               windows().canTouchWindowChildNode(row.focusWindow, row.focusTag, GUIDE_FOCUS_PRIORITY);
    // Such a step stands aside for as long as it runs: no mask, and the player is free.
    case GUIDE_TYPE_CARD_HP: break;
    }
    return false;  // No checker raises anything for the other types.
}

void GameLogic_Guide::standAsideUnless(bool canTouch, const GuideStep& row) {
    // Acts only when the answer changes. The exchange stores the new flag and yields the old one:
    // from false, an untouchable target stores true and hides the step, and the same answer in the
    // next frame returns here.
    if (std::exchange(m_work.standingAside, !canTouch) == !canTouch) return;
    if (canTouch) {
        // armFocus may have counted the focus as applied while the step stood aside, although
        // nothing was raised then.
        m_work.focusArmed = 0;
        logInfo("Guide step %d takes up its target again", row.id);
    } else {
        hideStep(row);
        logInfo("Guide step %d stands aside: window %d node %d cannot be touched", row.id, row.focusWindow,
                row.focusTag);
    }
}

void GameLogic_Guide::checkGuideStepEffect() {
    const int state = getGuideStepState();
    // A begun step that is ready keeps its mask, so the screen is not freed between two steps:
    // position 120 keeps it, while 129, 0 and 1000000 drop it.
    if (state == GUIDE_STATE_PAUSED ||
        (state == GUIDE_STATE_READY && !isBegunAndUnfinished(getGuideStepNo()))) {
        windows().closeWindow(PWN_GUIDE_MASKINPUT);
        return;
    }
    if (m_work.standingAside) {
        windows().closeWindow(PWN_GUIDE_MASKINPUT);
        return;
    }
    if (windows().isOpenWindow(PWN_MISSION_SUBMIT)) return;
    if (isStoryBeingTold()) {
        windows().closeWindow(PWN_GUIDE_MASKINPUT);
        // savedPriority is set only while a control is raised, so the step is hidden once and not
        // in every frame of the dialogue.
        if (const GuideStep* row = currentRow(); row && m_work.savedPriority) {
            hideStep(*row);
            logInfo("checkGuideStepEffect dialog open unset focus %d %d ", row->focusWindow, row->focusTag);
        }
    } else if (!windows().isOpenWindow(PWN_GUIDE_MASKINPUT)) {
        windows().openWindow(PWN_GUIDE_MASKINPUT);
        logInfo("checkGuideStepEffect openWindow  PWN_GUIDE_MASKINPUT");
    }
}

bool GameLogic_Guide::isStoryBeingTold() {
    return windows().isOpenWindow(PWN_MISSION_DIALOG) || windows().isOpenWindow(PWN_STARTUP_STORY);
}

bool GameLogic_Guide::isOnGuideStep() const {
    return isStepActive() && !m_work.standingAside;
}

bool GameLogic_Guide::isStepActive() const {
    const int step = getGuideStepNo();
    if (getGuideStepState() == GUIDE_STATE_PAUSED || step == GUIDE_FINISHED_STEP) return false;
    // Before the first step, the guide counts as active as soon as that step could start.
    if (step == 0) return m_enabled && canGoNextStep(0);
    return m_enabled || m_interrupted;
}

bool GameLogic_Guide::canMainTax() const {
    if (!isOnGuideStep()) return true;
    const GuideStep* row = currentRow();
    // The request is let through only in the second phase of the step that leads to this window.
    return row && row->targetWindow() == PWN_TAX_RES_MAIN && getGuideStepState() == GUIDE_STATE_SECOND_PHASE;
}

bool GameLogic_Guide::canRecoverCombatCardLife() const {
    if (!isOnGuideStep()) return true;
    const GuideStep* row = currentRow();
    return row && row->type == GUIDE_TYPE_CARD_HP;
}

// Changes the guide's state, so ask only when the swap is about to be made. The first swap moves
// the step to its second phase, and another is then refused unless the step stands aside.
bool GameLogic_Guide::canSwapCombatCardPos() {
    if (!isStepActive()) return true;
    const GuideStep* row = currentRow();
    if (!row || row->type != GUIDE_TYPE_EQUIP_CARD || getGuideStepState() != GUIDE_STATE_RUNNING)
        return m_work.standingAside;
    setGuideStep(row->id, GUIDE_STATE_SECOND_PHASE);
    return true;
}

bool GameLogic_Guide::isOnNeedSpecialWndGuideStep() const {
    const GuideStep* row = unpausedRow();
    if (!row) return false;
    const WindowId target = row->targetWindow();
    if (row->focusWindow == PWN_MAIN_TOP_BAR)
        return target == PWN_CULTIVATE || target == PWN_INTENSIFY || target == PWN_BOOK_UPGRADE;
    return row->focusWindow == PWN_MAIN_BOTTOM && row->type == GUIDE_TYPE_WINDOW_OPEN &&
           target == PWN_HOME_PAGE;
}

bool GameLogic_Guide::isOnNeedSpecialWndBottomBarGuideStep() const {
    const GuideStep* row = unpausedRow();
    return row && row->focusWindow == PWN_MAIN_TOP_BAR && row->targetWindow() == PWN_TAX;
}

void GameLogic_Guide::forceStepNext() {
    if (!isStepActive()) return;
    if (const GuideStep* row = currentRow()) return finishStep(*row);
    // Without a row there is no known control to give back, so only the state and the intro window
    // are dealt with.
    setGuideStep(getGuideStepNo(), GUIDE_STATE_READY);
    closeIntroWindow();
}

void GameLogic_Guide::forceStepDialogCloseNext() {
    finishStepIf(GUIDE_TYPE_DIALOG_CLOSE, GUIDE_STATE_SECOND_PHASE);
}

void GameLogic_Guide::forceStepIntroTalkNext() {
    finishStepIf(GUIDE_TYPE_INTRO_TALK, GUIDE_STATE_RUNNING);
}

void GameLogic_Guide::finishStepIf(GuideType type, GuideState state) {
    const GuideStep* row = currentRow();
    // Type and state must both match, so a late or repeated report does not end some other step.
    if (row && row->id < GUIDE_FINISHED_STEP && row->type == type && getGuideStepState() == state)
        finishStep(*row);
}

void GameLogic_Guide::reportJiuguanBetData(std::span<const int> bets) {
    // Takes at most 64 bets. A shorter report overwrites only the front: after three bets, the
    // other 61 slots keep their former values.
    std::copy_n(bets.begin(), std::min(bets.size(), m_work.bets.size()), m_work.bets.begin());
}

void GameLogic_Guide::setModalFocusWindow(WindowId window, int tag) {
    if (window == GuideStep::kNoWindow || m_work.standingAside) return;
    const int priority = windows().getWindowChildNodeTouchPriority(window, tag);
    if (priority == GameWindow::kNoTouchPriority)
        m_work.savedPriority.reset();
    else if (priority != GUIDE_FOCUS_PRIORITY)
        m_work.savedPriority = priority;
    m_work.focusWindow = window;
    m_work.focusTag = tag;
    if (windows().isOpenWindow(window))
        windows().setWindowChildNodeTouchPriority(window, tag, GUIDE_FOCUS_PRIORITY);
}

void GameLogic_Guide::unsetModalFocusWindow(WindowId window, int tag) {
    // Without a saved priority nothing was raised over a former value, so a second call in a row
    // does nothing.
    if (window == GuideStep::kNoWindow || !m_work.savedPriority) return;
    windows().setWindowChildNodeTouchPriority(window, tag, *m_work.savedPriority);
    m_work.focusWindow = GuideStep::kNoWindow;
    m_work.focusTag = 0;
    m_work.savedPriority.reset();
}

void GameLogic_Guide::armFocus(const GuideStep& row) {
    if (m_work.focusArmed != 0) return;
    setModalFocusWindow(row.focusWindow, row.focusTag);
    m_work.focusArmed = 1;
}

void GameLogic_Guide::callIntroWindow(int step, GuideIntroMode mode) {
    if (m_work.standingAside || isStoryBeingTold()) return;
    windows().openWindowWith<PWN_GUIDE_INTRO>(step, mode);
    // hideStep leaves focusArmed as it is, so this reset is what gets the control raised again
    // after a dialogue.
    m_work.focusArmed = 0;
}

void GameLogic_Guide::closeIntroWindow() {
    windows().closeWindow(PWN_GUIDE_INTRO);
}

void GameLogic_Guide::showStep(const GuideStep& row) {
    // The intro comes first because opening it clears focusArmed; armFocus can then raise the
    // control in the same pass.
    if (!windows().isOpenWindow(PWN_GUIDE_INTRO)) callIntroWindow(row.id, GUIDE_INTRO_POINTING);
    armFocus(row);
}

void GameLogic_Guide::hideStep(const GuideStep& row) {
    closeIntroWindow();
    unsetModalFocusWindow(row.focusWindow, row.focusTag);
}

void GameLogic_Guide::finishStep(const GuideStep& row) {
    setGuideStep(row.id, GUIDE_STATE_READY);
    hideStep(row);
}
