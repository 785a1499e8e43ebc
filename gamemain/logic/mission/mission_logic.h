#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "gamemain/logic/game_logic.h"
#include "gamemain/net/requests_in_flight.h"
#include "gamemain/ui/window_ids.h"

class Npc;
struct MissionProperty;

namespace qk {
struct CAnsCombatTaskStage;
struct CAnsGetTaskCurMinInfo;
struct CAnsGetTaskInfo;
struct CAnsGetTaskStageInfo;
struct CAnsGetTaskSubPosAward;
struct CAnsOpenStageBox;
struct CAnsPlayerAdvance;
struct CAnsSetUserTaskInfo;
struct CAnsTaskGetExAward;
struct CErrorAns;
struct CNoticePassChapter;
}  // namespace qk

/// The story: chapters of ten scenarios. The server hands out a scenario as a list of steps, which this
/// module plays one at a time; when the list runs empty it asks to advance.
///
///     execScenario -> jump answer -> playerDoNext -> step list -> perform ... updateCurrStep -> advance
class GameLogic_Mission : public GameLogic {
public:
    static constexpr LogicId kId = LOGIC_MISSION;

    /// The numbers are the server's. A step of any other type is never started and blocks the list.
    enum MStepType : int32_t {
        MStep_Treasure = 1,
        MStep_Combat = 2,   ///< data: the enemy
        MStep_NpcBorn = 3,  ///< data: the NPC that walks in
        MStep_Dialog = 4,   ///< data: the first line
        MStep_StartUp = 100,
        MStep_ForePlay = 101,  ///< a pause, which lasts until another step follows
        MStep_Intro = 102,     ///< hands in chapter `data` and opens the next
        MStep_Null = 103,
        MStep_IntroStartup = 104,  ///< the new player's opening
        MStep_IntroInst = 105,     ///< hands in chapter `data` and announces its instance
    };

    GameLogic_Mission();
    ~GameLogic_Mission() override;

    void onFrameTimer() override { updateCurrStep(); }
    void onEnterGameScene() override;

    /// Leads to the story from anywhere: the opening for a new player, else the scenario list.
    void resumeMission();
    /// The same for a tap on a way into the story: the opening plays on its own, while the scenario list
    /// takes the place of the page that he tapped on once it has come.
    void enterStory();
    /// Plays a scenario, once the server has agreed.
    void execScenario(int chapter, int scenario);
    /// Plays the chosen scenario, or goes on with a cancelled combat.
    void playerDoNext();
    /// Drops all steps and closes their windows. It leaves `isStepRunning` as it is.
    void clearMissionStep();
    void sendGetMissionInfoReq();
    void sendReceiveExAward(int chapter);

    /// 0 is normal, up to 4.
    int getCurDifficultModel() const { return mCurDifficultModel; }
    void setCurDifficultModel(int model) { mCurDifficultModel = model; }
    /// The position being played; the passed one is in `Hero`.
    int getExecChapterNo() const { return mExecChapterNo; }
    void setExecChapterNo(int chapter) { mExecChapterNo = chapter; }
    int getExecScenarioNo() const { return mExecScenarioNo; }
    void setExecScenarioNo(int scenario) { mExecScenarioNo = scenario; }
    /// A chapter at the current difficulty; null when the table lacks it.
    const MissionProperty* findChapter(int chapter) const;
    bool isStepRunning() const { return m_bStepRunning; }
    /// Whether the server last said that the current scenario is played through.
    bool isReachCurrStepServ() const { return m_bReachCurrStepServ; }
    /// Whether the running step is a fight, which waits for the line-up of the two sides.
    bool isFighting() const;

    // What screens and the combat module report. Each does nothing unless its step is running.
    void onAwardWindowClose();
    void onAwardTipWindowClose();
    void sendCombatReq_impl();
    void sendCombatReq_cancel();
    void onCombatActionEnd();
    void onStartupStoryWindowClose();
    void onMissionDialogEnd();
    void onMissionSubmitWindowClose();
    void onMissionAcceptWindowClose();
    void onBackgroundWindowMove(float dx, float dy);

private:
    enum class StepState { Pending, Running, Done };

    struct MStep {
        MStepType type = MStep_Null;
        int32_t data = 0;
        StepState state = StepState::Pending;
        bool dialogEndSent = false;
        uint32_t startTick = 0;
    };

    // mission_logic.cpp: requests, and the answers that bring steps.
    /// False when it cannot go out; the dispatcher has told the player why.
    template <class Request>
    [[nodiscard]] bool sendWithModel(const Asked& asked = {}) const;
    /// Whether the answer being handled was asked for the step list that stands now, not for one cleared
    /// since.
    bool isForThisStepList() const;
    int wireModel() const { return mCurDifficultModel + 1; }
    bool hasEnergyForScenario() const;
    bool sendGetCurrScenarioInfo();
    void handleGetCurrScenarioInfo(const qk::CAnsGetTaskStageInfo& answer);
    void handleGetCurrScenarioInfoError(const qk::CErrorAns& refusal);
    void sendGoNextScenario(bool openWindow);
    void handleGoNextScenario(const qk::CAnsPlayerAdvance& answer);
    void handleGoNextScenarioError(const qk::CErrorAns& refusal);
    void continueAfterStepList();
    void sendOpenTreasure();
    void handleOpenTreasure(const qk::CAnsOpenStageBox& answer);
    void handleOpenTreasureError(const qk::CErrorAns& refusal);
    void handleCombatReqAns(const qk::CAnsCombatTaskStage& answer);
    void handleCombatReqError(const qk::CErrorAns& refusal);
    void sendNotifyDialogEnd();
    void recvNotifyDialogEndErr(const qk::CErrorAns&) {}

    // mission_steps.cpp: the list. Opening a window may change it, so hold no step across such a call.
    void addMissionStep(int32_t type, int32_t data);
    MStep* runningStep(MStepType type);
    void finishStep(MStepType type);
    void clearStepLists();
    void perform();
    void startStep(MStepType type, int32_t data);
    void performStep_Combat(int32_t enemyId);
    void performStep_NpcBorn(int32_t npcId);
    void updateCurrStep();
    bool isStepOver(const MStep& step) const;
    void onStepListEmpty(bool requestData);
    void openMissionMainWindow() const;
    void createNpc(int npcId);
    void cleanNpc();

    // mission_story.cpp: dialogues and the introductions of chapters.
    void performStep_Intro(int32_t chapter);
    void performStep_IntroStartup();
    void performStep_IntroInst(int32_t chapter);
    void openMissionDialogWindow(int32_t lineId);
    void introduceChapter(int chapter);
    void announceExtraAward(int chapter);
    void handlePassChapter(const qk::CNoticePassChapter& notice);

    // mission_progress.cpp: where the player stands.
    void recvMissionInfoAns(const qk::CAnsGetTaskInfo& answer);
    void storeProgress(const qk::CAnsGetTaskInfo& answer) const;
    void handleGetMissionInfoError(const qk::CErrorAns& refusal);
    void sendGetMinMissionInfoReq();
    void recvMinMissionInfoAns(const qk::CAnsGetTaskCurMinInfo& answer);
    void sendJumpToMissionPos(int chapter, int scenario);
    void recvJumpToMissionPos(const qk::CAnsSetUserTaskInfo& answer);
    void recvReceiveExAward(const qk::CAnsTaskGetExAward& answer);
    void recvScenarioAward(const qk::CAnsGetTaskSubPosAward&) {}
    void handleScenarioAwardError(const qk::CErrorAns&) {}

    std::deque<MStep> mCurrSteps;
    std::deque<MStep> mSavedSteps;  ///< from a cancelled combat on, until the player continues
    std::unique_ptr<Npc> mNpc;

    int mCurDifficultModel = 0;
    int mExecChapterNo = 1;
    int mExecScenarioNo = 1;
    int mDialogMissionChapNo = 0;  ///< the chapter just passed
    /// The scenario picked last whose steps were started, as chapter * 100 + scenario.
    int m_startedPick = 0;
    /// Counts the step lists: each clearing begins a new one. The steps and advances are asked with it, so
    /// that an answer asked for a list cleared since (a scenario picked before the last pick) adds nothing.
    int m_stepListNo = 0;

    bool m_bStepRunning = false;
    bool m_bAutoRunStepList = false;  ///< a step's end starts the next
    bool m_bReachCurrStepServ = false;
    bool m_bAdvanceBlocked = false;
    // What the next answer with steps is to do.
    bool m_bPassInfoOnly = false;   ///< take only the position, and ignore a refusal
    bool m_bPerformDirect = false;  ///< start the steps
    bool m_bOpenWindow = false;     ///< else show the scenario list
    /// The pages that were open when the player asked for his place in the story: one that opened since is
    /// where he went instead, as the guide or a way out may take him.
    std::vector<WindowId> m_pagesWhenAsked;
};
