/*
 * Shows a collecting event as a scrolling list whose rows each trade up to three kinds of items
 * for an award. Loading takes the templates out of the layout, and each fill writes the event's
 * texts and builds the rows from those templates. A tap on a row's button only sends the request.
 * The frame callback keeps the time left current and, once the end has passed, asks for the event
 * again.
 */
#include "gamemain/windows/activity/exchange.h"

#include <fmt/core.h>

#include "engine/platform/clock.h"
#include "gamemain/data/item_table.h"
#include "gamemain/logic/activity/all_active_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/row_list.h"
#include "gamemain/ui/timing.h"
#include "gamemain/windows/activity/activity_parts.h"
#include "gamemain/windows/common/award_cell.h"

namespace {

enum Tag {
    kUpperTitleRow = 300,
    kLowerTitleRow = 400,
    kList = 500,
    kTitle = 2001,
    kTimeLeft = 3002,
    kDescription = 3003,
    kRow = 5001,
    kCondition = 5002,
    kAward = 5003,
    kPlacesForOne = 5006,  ///< counts down for two and three conditions
    kExchange = 20004,
    kConditionIcon = 50021,
    kStockBadge = 50022,
    kConditionName = 50023,
    kPrice = 50024,
    kAwardIcon = 50031,
    kAwardName = 50032,
    kAwardCount = 50033,
    kTimesLeft = 500118,
    kStock = 500221,
};

constexpr int kMostConditions = 3;
constexpr float kRowGap = 0.01f;  ///< in heights of a row
/// An event that has ended is asked for again only after this long.
constexpr int64_t kRecheckSeconds = 24 * 60 * 60;

// One condition gives 5006, two give 5005 and three give 5004.
constexpr int placesTag(int conditions) {
    return kPlacesForOne + 1 - conditions;
}

bool isCurrency(int itemId) {
    return itemId == item::kExperience || itemId == item::kMoney || itemId == item::kIngots;
}

// Both forms are filled in and one is shown. With 3 of 5 items in hand the stock reads 3/5; a
// currency shows only its price, *5.
void showCondition(const NodeHandle& frame, const sExchangeUnit& condition) {
    showItemIcon(frame.node(kConditionIcon), condition.itemId);
    frame.label(kConditionName).setText(itemTable().getItemName(condition.itemId));
    frame.label(kPrice).setText(fmt::format("*{}", condition.needed));
    frame.label(kStock).setText(fmt::format("{}/{}", condition.current, condition.needed));
    frame.showOnly(isCurrency(condition.itemId) ? kPrice : kStockBadge, {kPrice, kStockBadge});
}

void showAward(const NodeHandle& frame, const sItemData& award) {
    showItemIcon(frame.node(kAwardIcon), award.itemId);
    frame.label(kAwardName).setText(itemTable().getItemName(award.itemId));
    frame.label(kAwardCount).setText(fmt::format("*{}", award.count));
}

/// Those that fit a row, from the top of the list: the last comes first.
std::vector<sExchangeItem> shownEntries() {
    std::vector<sExchangeItem> shown;
    for (const sExchangeItem& entry : activities().getExchangeData().entries) {
        logInfo("---------setExchangeUnit(id = %d,count = %d,size = %d)---------", entry.award.itemId,
                entry.award.count, entry.conditions.size());
        // There are templates for at most three conditions, so a longer entry has no places to be
        // laid out on and is left out.
        if (std::ssize(entry.conditions) <= kMostConditions) shown.push_back(entry);
    }
    std::ranges::reverse(shown);
    return shown;
}

void addTitleRow(RowList& list, const NodeHandle& titleRow, float margin, float width) {
    if (!titleRow) return;
    // The title row itself goes into the list, not a copy, so the labels kept in onLoad are the
    // ones on screen and can still be written to.
    centreAcross(list.addRow(engine::shared(*titleRow.get()), margin).show(), width);
    list.addSpace(margin);
}

}  // namespace

TapSound GWExchange_EventListener::btnExchangeItemCallback(int collectId) {
    activities().sendExchangeReq(collectId);
    return TapSound::None;
}

GWindowExchange::GWindowExchange() : Screen({.name = "GWindowExchange", .layout = "exchange.layout.xml"}) {}

void GWindowExchange::onLoad() {
    scrollView(kList).setVertical();
    // Both labels must be looked up before the loops below detach the title rows that hold them.
    m_timeLeft = label(kTimeLeft);
    m_description = label(kDescription);
    for (int conditions = 1; conditions <= kMostConditions; ++conditions)
        detachTemplate(placesTag(conditions));
    for (const int tag : {kCondition, kAward, kRow, kUpperTitleRow, kLowerTitleRow}) detachTemplate(tag);
}

void GWindowExchange::fill() {
    const sExchangeActiveData& event = activities().getExchangeData();
    label(kTitle).setText(event.title);
    const int64_t left = secondsUntil(event.endTime);
    // Outside this range the label is left alone here, and onBeforeFrame takes care of it.
    if (left > 0 && left <= sExchangeActiveData::kLongestCountdown) m_timeLeft.setText(countdownText(left));
    m_description.setText(event.remark.empty() ? event.description
                                               : event.description + "\r\n" + event.remark);
    showList();
}

void GWindowExchange::showList() {
    const ScrollHandle view = scrollView(kList);
    RowList list(view);
    // The order places the title rows over the exchanges: entries first, then the lower title row,
    // then the upper one. The gap is a hundredth of a row's height, so rows 200 high lie 2 apart.
    list.addRows(
        node(kRow), shownEntries(),
        [this](const NodeHandle& row, const sExchangeItem& entry) { setExchangeUnit(row, entry); },
        kRowGap * node(kRow).size().height);
    addTitleRow(list, node(kLowerTitleRow), node(kLowerTitleRow).size().height / 2, view.viewSize().width);
    addTitleRow(list, node(kUpperTitleRow), 0, view.viewSize().width);
    list.showTop();
}

// The places are numbered from 1: the conditions, the plus signs between them, the arrow, the award.
void GWindowExchange::setExchangeUnit(const NodeHandle& row, const sExchangeItem& entry) {
    const int conditions = static_cast<int>(entry.conditions.size());
    const NodeHandle places = node(placesTag(conditions));
    int part = 0;
    // Place tags are ten times the template's tag plus a running number. For two conditions, 50051
    // and 50052 are the conditions, 50053 the plus sign, 50054 the arrow and 50055 the award. The
    // counter runs through all the steps below, so their order can't change.
    const auto nextPlace = [&] { return places.node(placesTag(conditions) * 10 + ++part); };

    // A condition takes only the position of its place, while a sign is a copy of the place
    // itself.
    for (const sExchangeUnit& condition : entry.conditions)
        showCondition(row.addCopy(node(kCondition)).setPosition(nextPlace().position()), condition);
    // One plus sign fewer than there are conditions, and the arrow, make exactly as many signs as
    // conditions.
    for (int sign = 0; sign < conditions; ++sign) row.addCopy(nextPlace());
    showAward(row.addCopy(node(kAward)).setPosition(nextPlace().position()), entry.award);

    row.label(kTimesLeft).setNumber(entry.timesLeft);
    // An entry that can't be exchanged now keeps its row, with the button disabled.
    onTap(row.button(kExchange).setEnabled(entry.canExchange()), &Listener::btnExchangeItemCallback,
          entry.collectId);
}

void GWindowExchange::onBeforeFrame() {
    sExchangeActiveData& event = activities().getExchangeData();
    // Until the first list has come there is no end to watch: the bar has asked for it.
    if (event.endTime == 0) return;
    if (const int64_t left = secondsUntil(event.endTime); left > 0) {
        m_timeLeft.setText(daysCountdownText(left));
    } else {
        // Moving the stored end a day ahead before asking keeps the next frames from sending the
        // same request again.
        event.endTime = engine::wallTime() + kRecheckSeconds;
        activities().recheckExchangeActives(event.position);
    }
}
