/*
 * Drives three modal boxes: collecting the main tax, collecting one slave's tax, and worship. The
 * tax boxes draw the record they hold as user data, while the worship box reads its numbers from
 * the social module and picks its panel by the argument it was opened with. Collect and worship
 * buttons send a request through the module and answer with the coin sound. The slave's box also
 * counts down, by updating its own record and filling itself again.
 */
#include "gamemain/windows/social/tax_popups.h"

#include "gamemain/data/l10n.h"
#include "gamemain/windows/social/social_pieces.h"

namespace {

namespace main_tax {
enum Tag {
    kOffer = 1002,
    kSparePanel = 1003,
    kClose = 10000,
    kCollect = 10001,
    kCancel = 10002,
    kSilver = 10022,
    kAttainment = 10025,
};
}  // namespace main_tax

namespace slave_tax {
enum Tag {
    kName = 1010,
    kLevel = 1011,
    kDuePanel = 1020,
    kWaitPanel = 1021,
    kSilver = 10202,
    kCollect = 10203,
    kCancel = 10204,
    kCountdown = 10211,
    kOk = 10212,
};
}  // namespace slave_tax

namespace worship {
enum Tag {
    kCount = 1001,
    kOfferPanel = 10000,
    kUsedUpPanel = 20000,
    kPrice = 100001,
    kGain = 100002,
    kWorship = 100005,
    kCancel = 100006,
    kVip = 200002,
    kUsedUpCancel = 200003,
};
constexpr TextId kCosts{121};
constexpr TextId kBrings{122};
}  // namespace worship

}  // namespace

// The main tax

TapSound GWTaxResMain_EventListener::btnOkCallback() {
    return unlessGuided([this] { window().close(); });
}

TapSound GWTaxResMain_EventListener::btnCollectTaxCallback() {
    social().sendTaxationCollectMain();
    window().close();
    return collectSound();
}

GWindowTaxResMain::GWindowTaxResMain()
    : Screen({.name = "GWindowTaxResMain", .layout = "tax_res_main.layout.xml", .modal = true}) {}

void GWindowTaxResMain::onLoad() {
    using namespace main_tax;
    for (const int tag : {kClose, kCancel}) onTap(tag, &Listener::btnOkCallback);
    onTap(kCollect, &Listener::btnCollectTaxCallback);
}

void GWindowTaxResMain::fill() {
    using namespace main_tax;
    label(kSilver).setNumber(getUserData().silver);
    label(kAttainment).setNumber(getUserData().attain);
    // Looked up as an optional node, unlike the offer panel below, which is required.
    optionalNode(kSparePanel).hide();
    node(kOffer).show();
}

// A slave's tax

TapSound GWTaxResSlave_EventListener::btnOkCallback() {
    return unlessGuided([this] { window().close(); });
}

// The slave is the one the module holds as current for the tax; the uid does not come from the
// record shown in the box.
TapSound GWTaxResSlave_EventListener::btnCollectTaxCallback() {
    // The box stays for another try while the collection cannot go out.
    if (!social().sendTaxationCollectSlave(social().getCurTaxSlaveUid())) return TapSound::None;
    window().close();
    return collectSound();
}

GWindowTaxResSlave::GWindowTaxResSlave()
    : Screen({.name = "GWindowTaxResSlave", .layout = "tax_res_slave.layout.xml", .modal = true}) {}

void GWindowTaxResSlave::onLoad() {
    using namespace slave_tax;
    for (const int tag : {kOk, kCancel}) onTap(tag, &Listener::btnOkCallback);
    onTap(kCollect, &Listener::btnCollectTaxCallback);
}

// Runs again for each tick of the countdown. It relies on `remainingSeconds` being up to date,
// since that field decides both the text and the panel: 0 shows the collect panel, anything else
// the waiting one.
void GWindowTaxResSlave::fill() {
    using namespace slave_tax;
    const SlaveTaxOffer& offer = getUserData();
    label(kName).setText(offer.name);
    label(kLevel).setText("Lv " + std::to_string(offer.level));
    label(kSilver).setNumber(offer.silver);
    label(kCountdown).setText(countdownText(offer.remainingSeconds));
    showOnly(offer.remainingSeconds == 0 ? kDuePanel : kWaitPanel, {kDuePanel, kWaitPanel});
}

void GWindowTaxResSlave::onBeforeFrame() {
    SlaveTaxOffer& offer = getUserData();
    // At zero the countdown is over and the box is no longer refilled, so the collect panel stays.
    if (offer.remainingSeconds == 0 || !m_second.changed()) return;
    // Taken from the end time instead of subtracting one, so a stall does not make the countdown
    // late: after 10 seconds without a frame it drops by 10. The reference writes into the box's
    // own record, which `fill` reads next.
    offer.remainingSeconds = static_cast<int32_t>(secondsUntil(offer.endTime));
    fill();
}

// Worship

TapSound GWorship_EventListener::btnWorshipCallback() {
    social().sendWorshipReq();
    return collectSound();
}

void GWorship_EventListener::btnCancelCallback() {
    window().close();
}

void GWorship_EventListener::btnGotoVipCallback() {
    openVipPage();
    window().close();
}

GWindowWorship::GWindowWorship()
    : Screen({.name = "GWindowWorship", .layout = "worship.layout.xml", .modal = true}) {}

void GWindowWorship::onLoad() {
    using namespace worship;
    for (const int tag : {kCancel, kUsedUpCancel}) onTap(tag, &Listener::btnCancelCallback);
    onTap(kWorship, &Listener::btnWorshipCallback);
    onTap(kVip, &Listener::btnGotoVipCallback);
}

// The count, price and gain are set in both modes. Any argument other than `WORSHIP_ALLOWED` leads
// to the used-up panel with its way to the VIP page.
void GWindowWorship::fill() {
    using namespace worship;
    label(kCount).setText(worshipCountText());
    label(kPrice).setText(localized(kCosts, social().getWorshipNeedGold()));
    label(kGain).setText(localized(kBrings, social().getWorshipGetMoney()));
    showOnly(openArgument() == WORSHIP_ALLOWED ? kOfferPanel : kUsedUpPanel, {kOfferPanel, kUsedUpPanel});
}
