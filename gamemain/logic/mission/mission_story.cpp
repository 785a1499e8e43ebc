// The dialogues of GameLogic_Mission, and the three steps that lead through several windows:
//
//     Intro         hand in the chapter -> the next one's dialogue -> accept it
//     IntroStartup  the opening story   -> the chapter's dialogue  -> accept it
//     IntroInst     hand in the chapter -> the notice of its extra award

#include "gamemain/data/hero.h"
#include "gamemain/data/instance_table.h"
#include "gamemain/data/item_ids.h"
#include "gamemain/data/mission_tables.h"
#include "gamemain/data/saturate.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/logic/mission/mission_logic.h"
#include "gamemain/logic/mission/mission_records.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/animation/character.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/mission.h"

namespace {

// Passing a chapter beyond this one adds no Intro step.
constexpr int kLastChapter = 150;

void openMissionBox(int chapter, MissionBoxMode mode) {
    windows().openWindowWith<PWN_MISSION_SUBMIT>(chapter, mode);
    // A level-up that the chapter's last fight brought stays in front, since handing in closes it.
    if (windows().isOpenWindow(PWN_LEVELUP_BOX)) windows().openWindow(PWN_LEVELUP_BOX);
}

}  // namespace

// Carries on where `onStepListEmpty` held back the advance after a chapter's last scenario. For a
// replay, say chapter 3 while the player stands in chapter 5, only `mDialogMissionChapNo` changes.
void GameLogic_Mission::handlePassChapter(const qk::CNoticePassChapter& notice) {
    mDialogMissionChapNo = mExecChapterNo;
    logInfo(".. handlePassChapter result : mDialogMissionChapNo = %d", mDialogMissionChapNo);
    const bool wasReplayed = mDialogMissionChapNo < hero().getMissionPassChapterNo();
    if (wasReplayed) return;

    if (mDialogMissionChapNo <= kLastChapter) {
        addMissionStep(MStep_Intro, mDialogMissionChapNo);
        if (!notice.m_Awards.empty())
            logInfo("chapter award type : %d id: %d", notice.m_Awards[0].m_Type, notice.m_Awards[0].m_ItemID);
        // Starts the Intro if the list was empty. Behind a running step it stays pending until
        // `updateCurrStep` gets to it.
        perform();
    } else if (mCurDifficultModel >= MissionTable::kDifficulties) {
        --mCurDifficultModel;
    } else {
        clearMissionStep();
    }
}

// The step stays running through all its windows. Each one's close or end handler opens the next,
// and `onMissionAcceptWindowClose` marks it done.
void GameLogic_Mission::performStep_Intro(int32_t chapter) {
    logInfo("----------performStep_Intro(currMissionId = %d)----------", chapter);
    openMissionBox(chapter, MISSION_BOX_SUBMIT);
}

void GameLogic_Mission::performStep_IntroInst(int32_t chapter) {
    logInfo(".. performStep_IntroInst chapno:%d", chapter);
    // The same box as for an Intro; on its close the type of the running step decides what
    // follows.
    openMissionBox(chapter, MISSION_BOX_SUBMIT);
}

void GameLogic_Mission::performStep_IntroStartup() {
    if (findChapter(hero().getMissionPassChapterNo()))
        windows().openWindow(PWN_STARTUP_STORY);
    else
        finishStep(MStep_IntroStartup);
}

void GameLogic_Mission::onStartupStoryWindowClose() {
    if (!runningStep(MStep_IntroStartup)) return;
    if (const MissionProperty* chapter = findChapter(hero().getMissionPassChapterNo()))
        openMissionDialogWindow(chapter->dialogId);
    else
        finishStep(MStep_IntroStartup);
}

// Only the head can be running, so at most one branch applies, and with neither step running the
// close has no effect.
void GameLogic_Mission::onMissionSubmitWindowClose() {
    logInfo(".. onMissionSubmitWindowClose step cnt:%d", mCurrSteps.size());
    for (size_t i = 0; i < mCurrSteps.size(); ++i) {
        logInfo(".. onMissionSubmitWindowClose mCurrSteps[%d].type = %d,state = %d,data = %d ", i,
                mCurrSteps[i].type, mCurrSteps[i].state, mCurrSteps[i].data);
    }
    if (const MStep* intro = runningStep(MStep_Intro))
        introduceChapter(saturate(int64_t{intro->data} + 1));
    else if (const MStep* instanceIntro = runningStep(MStep_IntroInst))
        announceExtraAward(instanceIntro->data);
}

void GameLogic_Mission::introduceChapter(int chapter) {
    logInfo(".. ------------------onMissionSubmitWindowClose nextMId = %d-------------------", chapter);
    const MissionProperty* row = findChapter(chapter);
    // No dialogue can follow, so the step ends instead of waiting for one.
    if (!row) return finishStep(MStep_Intro);

    // Moves the player to the new chapter's first scenario before the server is asked; after
    // chapter 3 that is 4/1. `onMissionAcceptWindowClose` reads this position to open the right
    // list.
    hero().setMissionPassInfo(hero().getMissionMapNo(), chapter, 1, 1, row->backgroundId);
    // The next answer with steps is then taken for its position only.
    m_bPassInfoOnly = true;
    openMissionDialogWindow(row->dialogId);
}

void GameLogic_Mission::announceExtraAward(int chapter) {
    logInfo(".. performStep_IntroInst onMissionSubmitWindowClose chapno:%d", chapter);
    // Finished before the notice opens, so the list does not wait for the notice, and a chapter
    // without an award ends its step too.
    finishStep(MStep_IntroInst);
    const MissionProperty* row = findChapter(chapter);
    if (!row || row->awardItemId == item::kNone) return;
    windows().openWindowWith<PWN_MISSION_EXTRA_AWARD>(
        {row->awardItemId, row->awardItemCount, InstanceTable::instance().findOpenInstByChapNo(chapter)});
}

// Serves the Dialog, Intro and IntroStartup steps alike; `onMissionDialogEnd` tells them apart by
// the running step. It clears away the windows that would cover the lines and hides the figure
// without destroying it.
void GameLogic_Mission::openMissionDialogWindow(int32_t lineId) {
    for (const WindowId id : {PWN_MAIN_BOTTOM, PWN_MAIN_BBS, PWN_MAIN_MISSION_INFO, PWN_MISSION_DO_NEXT,
                              PWN_COMBAT_WIN, PWN_COMBAT_LOSE, PWN_LEVELUP_BOX, PWN_HERO_BAR})
        windows().closeWindow(id);
    windows().openWindow(PWN_MAIN_BACK);
    if (mNpc) mNpc->setVisible(false);
    windows().openWindowWith<PWN_MISSION_DIALOG>(lineId);
}

void GameLogic_Mission::onMissionDialogEnd() {
    if (mCurrSteps.empty()) return;
    if (const MStep* dialog = runningStep(MStep_Dialog)) {
        // Read before the windows open, since opening them may change the list and leave `dialog`
        // dangling.
        const bool serverKnows = dialog->dialogEndSent;
        finishStep(MStep_Dialog);
        openMissionMainWindow();
        if (!serverKnows) sendNotifyDialogEnd();
    } else if (runningStep(MStep_Intro)) {
        // `handlePassChapter` stored the chapter just passed, so after 3 the box offers 4.
        openMissionBox(mDialogMissionChapNo + 1, MISSION_BOX_ACCEPT);
    } else if (runningStep(MStep_IntroStartup)) {
        openMissionBox(hero().getMissionPassChapterNo(), MISSION_BOX_ACCEPT);
    }
    // Runs after any of the three cases, and also when none of them matched, but not with an empty
    // list.
    logic<GameLogic_Guide>().forceStepDialogCloseNext();
}

void GameLogic_Mission::onMissionAcceptWindowClose() {
    logInfo(".. onMissionAcceptWindowClose step cnt:%d", mCurrSteps.size());
    // Has to be read now: once the head is done, `runningStep` no longer finds it.
    const bool followsChapter = runningStep(MStep_Intro) != nullptr;
    if (!followsChapter && !runningStep(MStep_IntroStartup)) return;

    // Steps that follow wait for the player instead of starting by themselves.
    m_bAutoRunStepList = false;
    mCurrSteps.front().state = StepState::Done;
    windows().openWindow(PWN_MISSION_SCENARIO_LIST, hero().getMissionPassChapterNo());
    // `updateCurrStep` sends no advance when an Intro ends, so it goes out here.
    if (followsChapter) sendGoNextScenario(true);
}
