// How the guide comes back to a stored position. Servers keep positions of the shipped guide table, so the
// step numbers and distances here are fixed by that table.

#include <algorithm>
#include <set>

#include "gamemain/data/hero.h"
#include "gamemain/data/saturate.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/logic/lottery/lottery_records.h"
#include "gamemain/logic/mission/mission_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/window_manager.h"

namespace {

/// Steps below this belong to an earlier guide, whose players skip to `kLastOpeningStep`.
constexpr int kFirstStep = 1000;
// Steps 1 to 999 are moved here in the paused state, so the restoring loop doesn't touch them.
constexpr int kLastOpeningStep = 1999;

/// A lesson that cannot be taken up halfway, and the step after which the guide goes on.
struct Lesson {
    // Both ends belong to the lesson: a stored step equal to `first` or `last` is moved too.
    int first;
    int last;
    // This may lie inside the lesson, as 1208 does in 1200 to 1210. Since it is stored as paused,
    // it isn't matched against the lesson again at the next entry.
    int resumeAfter;
};
// The ranges must not overlap, because the loop that uses them doesn't stop at the first match and
// a later one would overwrite the position.
constexpr Lesson kLessons[] = {{1025, 1026, 1026}, {1100, 1111, 1111}, {1200, 1210, 1208},
                               {1300, 1307, 1307}, {1400, 1417, 1417}, {1500, 1515, 1506}};

/// The screen that a talk step is held over: its first parameter.
enum ResumeCode {
    kResumeHome = 20000,
    kResumeStory = 20001,
    kResumeFormation = 20002,
    kResumeCardBag = 20003,
    kResumeCultivate = 20004,
    kResumeIntensify = 20005,
};

/// The argument with which the growth screens start afresh.
constexpr int kFreshGrowth = 3;
/// The equipment picker takes formation slot * 100 + equipment slot.
constexpr int kPickerSlotFactor = 100;

void openHomeWindows() {
    for (const WindowId id : {PWN_HOME_PAGE, PWN_MAIN_TOP_BAR, PWN_HERO_BAR, PWN_MAIN_BBS, PWN_MAIN_BOTTOM})
        windows().openWindow(id);
}

void goHome() {
    windows().closeAllFullScreenWindow();
    openHomeWindows();
}

/// The tavern for betting, with one bet on each of its first places; else it would show what it last held.
void openTavern(int placesWithABet) {
    // Every place starts at 0 and the count is clamped to the number of places, so a table value
    // that is too large or negative can't write outside the array.
    TavernBets bets{};
    std::fill_n(bets.begin(), std::clamp(placesWithABet, 0, kTavernBetPlaces), 1);
    windows().openWindowWith<PWN_JIUGUAN>(bets, TAVERN_BETTING);
}

void resumeMission() {
    logic<GameLogic_Mission>().resumeMission();
}

bool isMissionWindow(WindowId id) {
    return id == PWN_MAIN_MISSION_INFO || id == PWN_MISSION_DO_NEXT;
}

}  // namespace

// Settles the stored position before the guide is enabled. Old positions are moved first, then
// rows are restored one after another until one reports `Done`, the state is paused, the table has
// no row, or a row comes up a second time.
void GameLogic_Guide::checkStepForEnterGame() {
    cleanTempData();
    logInfo("Guide Serv Data. step:%d state:%d", getGuideStepNo(), getGuideStepState());
    // This has to precede the loop: it may pause the guide, and a paused position needs no windows
    // restored.
    checkSkipStepForOldUser();
    // Rules move the position both ways, so a table could lead them in a circle.
    std::set<int> restored;
    while (getGuideStepState() != GUIDE_STATE_PAUSED) {
        // The row is fetched anew on each pass because `restoreStep` may have moved the position.
        const GuideStep* row = currentRow();
        // `insert` reports false in `second` for an id already seen, so rules that lead from step
        // A to B and back to A end on the third pass.
        if (!row || !restored.insert(row->id).second || restoreStep(*row) == Restore::Done) break;
    }
    logInfo("GameLogic_Guide::checkStepForEnterGame() step:%d state:%d", getGuideStepNo(),
            getGuideStepState());
    m_enabled = true;
    m_interrupted = false;
}

// Step 0 is a guide that hasn't begun: a new hero keeps it, and any other hero gets the finished
// step. Positions already paused at 1000 or above are left as they are.
void GameLogic_Guide::checkSkipStepForOldUser() {
    const int step = getGuideStepNo();
    if (step == 0) {
        if (!hero().isNew()) setGuideStep(GUIDE_FINISHED_STEP, GUIDE_STATE_PAUSED);
    } else if (step < kFirstStep) {
        setGuideStep(kLastOpeningStep, GUIDE_STATE_PAUSED);
    } else if (getGuideStepState() != GUIDE_STATE_PAUSED) {
        // `step` was read before the loop, so moving the position doesn't affect the comparisons.
        // For example, 1205 while running lies in 1200 to 1210 and becomes 1208, paused.
        for (const Lesson& lesson : kLessons)
            if (step >= lesson.first && step <= lesson.last)
                setGuideStep(lesson.resumeAfter, GUIDE_STATE_PAUSED);
    }
}

// Counts back from the given row, not from the present position, and leaves the state running. The
// result is the row at the new position and may be null, so callers test it before use.
const GuideStep* GameLogic_Guide::stepBack(const GuideStep& row, int steps) {
    setGuideStep(row.id - steps, GUIDE_STATE_RUNNING);
    return currentRow();
}

// `Again` tells the loop in `checkStepForEnterGame` to restore the row just reached. If the guide
// may not go on from this row, the position stays and `Done` ends the loop.
GameLogic_Guide::Restore GameLogic_Guide::skipStep(const GuideStep& row) {
    if (!canGoNextStep(row.id)) return Restore::Done;
    setGuideStep(getNextStepNo(row.id), GUIDE_STATE_RUNNING);
    return Restore::Again;
}

// Rebuilds the screens that a step needs, or moves to a step that can be rebuilt. Closing a window
// and intro talk are the two types that can ask for another pass; the others end the loop even
// when they moved the position.
GameLogic_Guide::Restore GameLogic_Guide::restoreStep(const GuideStep& row) {
    switch (row.type) {
    case GUIDE_TYPE_MISSION: resumeMission(); break;
    case GUIDE_TYPE_WINDOW_OPEN: restoreWindowOpen(row); break;
    case GUIDE_TYPE_WINDOW_CLOSE: return restoreWindowClose(row);
    case GUIDE_TYPE_EQUIP_ITEM:
        // The card window is opened before the picker, both for the same formation slot.
        windows().openWindow(PWN_CARD_INFO, row.params[0]);
        // Slot 2 and equipment slot 3 give 2 * 100 + 3 = 203. The product is taken in 64 bits so
        // that a large table value saturates instead of overflowing.
        windows().openWindow(PWN_CHOICE_EQUIP,
                             saturate(int64_t{row.params[0]} * kPickerSlotFactor + row.params[1]));
        break;
    case GUIDE_TYPE_JIUGUAN_BET: openTavern(row.params[0]); break;
    case GUIDE_TYPE_EQUIP_CARD: restoreEquipCard(row); break;
    case GUIDE_TYPE_CARD_INFO_POS: restoreFocusWindow(row); break;
    case GUIDE_TYPE_CARD_HP:
        // The result isn't needed: both outcomes leave a valid choice of position, one or two
        // steps back, and no window is opened here.
        if (row.focusWindow == PWN_VS_TABLE) stepBackPastContinueButton(row, 2);
        break;
    case GUIDE_TYPE_DIALOG_CLOSE: break;
    case GUIDE_TYPE_INTRO_TALK: return restoreIntroTalk(row);
    }
    return Restore::Done;
}

// Tries the step just before the row. If that one points at `PWN_MISSION_DO_NEXT`, or has no row,
// the position stays there and the result is false. Otherwise it goes `steps` back, counted from
// the row itself: from 1050 with 3 it ends at 1047, not 1046.
bool GameLogic_Guide::stepBackPastContinueButton(const GuideStep& row, int steps) {
    const GuideStep* before = stepBack(row, 1);
    if (!before || before->focusWindow == PWN_MISSION_DO_NEXT) return false;
    stepBack(row, steps);
    return true;
}

// Some targets depend on a chain of earlier screens, so the position goes back to where that chain
// starts. The focus window is still restored from the original row, even after such a move.
void GameLogic_Guide::restoreWindowOpen(const GuideStep& row) {
    const WindowId target = row.targetWindow();
    const bool fromScenarioList = row.focusWindow == PWN_MISSION_SCENARIO_LIST;
    if (target == PWN_JIUGUAN_LOTT_SUCC) {
        stepBack(row, 9);
    } else if (target == PWN_SOUL_TYPE_SELECT) {
        stepBack(row, 8);
    } else if ((target == PWN_VS_TABLE && row.focusWindow == PWN_MAIN_MISSION_INFO) ||
               ((target == PWN_COMBAT_WIN || target == PWN_COMBAT) && fromScenarioList) ||
               target == PWN_MISSION_SCENARIO_LIST) {
        resumeMission();
    }
    if (row.focusWindow == PWN_MISSION_SUBMIT) skipMissionBox(row);
    restoreFocusWindow(row);
}

// The next step is counted from the row, so a second call with the same row aims at the same step.
// The outcome of `skipStep` is dropped, and the loop ends after this row.
void GameLogic_Guide::skipMissionBox(const GuideStep& row) {
    skipStep(row);
    windows().closeWindow(PWN_MISSION_SUBMIT);
}

// A window to be closed is gone after a restart unless something reopened it, so the special
// targets come first and the general rule is to skip the step if the window isn't open.
GameLogic_Guide::Restore GameLogic_Guide::restoreWindowClose(const GuideStep& row) {
    const WindowId target = row.targetWindow();
    if (target == PWN_VS_TABLE) return restoreCompareList(row);
    if (target == PWN_MISSION_SUBMIT) return skipStep(row);
    if (target == PWN_KEZHAN_BUY_DETAIL) {
        windows().openWindow(PWN_KEZHAN, 1);
        stepBack(row, 1);
        return Restore::Done;
    }
    // Applies only while the step is in its first phase. Once `checkWindowClose` has stored the
    // second phase, the window had been seen open, and the general rule below takes over.
    if ((target == PWN_COMBAT_WIN || target == PWN_COMBAT_WIN_EX) &&
        getGuideStepState() == GUIDE_STATE_RUNNING) {
        stepBack(row, 1);
        resumeMission();
        return Restore::Done;
    }
    // This may advance the position, so it must run before the next row is looked up: after a
    // skip, `next` is the row following the new position, not the one following `row`.
    const Restore outcome = windows().isOpenWindow(target) ? Restore::Done : skipStep(row);
    const GuideStep* next = guideTable().get(getNextStepNo(getGuideStepNo()));
    if (isMissionWindow(target) ||
        (next && (isMissionWindow(next->focusWindow) || isMissionWindow(next->targetWindow()))))
        resumeMission();
    return outcome;
}

// Finds an earlier step from which the compare list can be reached again. From a player's detail
// window that is three steps back; otherwise the walk goes back one step at a time to the mission
// window.
GameLogic_Guide::Restore GameLogic_Guide::restoreCompareList(const GuideStep& row) {
    const GuideStep* current = stepBack(row, 1);
    if (!current) return Restore::Done;
    const bool fromPlayerDetail = current->focusWindow == PWN_PLAYER_DETAIL;
    if (fromPlayerDetail) {
        // Three steps from `row`, not from the step already taken back: 1060 leads to 1057.
        current = stepBack(row, 3);
    } else {
        while (current && current->focusWindow != PWN_MAIN_MISSION_INFO) current = stepBack(*current, 1);
    }
    windows().closeWindow(PWN_VS_TABLE);
    if (current && current->focusWindow == PWN_MAIN_MISSION_INFO) resumeMission();
    // The mission route has been rebuilt above, while the step three back still needs its own
    // windows, hence another pass.
    return fromPlayerDetail ? Restore::Again : Restore::Done;
}

void GameLogic_Guide::restoreEquipCard(const GuideStep& row) {
    if (row.focusWindow != PWN_VS_TABLE) {
        windows().openWindow(PWN_CARD_INFO, 0);
        windows().openWindow(PWN_CHOICE_CARD, row.params[0]);
    } else if (stepBackPastContinueButton(row, 3)) {
        resumeMission();
        windows().closeWindow(PWN_VS_TABLE);
    }
}

GameLogic_Guide::Restore GameLogic_Guide::restoreIntroTalk(const GuideStep& row) {
    const int code = row.params[0];
    // A talk that isn't held over a known screen is skipped; 19999 and 20006 both fall outside.
    if (code < kResumeHome || code > kResumeIntensify) return skipStep(row);
    // Has to come before the switch, or it would close the screen that was just opened.
    windows().closeAllFullScreenWindow();
    switch (code) {
    case kResumeHome: openHomeWindows(); break;
    case kResumeStory: resumeMission(); break;
    case kResumeFormation: windows().openWindow(PWN_CARD_INFO, 0); break;
    case kResumeCardBag: windows().openWindow(PWN_INV_CARD); break;
    case kResumeCultivate: windows().openWindow(PWN_CULTIVATE, kFreshGrowth); break;
    // The range check above leaves only `kResumeIntensify` for this branch.
    default: windows().openWindow(PWN_INTENSIFY, kFreshGrowth); break;
    }
    return Restore::Done;
}

// Does nothing if the row names no window or the window is already open, so what the player sees
// isn't opened twice. Windows that need an argument or a whole route have their own case; the rest
// are opened plainly.
void GameLogic_Guide::restoreFocusWindow(const GuideStep& row) {
    if (row.focusWindow == GuideStep::kNoWindow || windows().isOpenWindow(row.focusWindow)) return;
    switch (row.focusWindow) {
    case PWN_KEZHAN: windows().openWindow(PWN_KEZHAN, 1); break;
    case PWN_FORGE_MAKE: windows().openWindow(PWN_FORGE_MAKE, row.params[2]); break;
    case PWN_EXPLORE_ITEM:
        // The request takes the third parameter and the window the second, unlike `PWN_FORGE_MAKE`
        // above, which takes the third.
        logic<GameLogic_Hero>().sendGetExploreItemReq(row.params[2]);
        windows().openWindow(PWN_FORGE_MAKE, row.params[1]);
        break;
    case PWN_SOUL_TYPE_SELECT: openTavern(0); break;
    case PWN_CULTIVATE: windows().openWindow(PWN_CULTIVATE, kFreshGrowth); break;
    case PWN_PVP_MAIN:
        goHome();
        stepBack(row, 1);
        break;
    case PWN_PLAYER_DETAIL:
        // With another target nothing is opened and the position stays.
        if (row.targetWindow() != PWN_VS_TABLE) break;
        goHome();
        stepBack(row, 2);
        break;
    case PWN_MAIN_TOP_BAR: openHomeWindows(); break;
    case PWN_MISSION_SUBMIT: skipMissionBox(row); break;
    case PWN_MISSION_SCENARIO_LIST: resumeMission(); break;
    default: windows().openWindow(row.focusWindow); break;
    }
}
