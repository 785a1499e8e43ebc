#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "gamemain/data/guide_table.h"
#include "gamemain/logic/game_logic.h"
#include "gamemain/logic/guide/guide_records.h"

/// The last digit of the guide's position.
enum GuideState : int {
    GUIDE_STATE_READY = 0,  ///< the step is done, and the next may start
    GUIDE_STATE_RUNNING = 1,
    GUIDE_STATE_SECOND_PHASE = 2,
    GUIDE_STATE_PAUSED = 9,  ///< the step is done, and the next waits for its start condition
};

/// The step of a returning player who never began the guide.
constexpr int GUIDE_FINISHED_STEP = 100000;
/// A control with this touch priority is served although the guide's modal windows are open.
constexpr int GUIDE_FOCUS_PRIORITY = -1000319;

/// Leads a new player through the steps of `NewhandGuideCfgTable`: it masks the screen, raises the one
/// control to touch above the mask, and waits until the step is done. The position, step * 10 + state, lives
/// in the first slot of the player's custom data, so every change goes to the server.
class GameLogic_Guide : public GameLogic {
public:
    static constexpr LogicId kId = LOGIC_GUIDE;

    GameLogic_Guide();

    void onFrameTimer() override;
    /// Brings back the screens of the stored position, and lets the guide run.
    void onEnterGameScene() override;
    /// The connection is lost. A running step still counts as active until the main scene is entered again.
    void onGameInterrupt();
    /// A window was opened or refreshed.
    void checkFocusForWindowOpen(WindowId id);

    int getGuideStepNo() const;
    int getGuideStepState() const;

    /// Whether a step is active and holds the player; screens then ignore their secondary buttons. A step
    /// that waits for its target to be touchable holds nobody.
    bool isOnGuideStep() const;

    // Whether a request may be sent: always outside a step, and during one only if the step is about it.
    bool canMainTax() const;
    bool canRecoverCombatCardLife() const;
    /// Allows one swap in a step.
    bool canSwapCombatCardPos();

    /// Whether the top bar must open its improve menu for the step.
    bool isOnNeedSpecialWndGuideStep() const;
    /// Whether the top bar must scroll to its start for the step.
    bool isOnNeedSpecialWndBottomBarGuideStep() const;

    // What the player did, for the steps that cannot see it themselves.
    /// Ends any active step.
    void forceStepNext();
    void forceStepDialogCloseNext();
    void forceStepIntroTalkNext();
    void reportJiuguanBetData(std::span<const int> bets);
    void reportCardInfoCurrCardIdx(int index) { m_work.cardIndex = index; }

private:
    /// What a running step remembers; none of it outlasts a login.
    struct WorkingState {
        int focusArmed = 0;  ///< how often the focus was applied since its window was last built
        int phase = 0;
        std::optional<int> savedPriority;  ///< what the raised control had before
        WindowId focusWindow = GuideStep::kNoWindow;
        int focusTag = 0;
        std::array<int, 64> bets{};
        int cardIndex = 0;
        /// The step waits, unmasked and silent, until its target can be touched.
        bool standingAside = false;
    };
    enum class Restore { Done, Again };

    void setGuideStep(int step, GuideState state);
    /// Null when the step has no row.
    const GuideStep* currentRow() const;
    /// Null also while the guide is paused, finished or not begun.
    const GuideStep* unpausedRow() const;
    /// Whether a step is active, be it holding the player or standing aside.
    bool isStepActive() const;
    static int getNextStepNo(int step);
    static bool canGoNextStep(int step);
    void goNextStep(int step);
    void checkCurrGuideStep();
    /// Whether the player can do what the running step asks: touch its target, or tap its talk.
    bool canTouchTarget(const GuideStep& row) const;
    /// Masks the step again once its target can be touched, and lets the player go while it cannot.
    void standAsideUnless(bool canTouch, const GuideStep& row);
    void checkGuideStepEffect();
    /// Whether a dialogue has the screen; the guide stands aside for it.
    static bool isStoryBeingTold();
    void cleanTempData() { m_work = {}; }

    void setModalFocusWindow(WindowId window, int tag);
    void unsetModalFocusWindow(WindowId window, int tag);
    void armFocus(const GuideStep& row);
    void callIntroWindow(int step, GuideIntroMode mode);
    static void closeIntroWindow();
    void showStep(const GuideStep& row);
    void hideStep(const GuideStep& row);
    void finishStep(const GuideStep& row);
    void finishStepIf(GuideType type, GuideState state);

    // The checkers of the step types, in guide_steps.cpp.
    void checkStep(const GuideStep& row);
    void checkMission(const GuideStep& row);
    void checkWindowOpen(const GuideStep& row);
    void checkWindowClose(const GuideStep& row);
    void checkDialogClose(const GuideStep& row);
    void checkIntroTalk(const GuideStep& row);
    void showUntil(bool done, const GuideStep& row, std::optional<WindowId> picker = {});

    // Coming back to a stored position, in guide_restore.cpp.
    void checkStepForEnterGame();
    void checkSkipStepForOldUser();
    Restore restoreStep(const GuideStep& row);
    void restoreWindowOpen(const GuideStep& row);
    Restore restoreWindowClose(const GuideStep& row);
    Restore restoreCompareList(const GuideStep& row);
    void restoreEquipCard(const GuideStep& row);
    Restore restoreIntroTalk(const GuideStep& row);
    void restoreFocusWindow(const GuideStep& row);
    /// Makes an earlier step the running one, and gives its row if it has one.
    const GuideStep* stepBack(const GuideStep& row, int steps);
    /// Goes back one step and, unless that step points at the mission's continue button or has no row, on to
    /// `steps` in all. True when it went on past the continue button.
    bool stepBackPastContinueButton(const GuideStep& row, int steps);
    /// Starts the next step if its condition holds.
    Restore skipStep(const GuideStep& row);
    void skipMissionBox(const GuideStep& row);

    bool m_enabled = false;
    bool m_interrupted = false;
    uint32_t m_pausedFrames = 0;
    WorkingState m_work;
};
