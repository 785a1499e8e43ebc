// What each type of guide step shows, and when it is done.

#include "gamemain/data/hero.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/ui/window_manager.h"

namespace {

bool isOpen(WindowId id) {
    return windows().isOpenWindow(id);
}

// An equipment place without a piece counts as not wearing the item.
bool wears(int slot, int equipSlot, int itemId) {
    const ItemObject* piece = hero().getCombatEquip(slot, equipSlot);
    return piece && piece->itemId == itemId;
}

bool holdsCard(int slot) {
    const ItemObject* card = hero().getItem(HERO_FIELD_COMBAT_CARD, slot);
    return card && card->itemId != item::kNone;
}

/// A place that the tavern does not have holds no bet.
int betAt(std::span<const int> bets, int place) {
    return place >= 0 && place < std::ssize(bets) ? bets[static_cast<size_t>(place)] : 0;
}

}  // namespace

// Compares a step with the present state of the hero and the windows, then shows or finishes it.
// The meaning of `params` depends on the type: for an equipment step they are formation slot,
// equipment slot and item id.
void GameLogic_Guide::checkStep(const GuideStep& row) {
    const auto& params = row.params;
    switch (row.type) {
    case GUIDE_TYPE_MISSION: return checkMission(row);
    case GUIDE_TYPE_WINDOW_OPEN: return checkWindowOpen(row);
    case GUIDE_TYPE_WINDOW_CLOSE: return checkWindowClose(row);
    case GUIDE_TYPE_EQUIP_ITEM:
        return showUntil(wears(params[0], params[1], params[2]), row, PWN_CHOICE_EQUIP);
    // More bets than asked for also complete the step.
    case GUIDE_TYPE_JIUGUAN_BET: return showUntil(betAt(m_work.bets, params[0]) >= params[1], row);
    case GUIDE_TYPE_EQUIP_CARD: return showUntil(holdsCard(params[0]), row, PWN_CHOICE_CARD);
    case GUIDE_TYPE_CARD_INFO_POS: return showUntil(m_work.cardIndex == params[0], row);
    // Nothing is shown or finished for this type here.
    case GUIDE_TYPE_CARD_HP: return;
    case GUIDE_TYPE_DIALOG_CLOSE: return checkDialogClose(row);
    case GUIDE_TYPE_INTRO_TALK: return checkIntroTalk(row);
    }
}

// The step is finished before its picker is closed. Steps without a picker leave the windows
// alone.
void GameLogic_Guide::showUntil(bool done, const GuideStep& row, std::optional<WindowId> picker) {
    if (!done) return showStep(row);
    finishStep(row);
    if (picker) windows().closeWindow(*picker);
}

void GameLogic_Guide::checkMission(const GuideStep& row) {
    // Pairs compare the chapter first and the scenario only on a tie: having passed {3, 1}
    // satisfies {2, 8}, while {2, 7} doesn't.
    const std::pair passed{hero().getMissionPassChapterNo(), hero().getMissionPassScenarioNo()};
    if (passed >= std::pair{row.params[0], row.params[1]})
        finishStep(row);
    else if (isOpen(PWN_MISSION_DO_NEXT))
        showStep(row);
    else if (isOpen(PWN_GUIDE_INTRO))
        hideStep(row);
}

void GameLogic_Guide::checkWindowOpen(const GuideStep& row) {
    if (isOpen(row.targetWindow())) {
        finishStep(row);
        if (row.targetWindow() == PWN_HOME_PAGE) windows().updateWindow(PWN_MAIN_TOP_BAR);
        return;
    }
    // The pointing window can be open without a control having been raised yet, which is a reason
    // to call it again.
    const bool awaitsControl = row.focusWindow != GuideStep::kNoWindow && !m_work.savedPriority;
    if ((!isOpen(PWN_GUIDE_INTRO) || awaitsControl) && !isStoryBeingTold() && !m_work.standingAside) {
        callIntroWindow(row.id, GUIDE_INTRO_POINTING);
        // `phase` serves as a once-only mark here: after the result window has been closed for
        // this step, it isn't closed again.
        if (row.focusWindow != PWN_COMBAT_WIN && isOpen(PWN_COMBAT_WIN) && m_work.phase == 0) {
            windows().closeWindow(PWN_COMBAT_WIN);
            ++m_work.phase;
        }
    }
    // Runs even when the pointing window wasn't called on this pass.
    armFocus(row);
}

// Works in two phases. A closed window finishes the step only after it has been seen open; before
// that, being closed just means that it hasn't appeared yet.
void GameLogic_Guide::checkWindowClose(const GuideStep& row) {
    if (!isOpen(row.targetWindow())) {
        if (m_work.phase == 1) finishStep(row);
        return;
    }
    if (m_work.phase == 0) {
        m_work.phase = 1;
        // Stored once, on the change of phase, so that `restoreWindowClose` can tell the two
        // phases apart.
        setGuideStep(row.id, GUIDE_STATE_SECOND_PHASE);
    }
    if (!isOpen(PWN_GUIDE_INTRO)) callIntroWindow(row.id, GUIDE_INTRO_POINTING);
    // Twice, since a window that has just opened may register its controls again.
    if (m_work.focusArmed <= 1) {
        setModalFocusWindow(row.focusWindow, row.focusTag);
        ++m_work.focusArmed;
    }
}

// The step is shown from the moment its focus window has been open. Once the control is armed and
// the dialog has begun, or the focus window has gone, the second phase is stored; the state check
// keeps that from being repeated.
void GameLogic_Guide::checkDialogClose(const GuideStep& row) {
    if (isOpen(row.focusWindow)) m_work.phase = 1;
    if (m_work.phase == 1) showStep(row);
    const bool dialogBegan = isOpen(PWN_MISSION_DIALOG) || !isOpen(row.focusWindow);
    if (m_work.focusArmed == 1 && getGuideStepState() == GUIDE_STATE_RUNNING && dialogBegan)
        setGuideStep(row.id, GUIDE_STATE_SECOND_PHASE);
}

void GameLogic_Guide::checkIntroTalk(const GuideStep& row) {
    if (!isOpen(PWN_GUIDE_INTRO) && !isOpen(PWN_MISSION_SUBMIT) && !isStoryBeingTold())
        callIntroWindow(row.id, GUIDE_INTRO_TAP_TO_GO_ON);
    armFocus(row);
}
