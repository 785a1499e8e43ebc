/*
 * Builds two lists of awards, one for days logged in and one for role levels, and sends the
 * player's claims. In both windows the open() with an argument asks the logic for data, while the
 * other one brings up the activity bar. Each fill() makes rows from the template that onLoad()
 * detached, and shared helpers set a row's number in digit pictures, choose its state and swap in
 * its award icons. A claim only sends a request: the row changes when a later fill reads the logic
 * again. The day list grows by pages, the level list is built whole.
 */
#include "gamemain/windows/activity/milestones.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "gamemain/data/hero.h"
#include "gamemain/data/item_table.h"
#include "gamemain/logic/activity/active_logic.h"
#include "gamemain/ui/placeholder.h"
#include "gamemain/ui/row_list.h"
#include "gamemain/ui/widgets/number_image_button.h"
#include "gamemain/windows/common/award_cell.h"
#include "gamemain/windows/common/digit_picture.h"

namespace {

enum Tag {
    kList = 500,
    kRow = 5001,
    kFirstDigit = 50011,
    kSecondDigit = 50012,
    kThirdDigit = 50013,  ///< in a login day's row, a decoration
    kClaim = 50014,
    kClaimedMark = 50015,
    kNotReachedMark = 50016,
};
// The first award's; those of each further one are `kTagsPerAward` higher.
constexpr int kIcon = 500200, kName = 500201, kCount = 500202, kTagsPerAward = 10;
constexpr int kIconTouchPriority = 3;

GameLogic_Active& milestones() {
    return logic<GameLogic_Active>();
}

// Zero has a picture file of its own and does not go through smallDigitPicture(). The sprite is
// returned so that the caller can still move it.
SpriteHandle showDigit(const SpriteHandle& place, int digit) {
    return place.setPicture(digit == 0 ? WindowManager::getImagePath() + "caiquan/small00.png"
                                       : smallDigitPicture(digit));
}

float middleOf(const NodeRef& one, const NodeRef& other) {
    return std::midpoint(one.position().x, other.position().x);
}

// Day 23 puts 2 and 3 in their two places. Day 7 hides the tens and moves the 7 halfway between
// both places, so that it stands centred.
void showDay(const NodeHandle& row, int day) {
    const SpriteHandle tens = row.sprite(kFirstDigit).setVisible(day >= 10);
    const SpriteHandle units = showDigit(row.sprite(kSecondDigit), day % 10);
    if (day >= 10)
        showDigit(tens, day / 10);
    else
        units.setX(middleOf(units, tens));
}

void showLevel(const NodeHandle& row, int level) {
    const SpriteHandle hundreds = row.sprite(kFirstDigit).setVisible(level >= 100);
    const SpriteHandle tens = row.sprite(kSecondDigit).setVisible(level >= 10);
    const SpriteHandle units = showDigit(row.sprite(kThirdDigit), level % 10);
    // The remainder drops the hundreds first: level 120 gives 20 / 10 = 2, and level 105 gives 0,
    // which is still shown.
    if (level >= 10) showDigit(tens, level % 100 / 10);
    if (level >= 100) {
        showDigit(hundreds, level / 100);
    } else {
        // The units move before the tens because they need the tens' old place. With places at x =
        // 0, 10 and 20, level 45 puts its 5 at 15 and its 4 at 5, while level 7 lands at 10,
        // halfway between 20 and 0.
        units.setX(middleOf(units, level >= 10 ? tens : hundreds));
        tens.setX(middleOf(tens, hundreds));
    }
}

/// The layout's icon may be a button of any kind; the one in its place can show an item's stars.
NodeHandle replaceWithIcon(const ButtonHandle& placeholder) {
    const auto* model = placeholder.as<engine::Button>();
    if (!model) return {};
    auto icon = std::make_shared<NumberImageButton>();
    icon->setPreferredSize(model->preferredSize());
    icon->setZoomOnTouch(model->zoomsOnTouch());
    // A touch that begins on an icon is passed on, so it can still reach what lies beneath.
    icon->setSwallowsTouches(false);
    icon->setTouchPriority(kIconTouchPriority);
    // Read before the swap, since `model` points at the very node that is replaced.
    const int z = model->zOrder();
    return replaceNode(placeholder, std::move(icon)).setZOrder(z);
}

/// Shows a row's awards and its state.
void showMilestone(const NodeHandle& row, const Milestone& milestone, bool claimed, int reached) {
    // The claimed mark goes before the other two. With 5 reached and nothing claimed, milestone 5
    // gets the claim button and milestone 7 the mark for not reached.
    const int state = claimed ? kClaimedMark : milestone.number > reached ? kNotReachedMark : kClaim;
    row.showOnly(state, {kClaim, kClaimedMark, kNotReachedMark});

    for (int slot = 0; slot < Milestone::kAwards; ++slot) {
        // The second award, slot 1, has its icon, name and count at 500210, 500211 and 500212.
        const int step = slot * kTagsPerAward;
        const bool known = itemTable().hasItem(milestone.awards[slot].itemId);
        // Every name keeps the layout's size, so that the three of a row match.
        const AwardCell cell{.icon = replaceWithIcon(row.button(kIcon + step)),
                             .name = row.label(kName + step).setVisible(known),
                             .count = row.label(kCount + step).setVisible(known),
                             .shrinksName = false};
        cell.show(known ? milestone.awards[slot] : AwardItem{});
    }
}

}  // namespace

// Login days

void GWLoginDayAward_EventListener::btnApplyCallback(int day) {
    milestones().sendLoginDayAwardApplyReq(day);
}

GWindowLoginDayAward::GWindowLoginDayAward()
    : Screen({.name = "GWindowLoginDayAward", .layout = "logindayaward.layout.xml"}) {}

void GWindowLoginDayAward::onLoad() {
    detachTemplate(kRow);
    m_list = scrollView(kList).setVertical().onScroll([this] { scrollViewDidScroll(); });
}

bool GWindowLoginDayAward::open(int argument, GameScene* scene) {
    milestones().sendLoginDayAwardInfoReq();
    // Back to one page before the base class opens the window, so that a list grown earlier is not
    // built again at its full length.
    m_rowLimit = kRowsPerPage;
    return Screen::open(argument, scene);
}

bool GWindowLoginDayAward::open(GameScene* scene) {
    m_needsRefresh = false;
    if (!Screen::open(scene)) return false;
    windows().openWindow(PWN_ACTIVE_BAR);
    return true;
}

void GWindowLoginDayAward::fill() {
    RowList list(m_list);
    const size_t rows = std::min(m_rowLimit, milestones().getLoginDayAwardTableSize());
    list.addRowsByIndex(node(kRow), rows, [this](const NodeHandle& row, size_t index) {
        if (const Milestone* day = milestones().getLoginDayAwardUnitByIdx(index)) fillRow(row, *day);
    });

    // What was in view stays there, with any new rows below it.
    float offset = -list.height();
    // Offset 0 is the list's end, and a negative one lies above it. A list that grows from 1000 to
    // 2000 is shown at 1000 - 2000 = -1000, where its old end was. One that keeps its height of
    // 1000 and stood at -300 stays there, as the greater of -1000 and -300.
    if (list.previousHeight() < list.height()) offset = list.previousHeight() - list.height();
    if (list.previousOffset() < 0) offset = std::max(offset, list.previousOffset());
    list.showAt(offset);
}

void GWindowLoginDayAward::fillRow(const NodeHandle& row, const Milestone& day) {
    showDay(row, day.number);
    showMilestone(row, day, milestones().isLoginDayAwardApplied(day.number), milestones().getLoginDayTotal());
    onTap(row.button(kClaim), &Listener::btnApplyCallback, day.number);
}

void GWindowLoginDayAward::scrollViewDidScroll() {
    // The throttle is asked only at the list's end, so scrolling elsewhere does not use up its
    // turn.
    if (m_list.offset().y != 0 || !m_pageGrowth.pass()) return;
    if (m_rowLimit >= milestones().getLoginDayAwardTableSize()) return;
    m_rowLimit += kRowsPerPage;
    // The rows are not rebuilt here, inside the scroll view's own callback, but before the next
    // frame. With 45 days the limit goes 20, 40, 60, and fill() cuts the last to 45.
    m_needsRefresh = true;
}

void GWindowLoginDayAward::onBeforeFrame() {
    // The flag is cleared in open(GameScene*), not here.
    if (m_needsRefresh) update();
}

// Levels

void GWLevelAward_EventListener::btnApplyCallback(int level) {
    milestones().sendLevelAwardApplyReq(level);
}

GWindowLevelAward::GWindowLevelAward()
    : Screen({.name = "GWindowLevelAward", .layout = "levelaward.layout.xml"}) {}

void GWindowLevelAward::onLoad() {
    detachTemplate(kRow);
    scrollView(kList).setVertical();
}

bool GWindowLevelAward::open(int argument, GameScene* scene) {
    milestones().sendLevelAwardInfoReq();
    return Screen::open(argument, scene);
}

bool GWindowLevelAward::open(GameScene* scene) {
    if (!Screen::open(scene)) return false;
    windows().openWindow(PWN_ACTIVE_BAR);
    return true;
}

void GWindowLevelAward::fill() {
    RowList list(scrollView(kList));
    list.addRowsByIndex(node(kRow), milestones().getLevelAwardTableSize(),
                        [this](const NodeHandle& row, size_t index) {
                            if (const Milestone* level = milestones().getLevelAwardUnitByIdx(index))
                                fillRow(row, *level);
                        });
    list.showTop();
}

void GWindowLevelAward::fillRow(const NodeHandle& row, const Milestone& level) {
    showLevel(row, level.number);
    showMilestone(row, level, milestones().isLevelAwardApplied(level.number), hero().getRoleLevel());
    onTap(row.button(kClaim), &Listener::btnApplyCallback, level.number);
    // This has to follow showMilestone(), which replaces the icons: a handler set earlier would
    // belong to a placeholder that is gone.
    for (int slot = 0; slot < Milestone::kAwards; ++slot)
        onClick(row.node(kIcon + slot * kTagsPerAward), &Listener::btnDetailCallback);
}
