/*
 * Lists the seats of the chosen tab and lets the player take, rob or give up one. Opening asks the
 * hero logic for the seat table, and fill marks the chosen tab and rebuilds the list from whatever
 * table the logic holds. m_tab is the window's one piece of state: it selects the tab face, the
 * range of seats and the explanation. Row buttons send requests and change nothing here
 * themselves.
 */
#include "gamemain/windows/arena/seat_window.h"

#include <algorithm>
#include <array>

#include "gamemain/data/hero.h"
#include "gamemain/data/l10n.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/row_list.h"
#include "gamemain/ui/window_manager.h"

namespace {

enum Tag {
    kList = 1000,
    kFirstTab = 9001,
    kFirstTabFace = 90010,  ///< Ten further for each tab; the next tag is the chosen face.
    kEmptyRow = 10000,
    kTakeEmpty = 100001,
    kOccupiedRow = 20000,
    kMan = 2000011,
    kWoman = 2000012,
    kName = 200002,
    kLevel = 200003,
    kYield = 200004,
    kRob = 200005,
    kGiveUp = 200006,
    kTimeLeft = 200007,
    kExplanationRow = 30000,
    kExplanation = 300001,
};

// kTabStarts has one entry more than there are tabs, so that the entry after a tab's start is
// always its end: tab 1 covers seats 10 to 19.
constexpr int kTabs = 4;
/// The first seat of each tab, and the end of the last.
constexpr std::array<int, kTabs + 1> kTabStarts{0, 10, 20, 50, 100};

constexpr TextId kYieldSoFar{520};
constexpr std::array<TextId, kTabs> kExplanations{TextId{521}, TextId{522}, TextId{523}, TextId{524}};
constexpr TextId kHoursLeft{525};
constexpr TextId kMinutesLeft{526};

constexpr int kMinute = 60;
constexpr int kHour = 3600;
// As shares of a row's height.
constexpr float kSeatOverlap = 0.2f;
constexpr float kExplanationGap = 0.25f;

LocalizedText timeLeftText(int seconds) {
    // Whole units, rounded down: 3599 seconds give 59 minutes, 3600 give 1 hour, 7199 still 1
    // hour, and 59 give 0 minutes.
    return seconds < kHour ? localized(kMinutesLeft, seconds / kMinute)
                           : localized(kHoursLeft, seconds / kHour);
}

}  // namespace

TapSound GWindowSeat_EventListener::btnTabCallback(int tab) {
    // Set before the update, because the refill reads m_tab. Values come from onLoad and lie
    // between 0 and 3, which keeps the lookups in kTabStarts within bounds.
    window().m_tab = tab;
    window().update();
    return TapSound::None;
}

void GWindowSeat_EventListener::btnRobCallback(int seat) {
    logic<GameLogic_Hero>().sendSeatRobReq(seat);
}

TapSound GWindowSeat_EventListener::btnGiveUpCallback() {
    // Yield here means giving the seat up, whereas kYield and currentYield are what the seat has
    // earned.
    logic<GameLogic_Hero>().sendSeatYieldReq();
    return TapSound::None;
}

GWindowSeat::GWindowSeat() : Screen({.name = "GWindowSeat", .layout = "dongfu.layout.xml"}) {}

void GWindowSeat::onLoad() {
    for (int tab = 0; tab < kTabs; ++tab) onTap(kFirstTab + tab, &Listener::btnTabCallback, tab);
    for (const int row : {kOccupiedRow, kEmptyRow, kExplanationRow}) detachTemplate(row);
}

bool GWindowSeat::open(int argument, GameScene* scene) {
    logic<GameLogic_Hero>().sendSeatTableReq();
    return Screen::open(argument, scene);
}

void GWindowSeat::fill() {
    for (int tab = 0; tab < kTabs; ++tab) {
        // Tab 2 has the plain face 90030 and the chosen face 90031.
        const int face = kFirstTabFace + 10 * tab;
        showOnly(tab == m_tab ? face + 1 : face, {face, face + 1});
    }
    updateSeatList();
}

void GWindowSeat::updateSeatList() {
    const GameLogic_Hero& seats = logic<GameLogic_Hero>();
    const int first = kTabStarts[m_tab];
    // The table may be shorter than the tab. With 15 seats, tab 1 shows 10 to 14; tab 2 gets an
    // end of 15 below its start of 20, so the loop does not run and the explanation stands alone.
    const int end = std::min(kTabStarts[m_tab + 1], seats.getSeatTableSize());
    logInfo("seat list %d to %d", first, end);

    RowList list(scrollView(kList).setVertical());
    for (int index = end - 1; index >= first; --index) {
        const SeatItem& seat = *seats.getSeatItemByIdx(index);
        const NodeHandle row = list.addRow(node(seat.uid != 0 ? kOccupiedRow : kEmptyRow), 0.0f);
        // Negative space makes neighbouring rows overlap by a fifth of their height, 20 for a row
        // 100 high.
        list.addSpace(-kSeatOverlap * row.size().height);
        // A uid of 0 marks an empty seat. Taking it sends the same request as robbing, with the
        // seat's index in the whole table, not in the tab.
        if (seat.uid != 0)
            fillOccupiedRow(row, seat, index);
        else
            onClick(row.button(kTakeEmpty), &Listener::btnRobCallback, index);
    }
    const NodeHandle explanation = node(kExplanationRow);
    list.addRow(explanation, kExplanationGap * explanation.size().height)
        .label(kExplanation)
        .setText(localized(kExplanations[m_tab]));
    list.showTop();
}

void GWindowSeat::fillOccupiedRow(const NodeHandle& row, const SeatItem& seat, int index) {
    row.showOnly(seat.sex == 0 ? kMan : kWoman, {kMan, kWoman});
    row.label(kName).setText(seat.nick);
    row.label(kLevel).setText(formatText("Lv %d", seat.level));

    // The player's own seat offers giving up and shows earnings and time left; another's seat
    // offers robbing and hides both.
    const bool isOwn = seat.uid == hero().getUID();
    row.showOnly(isOwn ? kGiveUp : kRob, {kGiveUp, kRob});
    for (const int tag : {kYield, kTimeLeft}) row.node(tag).setVisible(isOwn);
    if (isOwn) {
        onClick(row.button(kGiveUp), &Listener::btnGiveUpCallback);
        row.label(kYield).setText(localized(kYieldSoFar, seat.currentYield));
        row.label(kTimeLeft).setText(timeLeftText(seat.remainTime));
    } else {
        onClick(row.button(kRob), &Listener::btnRobCallback, index);
    }
}
