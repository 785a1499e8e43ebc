/*
 * Carries a channel's logins and payments to its Java kit or to the game's own servers, as the
 * platform's traits decide. A kit login returns through onLoginResult, which stores the account
 * and starts the connection on which the game's login follows. A two-step payment is parked in
 * m_pending until doPayment_impl brings the game server's order number. Channels that pay through
 * IPay park it on that bridge, so the later steps find it through payer().
 */
#include "gamemain/account/account_platform.h"

#include <utility>

#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/host.h"
#include "engine/platform/utf8.h"
#include "engine/scene/notification_center.h"
#include "gamemain/account/conn_mgr_logic.h"
#include "gamemain/account/login_logic.h"
#include "gamemain/account/register_logic.h"
#include "gamemain/logic/game_logic.h"
#include "gamemain/logic/shop/gold_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"

namespace {

using enum PlatformTraits::Quirk;
using Login = PlatformTraits::Login;
using Payment = PlatformTraits::Payment;

constexpr size_t kLongestOrderText = 255;
/// Stands for the product text in a two-step payment.
constexpr const char* kOrderProduct = "order";
constexpr TextId kNoAccount{565};

}  // namespace

template <class... Args>
void ThirdPartyAccountPlat::callKit(const char* method, Args... arguments) const {
    engine::java().callVoid({m_traits.kitClass(), method, {arguments...}});
}

bool ThirdPartyAccountPlat::needDefaultAccountSupport() const {
    return m_traits.login == Login::GameAccount;
}

void ThirdPartyAccountPlat::doLogin(int serverId) {
    if (m_traits.login == Login::ChannelKit) {
        callKit("doLogin", serverId);
        logInfo("%s::doLogin(%d)", m_traits.name, serverId);
        return;
    }
    logic<GameLogic_Register>().sendInfoHttpRequest(GameLogic_Register::LORS_LOGIN);
    if (m_traits.has(kLoadsAtOnce)) windows().openWindow(PWN_LOAD, LOAD_PLATFORM_LOGIN);
}

void ThirdPartyAccountPlat::onLoginResult(const ChannelLoginResult& result) {
    if (m_traits.login != Login::ChannelKit) return;
    if (!logicMgr().getLogic(LOGIC_LOGIN)) {
        logWarn("%s::onLoginResult dropped: the game is not entered yet", m_traits.name);
        return;
    }
    if (!m_traits.has(kLoginInApp)) engine::notifications().post(engine::kEventComeToForeground);
    logInfo("%s::onLoginResult errorCode : %d errMsg:%s", m_traits.name, result.errorCode,
            result.errorMessage);
    logInfo("%s args: mid(%s),username(%s),nickname(%s)", m_traits.name, result.mid, result.userName,
            result.nickname);
    if (result.errorCode == 0 && !result.mid.empty()) {
        enterWith(result);
    } else {
        // A success without an open id has no account to log in with.
        stage().switchScene(SCENE_LOGIN);
        result.errorCode == 0 ? ShowTip(kNoAccount) : ShowTip(result.errorMessage);
    }
}

void ThirdPartyAccountPlat::enterWith(const ChannelLoginResult& account) const {
    logic<GameLogic_Register>().setAccount(account.userName);
    logInfo("---------setLoginUser------");
    // Must come before the connect: the login that follows the connection sends what is stored
    // here. It also clears the relogin key, so that the player logs in afresh instead of resuming
    // an earlier session.
    logic<GameLogic_Login>().setLoginUser(account.mid, account.token,
                                          accountPlatforms().getCurrAccountPlatID());
    // True also when a link already stands or the server's name is still being looked up; the load
    // window opens then too.
    if (!logic<GameLogic_ConnMgr>().connectGameServ()) return;
    if (m_traits.has(kLoginInApp)) logInfo(".. GWindowLogin connect to game server ...");
    windows().openWindow(PWN_LOAD, LOAD_PLATFORM_LOGIN);
}

void ThirdPartyAccountPlat::doLogout() {
    if (m_traits.login == Login::ChannelKit) callKit("doLogout");
}

ThirdPartyAccountPlat& ThirdPartyAccountPlat::payer() {
    return m_traits.payment == Payment::ThroughIPay ? *accountPlatforms().getAccountPlat(ACCOUNT_PLAT_CWIPAY)
                                                    : *this;
}

void ThirdPartyAccountPlat::doPayment(int amount, const std::string& productText,
                                      const std::string& orderText) {
    switch (m_traits.payment) {
    case Payment::None: break;
    case Payment::Direct: callKit("doPayment", productText, orderText, amount); break;
    case Payment::OrderText:
        requestOrderNumber({amount, std::string(engine::utf8::cutToBytes(orderText, kLongestOrderText))});
        break;
    case Payment::OrderNumber: requestOrderNumber({amount, {}}); break;
    // The IPay bridge runs this same switch with its own traits, which must name another way of
    // payment, or the call would repeat without end.
    case Payment::ThroughIPay: payer().doPayment(amount, productText, orderText); break;
    }
}

// m_pending also serves as the lock: while it is set, another payment is ignored. It is set only
// if the request went out, as otherwise no answer would come to free it. An amount of 600 asks for
// an order of 6 units, and the kit later gets the 600.
void ThirdPartyAccountPlat::requestOrderNumber(PendingPayment payment) {
    if (m_pending) return;
    if (logic<GameLogic_Gold>().sendNewPayOrderIdReq(payment.amount / kHundredthsPerUnit))
        m_pending = std::move(payment);
}

void ThirdPartyAccountPlat::doPayment_impl(int orderNumber) {
    // Emptied before the kit is called, so that a repeated order number finds nothing and starts
    // no second payment.
    const auto payment = std::exchange(payer().m_pending, std::nullopt);
    if (!payment) return;
    // Order number 1234 reaches the kit as "1234" when no text was parked; a parked "gems" goes in
    // its place, and the number then only releases the payment.
    const std::string order = payment->orderText.empty() ? std::to_string(orderNumber) : payment->orderText;
    payer().callKit("doPayment", kOrderProduct, order, payment->amount);
}

// Without this, a payment whose number never comes would block each later one in
// requestOrderNumber.
void ThirdPartyAccountPlat::dropPendingPayment() {
    payer().m_pending.reset();
}

void ThirdPartyAccountPlat::onPaymentResult(const ChannelPaymentResult& result) {
    if (m_traits.payment == Payment::None) return;
    logInfo("---onPaymentResult----------errorCode(%d),orderNo(%s),errMsg(%s)------------", result.errorCode,
            result.orderNumber, result.message);
    windows().closeWindow(PWN_GOLD_RECHARGE);
    if (m_traits.has(kTipsPayment) && result.errorCode == 0 && !result.message.empty())
        ShowTip(result.message);
}

std::string ThirdPartyAccountPlat::getTailJumpUrl() const {
    return m_traits.has(kNoTailUrl) ? std::string() : accountPlatforms().getTailUrl(m_traits.firstId);
}

void ThirdPartyAccountPlat::showPlatFeatureWindow() {
    if (m_traits.has(kFloatButton)) callKit("showFloatButton", 1);
}

void ThirdPartyAccountPlat::onNewUser(uint64_t number) {
    if (!m_traits.has(kCountsUsers)) return;
    // Sent as text because Java's long is signed and could not hold the upper half of the range.
    const std::string text = std::to_string(number);
    logInfo("%s::onNewUser %s", m_traits.name, text);
    callKit("onNewUser", text);
}

bool ThirdPartyAccountPlat::showExitPage() {
    if (m_traits.has(kExitPage)) callKit("showExitPage");
    // True says only that the kit was asked, not that the player chose to leave.
    return m_traits.has(kExitPage);
}

void ThirdPartyAccountPlat::openEntrancePage() {
    if (m_traits.has(kEntrancePage)) callKit("doOpenEntrancePage");
}
