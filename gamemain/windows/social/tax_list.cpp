/*
 * Runs an owner's page with the main tax, the day's worships and a row for each slave, which has
 * either a teach button or a countdown to the next lesson. A fill rebuilds the rows and collects
 * the labels of the running countdowns in `m_countdowns`. The frame hook rewrites those labels
 * when the second changes, and once one of them reaches zero it asks for an update so that the row
 * can get its button back.
 */
#include "gamemain/windows/social/tax_list.h"

#include "engine/platform/clock.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/social/social_pieces.h"

namespace {

enum Tag {
    kList = 10020,
    kMainTax = 10021,
    kWorship = 10022,
    kRow = 100200,
    kProfile = 1002000,
    kTeach = 1002004,
    kWaitCaption = 1002005,
    kCountdown = 1002006,
    kTapArea = 1002009,
    kMainTaxDue = 1002100,
    kMainTaxTaken = 1002101,
    kWorshipCount = 1002200,
    kRunningCountdown = 1000,
};
constexpr int kFirstLevel = 5;

}  // namespace

// The guide moves on even when there is nothing to request, so a player in the guide is not held
// up at this button.
void GWTax_EventListener::mainCollectCallback() {
    if (social().getMainNextCollectTime() > 0) social().sendTaxationInfo();
    logic<GameLogic_Guide>().forceStepNext();
}

// With 3 of 5 worships done the request goes out; at 5 of 5 the worship window opens in its
// used-up form instead.
void GWTax_EventListener::goldCollectCallback() {
    if (social().getCurWorshipTimes() < social().getCurDayWorShipTimes())
        social().sendWorshipGetData(true, false);
    else
        windows().openWindow(PWN_WORSHIP, WORSHIP_USED_UP);
}

// Serves both the row's tap area and its teach button. The tap area also works during the
// countdown, where `offerLesson` answers with the tip.
void GWTax_EventListener::slaveItemCallback(uint64_t slaveUid) {
    offerLesson(slaveUid);
}

TapSound GWTax_EventListener::getAllTaxCallback() {
    social().sendOneKeyGetAllTaxReq();
    return collectSound();
}

void GWTax_EventListener::btnBackCallback() {
    window().close();
}

GWindowTax::GWindowTax() : Screen({.name = "GWindowTax", .layout = "tax.layout.xml"}) {}

bool GWindowTax::open(GameScene* scene) {
    return passesLevelGate(kFirstLevel) && Screen::open(scene);
}

void GWindowTax::onLoad() {
    scrollView(kList).setVertical();
    detachTemplate(kRow);
    onTap(kMainTax, &Listener::mainCollectCallback);
    onTap(kWorship, &Listener::goldCollectCallback);
}

void GWindowTax::fill() {
    showMainTax();
    // The labels kept from the previous fill belong to its rows. They must go before new ones are
    // added, or the frame hook would go on writing to them.
    m_countdowns.clear();
    RowList list(scrollView(kList));
    int index = 0;
    for (const SlaveUnit& slave : mySlaves()) fillRow(list.addRow(node(kRow)), slave, index++);
    showNearTop(list, scrollView(kList));
}

void GWindowTax::showMainTax() {
    const int64_t now = engine::wallTime();
    const int mainTax = social().getMainNextCollectTime();
    logInfo("----ct(%d)------nextCollectTime(%d)------------", now, mainTax);
    showOnly(mainTax > 0 ? kMainTaxDue : kMainTaxTaken, {kMainTaxDue, kMainTaxTaken});

    logInfo("NextWorshipTime(%d)", social().getNextWorshipTime());
    logInfo("ct(%d)", now);
    // Once the next worship time has come, the data is requested again and the count label is left
    // untouched in this pass.
    if (now >= social().getNextWorshipTime()) return social().sendWorshipGetData(false, true);
    logInfo("curTime(%d),totalTime(%d)", social().getCurWorshipTimes(), social().getCurDayWorShipTimes());
    label(kWorshipCount).setText(worshipCountText());
}

// A row keeps one of two sets of nodes: the teach button, or the caption with the countdown. The
// other set is removed from this row, not from the template, so the next fill can choose anew.
void GWindowTax::fillRow(const NodeHandle& row, const SlaveUnit& slave, int index) {
    logTrace("-------time = %d------", slave.nextTaxTime);
    showProfileRow(row, kProfile, slave, "Lv");
    onClick(row.node(kTapArea), &Listener::slaveItemCallback, slave.uid);
    if (secondsUntil(slave.teachReadyTime) > 0) {
        row.node(kTeach).remove();
        // Found by its layout tag first, then retagged. The handle is stored along with the end
        // time, so the frame hook needs no search.
        const LabelHandle countdown = row.label(kCountdown).setTag(kRunningCountdown);
        m_countdowns.push_back({countdown.setText(timeLeftText(slave.teachReadyTime)), slave.teachReadyTime});
    } else {
        for (const int tag : {kWaitCaption, kCountdown}) row.node(tag).remove();
        onTap(row.node(kTeach), &Listener::slaveItemCallback, slave.uid).setTag(teachButtonTag(index));
        logInfo("tax list . btn tag : %d", teachButtonTag(index));
    }
}

void GWindowTax::onBeforeFrame() {
    if (!m_second.changed()) return;
    // The result is only noted during the loop. Updating inside it could refill the page and clear
    // the vector that is being walked.
    bool anyOver = false;
    for (const Countdown& countdown : m_countdowns) {
        countdown.label.setText(timeLeftText(countdown.end));
        anyOver = anyOver || secondsUntil(countdown.end) == 0;
    }
    if (!anyOver) return;
    logInfo(".. tax reset scrview");
    update();
}
