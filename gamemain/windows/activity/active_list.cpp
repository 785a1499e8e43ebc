/*
 * Builds a scrolling list with a row for each activity and keeps the time left on the timed ones
 * current. Each fill walks the logic module's table, adds the rows and notes the status labels
 * that hold a countdown; the frame callback then rewrites just those labels. Texts are chosen by
 * the activity's id together with its status, and a claim goes straight to the logic module.
 */
#include "gamemain/windows/activity/active_list.h"

#include "gamemain/data/l10n.h"
#include "gamemain/logic/activity/active_logic.h"
#include "gamemain/ui/row_list.h"
#include "gamemain/ui/tap_area.h"
#include "gamemain/ui/window_manager.h"

namespace {

enum Tag {
    kList = 10020,
    kRow = 100200,
    kEvenGround = 1002000,
    kTitle = 1002001,
    kIntroduction = 1002002,
    kClaim = 1002003,
    kTimedMark = 1002004,
    kStatus = 1002005,
    kDescription = 1002006,
    kTapArea = 1002009,
    kOddGround = 1002011,
};

constexpr engine::Size kFirstContentSize{720, 2000};

/// The activities that have texts of their own.
enum ListedId {
    kTimedGift = 1,
    kFirstDaily = 1001,
    kTimedBonus = 2001,
    kTimedTally = 2002,
    kSecondDaily = 3001,
    kFirstGoal = 4001,
    kSecondGoal = 4002,
    kPrizeGoal = 4003,
    kTally = 5001,
};

constexpr TextId kRunning{351}, kWaiting{352}, kClaimed{353}, kOver{354}, kEndsIn{355}, kPrizeWaiting{357};
constexpr TextId kGiftWaiting{360}, kGiftBegun{361}, kDailyWaiting{362}, kDailyBegun{363}, kBonusRunning{364};
constexpr TextId kTimedCount{365}, kGoalProgress{366}, kPrize{367}, kCount{368}, kPrizeProgress{369};

// These activities bear the timed mark, and while running they show a countdown in place of the
// plain running text.
bool isTimed(const ActiveUnit& unit) {
    return unit.activeId == kTimedGift || unit.activeId == kTimedBonus || unit.activeId == kTimedTally;
}

// With 3725 seconds left the numbers are 1, 2 and 5. Hours aren't split into days, so 90000
// seconds give 25 hours.
std::string endsInText(int64_t endTime) {
    const int64_t left = secondsUntil(endTime);
    return localized(kEndsIn, "\n", left / 3600, left % 3600 / 60, left % 60);
}

std::string statusText(const ActiveUnit& unit) {
    switch (unit.status) {
    case ActiveUnit::kRunning: return isTimed(unit) ? endsInText(unit.endTime) : localized(kRunning).substr();
    case ActiveUnit::kWaiting: return localized(unit.activeId == kPrizeGoal ? kPrizeWaiting : kWaiting);
    case ActiveUnit::kClaimed: return localized(kClaimed);
    case ActiveUnit::kOver: return localized(kOver);
    // A claimable activity ends here too: its row shows the claim button and hides the status.
    default: return {};
    }
}

// Where only waiting is tested, every other status gets the second text, so a gift that is claimed
// or over keeps the one for a gift that has begun.
std::string descriptionText(const ActiveUnit& unit) {
    const bool waiting = unit.status == ActiveUnit::kWaiting;
    switch (unit.activeId) {
    case kTimedGift: return localized(waiting ? kGiftWaiting : kGiftBegun);
    case kFirstDaily:
    case kSecondDaily: return localized(waiting ? kDailyWaiting : kDailyBegun);
    case kTimedBonus: return unit.status == ActiveUnit::kRunning ? localized(kBonusRunning) : LocalizedText();
    case kTimedTally: return localized(kTimedCount, unit.haveDone);
    case kFirstGoal:
    case kSecondGoal: return localized(kGoalProgress, unit.haveDone, unit.target);
    case kPrizeGoal:
        return waiting ? localized(kPrize, unit.award)
                       : localized(kPrizeProgress, unit.haveDone, unit.target);
    case kTally: return localized(kCount, unit.haveDone);
    // An activity without a text of its own repeats its status, which is empty while it is
    // claimable.
    default: return statusText(unit);
    }
}

}  // namespace

void GWActiveList_EventListener::btnGetAwardCallback(int activeId, int activeType) {
    logic<GameLogic_Active>().sendGetAwardReq(activeId, activeType);
}

GWActive::GWActive() : Screen({.name = "GWActive", .layout = "active.layout.xml"}) {}

void GWActive::onLoad() {
    // Taken out of the layout, the row serves only as the pattern from which addSVActiveRow makes
    // the visible ones.
    detachTemplate(kRow);
    scrollView(kList).setScrolledSize(kFirstContentSize).setVertical();
}

bool GWActive::open(GameScene* scene) {
    Screen::open(scene);
    windows().openWindow(PWN_HERO_BAR);
    return true;
}

void GWActive::resetScrollView() {
    const auto& module = logic<GameLogic_Active>();
    RowList list(scrollView(kList));
    // The labels of the previous rows must be forgotten before new ones are noted, or
    // onBeforeFrame would go on writing to them.
    m_countdowns.clear();
    for (size_t i = 0; i < module.getActiveTableCount(); ++i)
        addSVActiveRow(list, *module.getActiveUnitByIdx(i));
    list.showTop();
}

void GWActive::addSVActiveRow(RowList& list, const ActiveUnit& unit) {
    const NodeHandle row = list.addRow(node(kRow));
    // The ground follows the id, not the position in the list: neighbours 1001 and 2001 both get
    // the odd one, while 2002 gets the even one.
    row.showOnly(unit.activeId % 2 != 0 ? kOddGround : kEvenGround, {kOddGround, kEvenGround});
    row.label(kTitle).setText(unit.title);
    row.label(kIntroduction).setText(unit.introduce);
    row.label(kDescription).setText(descriptionText(unit));
    row.node(kTimedMark).setVisible(isTimed(unit));

    // Claim button and status exclude each other. The callback below is bound on every row, but
    // the button is shown only for a claimable activity.
    row.showOnly(unit.status == ActiveUnit::kClaimable ? kClaim : kStatus, {kClaim, kStatus});
    onTap(row.button(kClaim), &Listener::btnGetAwardCallback, unit.activeId, unit.activeType);
    const LabelHandle status = row.label(kStatus).setText(statusText(unit));
    if (isTimed(unit) && unit.status == ActiveUnit::kRunning) m_countdowns.push_back({status, unit.endTime});

    // The area doesn't swallow touches, so one that begins on a row stays available to others,
    // such as the scrolling list.
    onClick(replaceByTapArea(row.node(kTapArea)).asLayer().setSwallowsTouches(false),
            &Listener::activeItemCallback);
}

// The text counts whole seconds, so it is rewritten when the second changes and not at each frame.
// Only the text moves on here; a row's status and button wait for the next fill.
void GWActive::onBeforeFrame() {
    if (!m_second.changed()) return;
    for (const Countdown& countdown : m_countdowns) countdown.text.setText(endsInText(countdown.endTime));
}
