/*
 * Shows two lists of slaves: the player's own, which gives way to his owner or to an invitation,
 * and that of another owner, whose slaves can be fought for. Loading sets up the scrolling,
 * detaches the row template from the layout and binds the fixed buttons; a fill then builds its
 * rows from that template. The first list reads the social module when it fills, while the second
 * draws the record it holds as user data. Callbacks of slave rows carry the slave's uid, so a tap
 * does not depend on the row's position.
 */
#include "gamemain/windows/social/slave_lists.h"

#include "engine/text/label.h"
#include "gamemain/logic/combat/combat_logic.h"
#include "gamemain/ui/tap_area.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/card_picture.h"
#include "gamemain/windows/social/social_pieces.h"

namespace {

namespace own {
// `showProfileRow` takes four consecutive tags from `kProfile`: the portraits at 1002000 and
// 1002001, the name at 1002002 and the level at 1002003. `kName` therefore has to stay at
// `kProfile` + 2.
enum Tag {
    kList = 10020,
    kRow = 100200,
    kLimit = 100210,
    kRaiseLimit = 100211,
    kProfile = 1002000,
    kName = 1002002,
    kCountdown = 1002004,
    kTeach = 1002005,
    kOwnerIcon = 1002008,
    kTapArea = 1002009,
    kSlaveIcon = 10020080,
    kSlaveCountdown = 1000,
};
constexpr TextId kUntilSlaveLeaves{3};
constexpr TextId kUntilFree{4};
constexpr TextId kHoursAndMinutes{42};
constexpr TextId kMinutes{44};
constexpr TextId kHours{53};
constexpr TextId kNoSlaves{620};
constexpr TextId kFindSome{624};
constexpr char kEmptyRowPicture[] = "menpai/noslaveback.png";
constexpr int kFirstLevel = 6;
constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 3600;

// Shows one unit, rounded down: 3599 seconds read as 59 minutes, 7199 as 1 hour, and less than a
// minute as 0 minutes.
std::string slaveTermText(int64_t seconds) {
    if (seconds < kHour) return localized(kMinutes, seconds / kMinute, localized(kUntilSlaveLeaves));
    return localized(kHours, seconds / kHour, localized(kUntilSlaveLeaves));
}

/// Centred in nine tenths of a row.
engine::NodePtr makeInvitation(engine::Size row, float fontSize) {
    auto text = std::make_shared<engine::Label>(localized(kNoSlaves) + "\n" + localized(kFindSome));
    text->setFontSize(fontSize);
    text->setBox({row.width * 0.9f, row.height * 0.9f});
    text->setHorizontalAlignment(engine::HorizontalAlignment::Center);
    text->setVerticalAlignment(engine::VerticalAlignment::Center);
    text->setPosition({row.width / 2, row.height / 2});
    return text;
}
}  // namespace own

namespace target {
enum Tag { kTitle = 1000, kClose = 2000, kList = 4000, kRow = 40001, kProfile = 40002, kFight = 40006 };
constexpr TextId kSlavesOf{47};
}  // namespace target

}  // namespace

// The player's own

void GWSlaveList_EventListener::btnUpLimitCallback() {
    openVipPage();
}

void GWSlaveList_EventListener::slaveItemCallback(uint64_t slaveUid) {
    social().openPlayerDetailWindow(slaveUid);
}

void GWSlaveList_EventListener::slaveItemTaxCallback(uint64_t slaveUid) {
    offerLesson(slaveUid);
}

void GWSlaveList_EventListener::ownerItemCallback() {
    windows().openWindow(PWN_MY_OWNER_DETAIL);
}

TapSound GWSlaveList_EventListener::noSlaveTipItemCallback() {
    window().close();
    windows().openWindow(PWN_PVP_MAIN, PVP_PAGE_RECOMMEND);
    return TapSound::None;
}

GWSlaveList::GWSlaveList() : Screen({.name = "GWSlaveList", .layout = "slavelist.layout.xml"}) {}

// Below the required level the gate ends the expression, so the screen is not opened and the
// caller gets false.
bool GWSlaveList::open(GameScene* scene) {
    return passesLevelGate(own::kFirstLevel) && Screen::open(scene);
}

void GWSlaveList::onLoad() {
    using namespace own;
    scrollView(kList).setVertical();
    detachTemplate(kRow);
    onTap(kRaiseLimit, &Listener::btnUpLimitCallback);
}

// The owner takes precedence: while his uid is not 0, no slave is listed, whatever the slave count
// says. The invitation needs both to be absent.
void GWSlaveList::fill() {
    using namespace own;
    RowList list(scrollView(kList));
    if (social().getMyOwnerUID() != 0) {
        addOwnerRow(list);
    } else if (social().getSlaveCount() == 0) {
        addEmptyRow(list);
    } else {
        int index = 0;
        for (const SlaveUnit& slave : mySlaves()) addSlaveRow(list, slave, index++);
    }
    // The position is worked out from the height of the list, so the rows have to be in it by now.
    showNearTop(list, scrollView(kList));
    label(kLimit).setNumber(social().getSlaveNumLimit());
}

void GWSlaveList::addOwnerRow(RowList& list) {
    using namespace own;
    const NodeHandle row = list.addRow(node(kRow));
    const int64_t seconds = secondsUntil(social().getMyReleaseTime());
    showProfileRow(row, kProfile, myOwner());
    // The teach button belongs to this group so that it is hidden here; a slave's row leaves it
    // out of its group and keeps the button.
    row.showOnly(kOwnerIcon, {kOwnerIcon, kSlaveIcon, kTeach});
    // The minutes are what remains after the full hours: 3725 seconds give 1 hour and 2 minutes.
    row.label(kCountdown)
        .setText(
            localized(kHoursAndMinutes, seconds / kHour, seconds % kHour / kMinute, localized(kUntilFree)));
    onClick(row.node(kTapArea), &Listener::ownerItemCallback);
}

void GWSlaveList::addSlaveRow(RowList& list, const SlaveUnit& slave, int index) {
    using namespace own;
    const NodeHandle row = list.addRow(node(kRow));
    showProfileRow(row, kProfile, slave);
    row.showOnly(kSlaveIcon, {kOwnerIcon, kSlaveIcon});
    // The label is looked up by its layout tag and then given another, so a later search of this
    // row for `kCountdown` would not find it.
    row.label(kCountdown).setText(slaveTermText(secondsUntil(slave.releaseTime))).setTag(kSlaveCountdown);
    // The new tag is set last, since the button is found by `kTeach`. Rows 0 and 1 end up with
    // 100001 and 200001.
    onTap(row.node(kTeach), &Listener::slaveItemTaxCallback, slave.uid).setTag(teachButtonTag(index));
    onClick(row.node(kTapArea), &Listener::slaveItemCallback, slave.uid);
}

void GWSlaveList::addEmptyRow(RowList& list) {
    using namespace own;
    const NodeHandle row = list.addRow(node(kRow));
    // The row loses its children here, so the font size and the size of the tap area are read from
    // the template below, not from the row.
    row.removeAllChildren();
    showFittedPicture(row.asSprite(), WindowManager::getImagePath() + kEmptyRowPicture);
    row.add(makeInvitation(row.size(), node(kRow).label(kName).fontSize()));
    onClick(addTapArea(row, node(kRow).node(kTapArea).size()), &Listener::noSlaveTipItemCallback);
}

// Another owner's

void GWTargetSlaveList_EventListener::btnCloseCallback() {
    window().close();
}

void GWTargetSlaveList_EventListener::btnSlaveRobCallback(uint64_t slaveUid) {
    window().close();
    logic<GameLogic_Combat>().runCombatVSTable(slaveUid, COMBAT_TYPE_ROB_SLAVE);
}

GWTargetSlaveList::GWTargetSlaveList()
    : Screen({.name = "GWTargetSlaveList", .layout = "targetslavelist.layout.xml", .modal = true}) {}

void GWTargetSlaveList::onLoad() {
    using namespace target;
    scrollView(kList).setVertical();
    detachTemplate(kRow);
    onTap(kClose, &Listener::btnCloseCallback);
}

// Unlike the player's own list, this one starts exactly at its top.
void GWTargetSlaveList::fill() {
    using namespace target;
    RowList list(scrollView(kList));
    list.addRows(node(kRow), getUserData().slaves, [this](const NodeHandle& row, const TargetSlave& slave) {
        showProfileRow(row, kProfile, slave);
        onTap(row.node(kFight), &Listener::btnSlaveRobCallback, slave.uid);
    });
    list.showTop();
    label(kTitle).setText(localized(kSlavesOf, getUserData().ownerName));
}
