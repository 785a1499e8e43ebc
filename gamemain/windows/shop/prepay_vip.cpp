/*
 * Fills a modal window with the player's VIP standing, the next gift and a row for each privilege
 * record, and keeps a slider and the list in step. Loading detaches the row template and binds the
 * controls; each fill then builds the rows from that template. Slider and list drive each other: a
 * slider event sets the list's offset, and a scroll of the list sets the slider's value. Both
 * conversions take the slider's minimum for the top of the list and its maximum for the bottom, so
 * a change to one needs the inverse change in the other.
 */
#include "gamemain/windows/shop/prepay_vip.h"

#include <cmath>

#include "gamemain/data/hero.h"
#include "gamemain/data/l10n.h"
#include "gamemain/data/shop_tables.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/row_list.h"
#include "gamemain/ui/widgets/control_slider_scroll.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/shop/vip_standing.h"

namespace {

enum Tag {
    kLevel = 1001,
    kProgress = 1002,
    kGift = 1003,
    kRecharge = 1004,
    kList = 1011,
    kRow = 1012,
    kCancel = 10007,
    kSlider = 10008,
};
enum RowTag {
    kBadge = 10121,
    kSkipsCombat = 10122,
    kSilverRate = 10123,
    kHealthRefills = 10124,
    kStaminaRefills = 10125,
    kInstanceResets = 10126,
    kArenaChallenges = 10127,
};
constexpr int kLastLevelWithBadge = 10;
constexpr float kTenths = 10;

constexpr TextId kNextGift{108};

std::string vipPicture(std::string_view file) {
    return formatText("%svip/%s", WindowManager::getImagePath(), file);
}

/// The layout only marks the place, with a node of any kind.
void addPictureAt(const NodeHandle& row, RowTag placeTag, std::string_view file) {
    const NodeHandle place = row.node(placeTag).hide();
    const auto picture = engine::Sprite::fromFile(vipPicture(file));
    // The marker is already hidden at this point, so a picture that fails to load leaves the place
    // empty.
    if (!place || !picture) return;
    // The sprite takes over the marker's anchor setting, so that the same position puts it in the
    // same place.
    picture->setIgnoreAnchor(place.get()->ignoresAnchor());
    row.add(picture).setPosition(place.position());
}

void addHighlightBand(const NodeHandle& row) {
    const auto band = engine::Sprite::fromFile(vipPicture("liangdi.png"));
    if (!band) return;
    band->setIgnoreAnchor(true);
    row.add(band, -1);
}

}  // namespace

void GWPrepayVip_EventListener::PrepayVip_btnRechargeCallback() {
    windows().openWindow(PWN_GOLD_RECHARGE);
    window().close();
}

void GWPrepayVip_EventListener::PrepayVip_btnCancelCallback() {
    window().close();
}

// Turns the slider's value into a list offset. With a slider from 0 to 100 and a top offset of,
// say, -300, the value 25 gives -300 * 75 / 100 = -225. A slider without a range would divide by
// zero, and a top offset of 0 leaves nothing to scroll; both cases leave the list alone.
TapSound GWPrepayVip_EventListener::PrepayVip_SliderValueChangeCallback() {
    const ScrollHandle list = window().scrollView(kList);
    window().with<ControlSliderScroll>(kSlider, [&](const auto& slider) {
        const float range = slider.maximumAllowed() - slider.minimumAllowed();
        if (range != 0 && list.topOffset() != 0)
            list.setOffset({0, list.topOffset() * (slider.maximumAllowed() - slider.value()) / range});
    });
    return TapSound::None;
}

GWindowPrepayVip::GWindowPrepayVip()
    : Screen({.name = "GWindowPrepayVip", .layout = "prepayvip.layout.xml", .modal = true}) {}

void GWindowPrepayVip::onLoad() {
    detachTemplate(kRow);
    onTap(kRecharge, &Listener::PrepayVip_btnRechargeCallback);
    onTap(kCancel, &Listener::PrepayVip_btnCancelCallback);
    // The starting value is set before the event is bound below, so setting it does not run that
    // callback.
    with<ControlSliderScroll>(kSlider, [](auto& slider) { slider.setValue(slider.minimumAllowed(), false); });
    onEvent(kSlider, engine::CONTROL_EVENT_VALUE_CHANGED, &Listener::PrepayVip_SliderValueChangeCallback);
    scrollView(kList).onScroll([this] { scrollViewDidScroll(); });
}

// The inverse of the slider callback: an offset of -225 with a top offset of -300 gives 1 - 0.75 =
// 0.25, which is 25 on a slider from 0 to 100. The early return also keeps the division from a
// zero top offset.
void GWindowPrepayVip::scrollViewDidScroll() {
    const ScrollHandle list = scrollView(kList);
    if (list.topOffset() == 0) return;
    const float scrolled = 1 - list.offset().y / list.topOffset();
    with<ControlSliderScroll>(kSlider, [&](auto& slider) {
        slider.setValue(std::lerp(slider.minimumAllowed(), slider.maximumAllowed(), scrolled), false);
    });
}

void GWindowPrepayVip::fill() {
    setVipInfo();
    setVipPrivilege();
}

// A level outside the table ends this early, and the gift label then stays as it was. A level
// inside the table that has no further step hides the gift label.
void GWindowPrepayVip::setVipInfo() {
    logTrace("---------------getRecharge(%d)---------------", hero().getRecharge());
    if (!showVipStanding(label(kLevel), label(kProgress))) return;
    const PrepayVipData* step = PrepayVipTable::instance().getPrepayVip(hero().getVip());
    label(kGift).setVisible(step != nullptr);
    if (step) label(kGift).setText(localized(kNextGift, step->gift));
}

void GWindowPrepayVip::setVipPrivilege() {
    const PrivilegeTable& table = PrivilegeTable::instance();
    RowList list(scrollView(kList));
    // Records are added from the last index down to 0, and an index without a record adds no row.
    for (int index = table.getSize() - 1; index >= 0; --index) {
        if (const PrivilegeUnit* privileges = table.getPrivilegeByIndex(index))
            setSubData(list.addRow(node(kRow), 0), *privileges);
    }
    list.showTop();
}

void GWindowPrepayVip::setSubData(const NodeHandle& row, const PrivilegeUnit& privileges) {
    const int level = privileges.id;
    logTrace("-----------setSubData(%d,%d,%d,%d,%d,%d,%d)-----------------", privileges.skipsCombat,
             privileges.extraSlaves, privileges.healthRefills, privileges.staminaRefills,
             privileges.instanceResets, privileges.arenaChallenges, level);
    // The record's id is the VIP level. Level 4 gets the band and "vip4.png"; level 12 gets the
    // band but no badge, because badges stop at 10.
    if (level % 2 == 0) addHighlightBand(row);
    if (level >= 1 && level <= kLastLevelWithBadge)
        addPictureAt(row, kBadge, formatText("vip%d.png", level));
    else
        row.node(kBadge).hide();
    addPictureAt(row, kSkipsCombat, privileges.skipsCombat ? "gou.png" : "cha.png");
    // The rate is stored in tenths, so 15 is shown as 1.5.
    row.label(kSilverRate)
        .setText(formatText("%.1f", static_cast<float>(privileges.silverRateTenths) / kTenths));
    row.label(kHealthRefills).setNumber(privileges.healthRefills);
    row.label(kStaminaRefills).setNumber(privileges.staminaRefills);
    row.label(kInstanceResets).setNumber(privileges.instanceResets);
    row.label(kArenaChallenges).setNumber(privileges.arenaChallenges);
}
