/*
 * Asks for confirmation of a gold package and then starts the payment. The package arrives as the
 * window's record; confirming builds a product text and an order id from it and the current
 * account, and passes both with the price to startPayment(). While opening, the box raises its
 * touch priority so that it responds above other modal screens.
 */
#include "gamemain/windows/shop/pay_tip_box.h"

#include "engine/input/touch_dispatcher.h"
#include "engine/platform/clock.h"
#include "engine/platform/utf8.h"
#include "gamemain/account/account_platform.h"
#include "gamemain/account/server_addr_table.h"
#include "gamemain/data/hero.h"
#include "gamemain/shared/logger.h"
#include "gamemain/windows/common/payment.h"

namespace {

enum Tag { kPay = 20124, kCancel = 20125 };
constexpr int kZOrder = 10000;
/// Lifts the box's controls above those of every other modal screen.
constexpr int kValveSteps = 90;
constexpr size_t kLongestProductText = 63;

/// The channels and the servers read the uid's low word as a signed number.
std::string makeOrderId(int32_t randomValue) {
    // The remainder plus 1 turns 12345 into 2346; values from zero up give 1 to 10000. The id
    // joins server, time, this number, platform and uid with underscores.
    constexpr int kRandomRange = 10'000;
    return formatText("%d_%d_%d_%d_%d", serverTable().getCurrServerId(), engine::wallTime(),
                      randomValue % kRandomRange + 1, accountPlatforms().getCurrAccountPlatID(),
                      static_cast<int32_t>(hero().getUID()));
}

}  // namespace

void GWPayTipBox_EventListener::RechargeGold_btnCallback() {
    window().close();
    logInfo("-----------doPayment----------");
    // Copied after close(), which must therefore leave the record in place.
    const GoldRechargeData package = window().getUserData();
    const std::string product(engine::utf8::cutToBytes(productText(package), kLongestProductText));
    // Kept in a variable because the log shows the full number, while the order id holds its
    // reduced form.
    const int32_t randomValue = engine::randomNumber();
    const std::string orderId = makeOrderId(randomValue);
    logInfo("-----------doPayment(%d,%s,%s)---------randomValue:%d----", package.price, product, orderId,
            randomValue);
    startPayment(package.price, product, orderId);
}

void GWPayTipBox_EventListener::btnOkCallback() {
    window().close();
}

GWindowPayTipBox::GWindowPayTipBox()
    : Screen(
          {.name = "GWindowPayTipBox", .layout = "paytipbox.layout.xml", .zOrder = kZOrder, .modal = true}) {}

void GWindowPayTipBox::onLoad() {
    onTap(kPay, &Listener::RechargeGold_btnCallback);
    onTap(kCancel, &Listener::btnOkCallback);
}

bool GWindowPayTipBox::open(GameScene* scene) {
    logInfo("GWindowPayTipBox open");
    // The steps come before Screen::open() so that they apply to what it registers for touches.
    for (int step = 0; step < kValveSteps; ++step) engine::touches().setPriorityValveEnable(true);
    const bool opened = Screen::open(scene);
    // The dispatcher is shared, so the valve is turned off whether or not the box opened.
    engine::touches().setPriorityValveEnable(false);
    return opened;
}

void GWindowPayTipBox::fill() {
    showPackage(*this, getUserData());
}
