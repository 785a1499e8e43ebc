/*
 * Fills the two result sheets of a tavern draw and answers the one button of the popups. A notice
 * only closes itself, while a result sheet also opens the tavern again, with `TAVERN_RESULT_SEEN`
 * as its mode.
 */
#include "gamemain/windows/lottery/jiuguan_popups.h"

#include "gamemain/data/event_tables.h"
#include "gamemain/data/format.h"
#include "gamemain/logic/lottery/lottery_records.h"
#include "gamemain/ui/window_manager.h"

void TavernNoticeListener::btnOkCallback() {
    window().close();
}

void TavernResultListener::btnOkCallback() {
    window().close();
    windows().openWindow(PWN_JIUGUAN, TAVERN_RESULT_SEEN);
}

void GWindowJiuguanLottSucc::fill() {
    enum Tag { kFirstPlace = 1010, kFirstSoul = 1020, kSoulCount = 1023, kSilverBack = 1031 };
    constexpr int kPlacesShown = 5, kSoulKinds = 3;

    const TavernWin& win = getUserData();
    for (int index = 0; index < kPlacesShown; ++index) {
        // The list may be shorter than the five pictures: with two ids, indexes 2 to 4 give null
        // and those pictures are hidden.
        const JiuguanBetData* row =
            index < std::ssize(win.placeIds) ? JiuguanBetTable::instance().get(win.placeIds[index]) : nullptr;
        const SpriteHandle place = sprite(kFirstPlace + index).setVisible(row != nullptr);
        if (row) place.setPicture(formatText("%sjiuguan/ld%02d.png", WindowManager::getImagePath(), row->id));
    }
    // One soul at most is visible; a kind outside 0 to 2 hides all three.
    for (int kind = 0; kind < kSoulKinds; ++kind) node(kFirstSoul + kind).setVisible(kind == win.soulKind);
    label(kSoulCount).setText(formatText("x%d", win.soulCount));
    label(kSilverBack).setNumber(win.silverBack);
}

void GWindowJiuguanLottLose::fill() {
    constexpr int kSilverBack = 1011;
    label(kSilverBack).setNumber(getUserData());
}
