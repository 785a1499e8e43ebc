/*
 * Runs the box in which a chapter is accepted or handed in. The mode given to `open` is kept in
 * `m_accepts`, and `fill` uses it to choose the button, decoration and award to show. Either
 * button closes the box and then reports to the mission logic, through a separate call for each
 * case.
 */
#include "gamemain/windows/mission/mission_box.h"

#include "gamemain/data/mission_tables.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/logic/mission/mission_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/windows/mission/chapter_award.h"

namespace {

enum Tag {
    kAccept = 100,
    kSubmit = 101,
    kAcceptDecoration = 102,
    kSubmitDecoration = 103,
    kName = 104,
    kDescription = 105,
    kAwardIcon = 107,
    kAwardText = 108,
    kExpTitle = 10600,
    kMoneyTitle = 10601,
    kExp = 10602,
    kMoney = 10603,
};

}  // namespace

void GWMissionSubmit_EventListener::btnAcceptCallback() {
    window().close();
    logic<GameLogic_Mission>().onMissionAcceptWindowClose();
}

void GWMissionSubmit_EventListener::btnSubmitCallback() {
    window().close();
    logic<GameLogic_Mission>().onMissionSubmitWindowClose();
}

void GWindowMissionSubmit::onLoad() {
    onTap(kAccept, &Listener::btnAcceptCallback);
    onTap(kSubmit, &Listener::btnSubmitCallback);
}

bool GWindowMissionSubmit::open(int mode, GameScene* scene) {
    // Any mode other than `MISSION_BOX_ACCEPT` means handing in.
    m_accepts = mode == MISSION_BOX_ACCEPT;
    logInfo(".. GWindowMissionSubmit open isaccept:%d", m_accepts);
    return open(scene);
}

bool GWindowMissionSubmit::open(GameScene* scene) {
    // Set again at each opening, because the box is modal only outside guide steps.
    setModalState(!logic<GameLogic_Guide>().isOnGuideStep());
    return Screen::open(scene);
}

void GWindowMissionSubmit::fill() {
    // The two groups are opposites, so one button is visible at a time. This happens before the
    // chapter is looked up and holds even if none is found.
    for (const int tag : {kAccept, kAcceptDecoration, kAwardIcon}) node(tag).setVisible(m_accepts);
    for (const int tag : {kSubmit, kSubmitDecoration}) node(tag).setVisible(!m_accepts);

    logInfo("--------- GWindowMissionSubmit::updateWindowContent(mid = %d)--------", getUserData());
    const MissionProperty* chapter = logic<GameLogic_Mission>().findChapter(getUserData());
    if (!chapter) return;
    label(kName).setText(chapter->name);
    label(kDescription).setText(chapter->description);
    showAmount(kExpTitle, kExp, chapter->chapterExp);
    showAmount(kMoneyTitle, kMoney, chapter->chapterMoney);
    if (m_accepts) showAward(*chapter);
}

// An amount of 0 hides both title and value; a negative one would still be shown.
void GWindowMissionSubmit::showAmount(int titleTag, int valueTag, int amount) const {
    node(titleTag).setVisible(amount != 0);
    label(valueTag).setNumber(amount).setVisible(amount != 0);
}

void GWindowMissionSubmit::showAward(const MissionProperty& chapter) const {
    // `ChapterAward::of` ignores the count, so an item with a count of 0 is passed over here: with
    // 50 experience beside it, the award is the 50.
    const auto award =
        chapter.awardItemCount != 0 ? ChapterAward::of(chapter) : ChapterAward::amountOf(chapter);
    if (!award) return;
    label(kAwardText).setText(award->text());
    award->showIcon(sprite(kAwardIcon));
}
