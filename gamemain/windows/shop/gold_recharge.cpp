/*
 * Lists the gold packages on sale and opens the payment box for the one tapped. fill() shows the
 * VIP standing, builds the rows from the list held by GameLogic_Gold, and requests that list if it
 * is still empty; rows for a late reply need another fill().
 */
#include "gamemain/windows/shop/gold_recharge.h"

#include "gamemain/account/account_platform.h"
#include "gamemain/data/l10n.h"
#include "gamemain/logic/shop/gold_logic.h"
#include "gamemain/ui/row_list.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/card_picture.h"
#include "gamemain/windows/shop/vip_standing.h"

namespace {

enum Tag { kList = 1000, kLevel = 9001, kProgress = 9002, kNote = 9003, kClose = 9999, kRow = 10000 };
enum RowTag { kPrice = 100001, kGold = 100003, kBonus = 100005, kTapArea = 100006 };
constexpr float kRowGap = 2;

constexpr TextId kCurrencyUnit{105};
constexpr TextId kRechargeNote{373};

/// One channel takes small amounts only.
bool isOffered(const GoldRechargeData& package) {
    // The limit is inclusive: a package priced 100 is offered on every platform, one priced 101 is
    // withheld on the two YDMM ones.
    constexpr int kLargestSmallPrice = 100;
    const int platform = accountPlatforms().getCurrAccountPlatID();
    return package.price <= kLargestSmallPrice ||
           (platform != ACCOUNT_PLAT_YDMM && platform != ACCOUNT_PLAT_YDMM_21);
}

}  // namespace

TapSound GWindowGoldRecharge_EventListener::btnButtonCallback() {
    window().close();
    return TapSound::None;
}

TapSound GWindowGoldRecharge_EventListener::rechargeItemCallback(const GoldRechargeData& package) {
    windows().openWindowWith<PWN_PAY_TIP_BOX>(package);
    return TapSound::None;
}

GWindowGoldRecharge::GWindowGoldRecharge()
    : Screen({.name = "GWindowGoldRecharge", .layout = "goldrecharge.layout.xml", .modal = true}) {}

void GWindowGoldRecharge::onLoad() {
    detachTemplate(kRow);
    onTap(kClose, &Listener::btnButtonCallback);
}

void GWindowGoldRecharge::fill() {
    if (showVipStanding(label(kLevel), label(kProgress)))
        label(kNote).setText(localized(kRechargeNote)).show();
    setGoldRechargeColumn();
    auto& gold = logic<GameLogic_Gold>();
    // With a list already held no request goes out, so refilling the window costs no traffic.
    if (gold.getRechargeList().empty()) gold.sendGetGoldRechargeData();
}

void GWindowGoldRecharge::setGoldRechargeColumn() {
    const auto& packages = logic<GameLogic_Gold>().getRechargeList();
    RowList list(scrollView(kList));
    // Goes from the last package to the first. The test precedes the decrement, so three packages
    // give 2, 1, 0, and an empty list ends at once without the unsigned index wrapping into the
    // body.
    for (size_t index = packages.size(); index-- > 0;) {
        if (isOffered(packages[index]))
            setSubData(list.addRow(node(kRow), kRowGap), packages[index], index % 2 == 0);
    }
    list.showTop();
}

void GWindowGoldRecharge::setSubData(const NodeHandle& row, const GoldRechargeData& package, bool evenRow) {
    showFittedPicture(row.asSprite(), formatText("%srecharge/%s.png", WindowManager::getImagePath(),
                                                 evenRow ? "liebiao1" : "liebiao0"));
    row.label(kPrice).setText(formatText("%d %s", package.price, localized(kCurrencyUnit)));
    row.label(kGold).setNumber(package.gold);
    row.label(kBonus).setNumber(package.bonusGold);
    // The tap area lets touches through, so a drag that starts on a row can still scroll the list.
    onTap(row.layer(kTapArea).setSwallowsTouches(false), &Listener::rechargeItemCallback, package);
}
