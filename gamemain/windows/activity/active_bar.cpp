/*
 * Shows the running activities as a strip of icons that scrolls sideways, and opens the screen of
 * the chosen one. The activity logic holds the list and the selected id; open stores the
 * selection, UpdateContent rebuilds the strip from the list, and setActiveContent opens the
 * screen. A tap goes through RefreshActiveBar, which changes only the two icons concerned. Scroll
 * offsets are zero at the start and negative further on, and each frame a resting strip is moved
 * back to whole items.
 */
#include "gamemain/windows/activity/active_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/sprite.h"
#include "gamemain/data/event_tables.h"
#include "gamemain/logic/activity/all_active_logic.h"
#include "gamemain/logic/activity/egg_logic.h"
#include "gamemain/logic/activity/scratch_logic.h"
#include "gamemain/logic/lottery/lottery_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/timing.h"
#include "gamemain/ui/widgets/layer_event.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/count_badge.h"

namespace {

enum Tag {
    kLeft = 200,
    kRight = 300,
    kNotices = 400,
    kStrip = 1000,
    kItem = 1001,
    kFrame = 1002,
    kNamePlate = 10021,
    kName = 10022,
    kBadge = 10023,
    kBadgeCount = 10024,
};

constexpr int kZOrder = 300;
// In widths of an item.
constexpr float kItemGap = 0.01f;
constexpr float kEndGap = 0.02f;
// In points: how far a resting strip may lie from whole items.
constexpr float kRestingTolerance = 0.5f;
// In shares of the icon's size.
constexpr engine::Point kBadgePlace{0.5f, 0.4f};
constexpr engine::Point kChosenBadgePlace{0.67f, 0.8f};

/// Makes an activity's screen ask for its data.
constexpr int kFreshOpening = 1;
constexpr int kGuessByClick = 2;

/// The activity screens that `closeAllActiveWindow` leaves open.
constexpr WindowId kFurtherActivities[] = {PWN_ACTIVE_GUAGUALE, PWN_GUAGUALE,   PWN_SHOOT_ACTIVE,
                                           PWN_SHOOT_MAIN,      PWN_ACTIVE_EGG, PWN_SEVEN_DAY,
                                           PWN_KICKBACK};

const sActiveBar* iconsOf(int activityId) {
    return ActiveBarTable::instance().getBossAwardById(activityId);
}

// The guessing activity never shows more than the guesses left: a count of 5 with 2 guesses left
// shows 2.
int shownCount(int type, int count) {
    if (type != ACTIVE_TYPE_GUESS) return count;
    return std::min(count, logic<GameLogic_Lottery>().getGuessRemainTimes());
}

// The badge lies at a share of the given area: in one of 100 by 80 it is put at (50, 32), or at
// (67, 64) for the chosen item.
void placeBadge(const NodeHandle& badge, engine::Size area, bool chosen) {
    const engine::Point share = chosen ? kChosenBadgePlace : kBadgePlace;
    badge.setPosition({share.x * area.width, share.y * area.height});
}

/// Adds a node that was made in code, placed and anchored like `model`.
NodeHandle addLike(const NodeRef& parent, const engine::NodePtr& added, const NodeRef& model) {
    if (const engine::Node* placed = model.get()) {
        added->setAnchor(placed->anchor());
        added->setIgnoreAnchor(placed->ignoresAnchor());
    }
    return parent.add(added).setPosition(model.position());
}

/// A layout may or may not put the label into its ground; in the item it always lies there.
NodeHandle addLabelled(const NodeRef& parent, const NodeRef& ground, const NodeRef& text) {
    // Adding the label only where the copy lacks it avoids a second one, and lets callers look it
    // up inside the returned node in either case.
    NodeHandle copy = parent.addCopy(ground);
    if (!copy.optionalNode(text.tag())) copy.addCopy(text);
    return copy;
}

// Some types also send a request for their data beside opening a screen. A type without a case
// does nothing.
void openActivity(const sActiveInfo& active, bool click) {
    WindowManager& screens = windows();
    switch (active.type) {
    case ACTIVE_TYPE_WORLD_BOSS: screens.openWindow(PWN_BOSS_ACTIVE); break;
    case ACTIVE_TYPE_GUESS: screens.openWindow(PWN_GUESS_START, click ? kGuessByClick : kFreshOpening); break;
    case ACTIVE_TYPE_EXCHANGE:
        screens.openWindow(PWN_EXCHANGE);
        activities().sendExchangeActivesReq(active.position);
        break;
    case ACTIVE_TYPE_LOGIN_DAY_AWARD: screens.openWindow(PWN_LOGIN_DAY_AWARD, kFreshOpening); break;
    case ACTIVE_TYPE_LEVEL_AWARD: screens.openWindow(PWN_LEVEL_AWARD, kFreshOpening); break;
    case ACTIVE_TYPE_FREE_BOX: screens.openWindow(PWN_ACTIVE_BOX, kFreshOpening); break;
    case ACTIVE_TYPE_JIAOHUAJI: screens.openWindow(PWN_JIAOHUAJI, kFreshOpening); break;
    case ACTIVE_TYPE_FIRST_RECHARGE: screens.openWindow(PWN_FIRST_RECHARGE); break;
    case ACTIVE_TYPE_ATHLETICS: screens.openWindow(PWN_ATHLETICS_SORT, kFreshOpening); break;
    case ACTIVE_TYPE_DOUBLE_ONE: screens.openWindow(PWN_ACTIVE_DOUBLE_ONE, kFreshOpening); break;
    case ACTIVE_TYPE_GUAGUALE:
        screens.openWindow(PWN_ACTIVE_GUAGUALE);
        logic<GameLogic_GuaGuaLe>().sendGetGuaGuaLeReq();
        break;
    case ACTIVE_TYPE_SHOOT:
        activities().sendGetShootActiveInfo();
        screens.openWindow(PWN_SHOOT_ACTIVE);
        break;
    case ACTIVE_TYPE_EGG:
        screens.openWindow(PWN_ACTIVE_EGG);
        logic<GameLogic_ActiveEgg>().sendGetEggListReq(EGG_LIST_CHRISTMAS);
        logic<GameLogic_ActiveEgg>().sendGetEggListReq(EGG_LIST_NEW_YEAR);
        break;
    case ACTIVE_TYPE_SEVEN_DAY: screens.openWindow(PWN_SEVEN_DAY, SEVEN_DAY_REFRESH); break;
    // This only asks for the data; no screen is opened here.
    case ACTIVE_TYPE_KICKBACK: activities().sendGetKickbackInfo(); break;
    default: break;
    }
}

/// A page is one item with its gap, so that a strip as wide as whole items shows only whole ones.
float pageOf(const NodeRef& item) {
    // An item 100 wide gives a page of 101.
    return item.size().width * (1 + kItemGap);
}

}  // namespace

void GWActiveBar_EventListener::btnLeftScrollCallback() {
    if (window().m_items.empty()) return;
    const ScrollHandle strip = window().m_strip;
    const float step = pageOf(window().m_items.back().area);
    // The offset is held at 0, the strip's start: from -50 a step of 101 would give 51, and 0 is
    // used.
    strip.setOffset({std::min(strip.offset().x + step, 0.0f), strip.offset().y});
}

void GWActiveBar_EventListener::btnRightScrollCallback() {
    if (window().m_items.empty()) return;
    const ScrollHandle strip = window().m_strip;
    const float step = pageOf(window().m_items.back().area);
    // The offset at which the strip's right end meets the view's: a view of 303 over a strip of
    // 810 gives -507.
    const float atEnd = strip.viewSize().width - strip.scrolledSize().width;
    strip.setOffset({strip.offset().x <= atEnd ? atEnd : strip.offset().x - step, strip.offset().y});
}

void GWActiveBar_EventListener::btnSystemNoticeCallback() {
    windows().openWindow(PWN_SYSTEM_MESSAGE);
}

void GWActiveBar_EventListener::btnActiveItemCallback(int activityId) {
    window().RefreshActiveBar(activityId);
}

GWindowActiveBar::GWindowActiveBar()
    : Screen({.name = "GWindowActiveBar", .layout = "activebar.layout.xml", .zOrder = kZOrder}) {}

void GWindowActiveBar::onLoad() {
    m_strip = scrollView(kStrip).setHorizontal();
    m_template = detachTemplate(kItem);
    m_items.clear();
    onTap(kLeft, &Listener::btnLeftScrollCallback);
    onTap(kRight, &Listener::btnRightScrollCallback);
    onTap(kNotices, &Listener::btnSystemNoticeCallback);
}

bool GWindowActiveBar::open(int argument, GameScene* scene) {
    logInfo("arg = %d,activeCnt = %d", argument, activities().getActivesSize());
    // The selection is stored before anything is built, because UpdateContent and setActiveContent
    // both read it from the activity logic. A negative argument keeps the selection as it was.
    if (argument >= 0) activities().setSelectActiveId(argument);
    if (!Screen::open(argument, scene)) return false;
    UpdateContent();
    // The list can be shown without opening an activity's screen, and an opening can also be
    // treated like a tap, which matters to the guessing activity.
    if (argument != ACTIVE_BAR_LIST_ONLY) setActiveContent(argument == ACTIVE_BAR_AS_CLICKED);
    return true;
}

void GWindowActiveBar::fill() {
    // A refill updates just the selected item's count; the strip itself is rebuilt by
    // UpdateContent.
    RefreshActiveNum(activities().getSelectActiveId());
}

bool GWindowActiveBar::close() {
    // This makes the next UpdateContent sort the activities, so their order does not change by
    // sorting while the bar stays open.
    activities().setClearOldActives(true);
    return Screen::close();
}

void GWindowActiveBar::onBeforeFrame() {
    showArrows();
    // A drag may leave the strip anywhere; once it rests, it moves to show whole items again.
    if (m_strip.isMoving()) return;
    const engine::Point offset = m_strip.offset();
    const float whole = wholeItemsAt(offset.x);
    // The tolerance keeps rounding differences from moving the strip again in every frame.
    if (std::abs(whole - offset.x) > kRestingTolerance) m_strip.setOffset({whole, offset.y});
}

void GWindowActiveBar::showArrows() const {
    // An arrow shows only where there is more to see, so that none is a tap that moves nothing.
    // The strip rests on whole items, so its end is the last offset that shows only whole ones.
    const float offset = m_strip.offset().x;
    // With eight items of 100, a strip of 810 and a view of 303, the end is -507 and the last
    // whole offset -505, so the right arrow goes once the strip rests there.
    const float lastWhole = wholeItemsAt(m_strip.viewSize().width - m_strip.scrolledSize().width);
    node(kLeft).setVisible(!m_items.empty() && offset < -kRestingTolerance);
    node(kRight).setVisible(!m_items.empty() && offset > lastWhole + kRestingTolerance);
}

void GWindowActiveBar::UpdateContent() {
    GameLogic_AllActive& list = activities();
    // The offset is read before the items go, so that the rebuilt strip can return to where the
    // player had scrolled it.
    const engine::Point offset = m_strip.offset();
    m_strip.removeAllChildren();
    m_items.clear();
    if (list.getClearOldActives()) {
        list.sortActivesByNum();
        list.setClearOldActives(false);
        logInfo("--------------------------------");
    }

    float width = 0;
    // Each call returns the strip's new right edge, which is where the next item starts.
    for (int i = 0; i < list.getActivesSize(); ++i) width = setActiveUnit(*list.getActiveByIndex(i), width);
    m_strip.setScrolledSize({width + kEndGap * m_template.size().width, m_strip.viewSize().height});
    // The items and the scrolled size must be in place by now, since both helpers measure them.
    // The selection is brought into view first and the result then rounded to whole items.
    m_strip.setOffset({wholeItemsAt(offsetShowingSelection(offset.x)), offset.y});
    showArrows();
    armRefreshTimer();
}

float GWindowActiveBar::setActiveUnit(const sActiveInfo& active, float stripWidth) {
    logError("-----------setActiveUnit(),title = %s,num = %d,pos = %d---------------", active.name,
             active.count, active.position);
    if (!iconsOf(active.id)) {
        logError("-----------setActiveUnit(),can't find icon!!!!!!!!!!!!!pos = %d---------------",
                 active.position);
        // An activity without icons takes no room: the unchanged width leaves no hole in the
        // strip.
        return stripWidth;
    }
    const engine::Size size = m_template.size();
    // With items 100 wide, the first lies at 1 and ends at 101, the second lies at 102 and ends at
    // 202.
    const float x = stripWidth + kItemGap * size.width;
    const NodeHandle area =
        addLike(m_strip, std::make_shared<LayerEvent>(), m_template).setSize(size).setX(x);
    // The tap carries the id, not a position, so it does not depend on the order of the list.
    onClick(area, &Listener::btnActiveItemCallback, active.id);

    const NodeHandle frame = m_template.node(kFrame);
    const SpriteHandle icon = addLike(area, std::make_shared<engine::Sprite>(), frame).asSprite();
    addLabelled(icon, m_template.node(kNamePlate), m_template.node(kName)).label(kName).setText(active.name);
    const NodeHandle badge = addLabelled(icon, m_template.node(kBadge), m_template.node(kBadgeCount));
    showCountBadge(badge.label(kBadgeCount), shownCount(active.type, active.count));

    const bool chosen = active.id == activities().getSelectActiveId();
    m_items.push_back({active.id, active.type, area, icon, badge});
    showChosen(m_items.back(), chosen);
    // This follows showChosen, which has just placed the badge by the icon's size; in a new item
    // the frame's size decides.
    placeBadge(badge, frame.size(), chosen);
    return x + size.width;
}

void GWindowActiveBar::showChosen(const Item& item, bool chosen) {
    const sActiveBar* icons = iconsOf(item.id);
    if (!icons) return;
    const std::string& name = chosen ? icons->selectedPicName : icons->normalPicName;
    item.icon.setPicture(WindowManager::getImagePath() + "activebar/" + name + ".png");
    // The badge is placed after the picture is set, so that the icon's size is read with the new
    // picture in it.
    placeBadge(item.badge, item.icon.size(), chosen);
}

// The result points into m_items and holds only until UpdateContent rebuilds them. Ids of 0 or
// below count as no selection and find nothing.
const GWindowActiveBar::Item* GWindowActiveBar::findItem(int id) const {
    const auto found = std::ranges::find(m_items, id, &Item::id);
    return id > 0 && found != m_items.end() ? &*found : nullptr;
}

float GWindowActiveBar::offsetShowingSelection(float offset) const {
    const Item* selected = findItem(activities().getSelectActiveId());
    if (!selected) return offset;
    const float rightEdge = selected->area.position().x + selected->area.size().width;
    // An item past the right edge pulls the strip just far enough: with a view of 303 and the
    // item's right edge at 404, offset 0 becomes 303 - 404 = -101. An item that already ends
    // within the view leaves the offset alone.
    return rightEdge + offset < 0 ? 0 : std::min(offset, m_strip.viewSize().width - rightEdge);
}

float GWindowActiveBar::wholeItemsAt(float offset) const {
    // Without an item there is no page width to round by.
    if (m_items.empty()) return offset;
    const float page = pageOf(m_items.back().area);
    // A strip narrower than the view would give a positive end; capping it at 0 keeps the lower
    // bound of the clamp from exceeding the upper.
    const float atEnd = std::min(m_strip.viewSize().width - m_strip.scrolledSize().width, 0.0f);
    // With a page of 101, an offset of -260 is -2.57 pages, rounds to -3 and becomes -303, unless
    // the strip ends before that.
    return std::clamp(std::round(offset / page) * page, atEnd, 0.0f);
}

void GWindowActiveBar::armRefreshTimer() {
    // A refresh time that has been reached starts no timer, so the list is not asked for again at
    // once.
    if (const int64_t seconds = secondsUntil(activities().getRefreshTime()); seconds > 0)
        m_refreshTimer.startOnce(static_cast<float>(seconds),
                                 [](float) { activities().sendAllActivesReq(false); });
}

void GWindowActiveBar::RefreshActiveBar(int id) {
    const int previous = activities().getSelectActiveId();
    // A tap on the item already selected leaves its screen as it is.
    if (id == previous) return;
    activities().setSelectActiveId(id);
    logError("-----------RefreshActiveBar(id = %d)---------------", id);
    for (const Item& item : m_items) {
        // Only the item that loses the selection and the one that gains it change their picture,
        // so the strip keeps its place.
        if (item.id == id || item.id == previous) showChosen(item, item.id == id);
    }
    // The other activity screens are closed before the new one opens; in the reverse order the new
    // one could be closed again at once.
    windows().closeAllActiveWindow();
    for (const WindowId screen : kFurtherActivities) windows().closeWindow(screen);
    setActiveContent(true);
}

void GWindowActiveBar::RefreshActiveNum(int id) const {
    const Item* item = findItem(id);
    if (!item) return;
    const int count = shownCount(item->type, activities().getActiveNumById(id));
    // The limited count is also written back, so the activity logic and the badge agree.
    activities().setActiveNumById(id, count);
    showCountBadge(item->badge.label(kBadgeCount), count);
}

void GWindowActiveBar::setActiveContent(bool click) const {
    const sActiveInfo* selected = activities().getActiveById(activities().getSelectActiveId());
    // The selected id may belong to no activity in the list, and then no screen opens.
    if (!selected) return;
    logError("-----------pSelectData = %08X %s,id = %d---------------", reinterpret_cast<uintptr_t>(selected),
             selected->name, selected->id);
    openActivity(*selected, click);
}
