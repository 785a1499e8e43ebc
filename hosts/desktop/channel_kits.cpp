#include "hosts/desktop/channel_kits.h"

#include "engine/engine.h"
#include "engine/files/files.h"
#include "engine/http/http_client.h"
#include "engine/platform/console.h"
#include "hosts/desktop/desktop_java.h"

namespace desktop {
namespace {

using engine::JavaCall;

constexpr int kPaymentRefused = 1;

ThirdPartyAccountPlat& bridge(AccountPlatId id) {
    return *accountPlatforms().getAccountPlat(id);
}

std::string paymentUrl() {
    const std::string text = engine::files().readOptional(ChannelKits::kPaymentUrlFile).value_or("");
    return text.substr(0, text.find_first_of("\r\n"));
}

}  // namespace

ChannelKits::ChannelKits(DesktopJava& java) {
    for (int id = ACCOUNT_PLAT_DEFAULT; id <= kLastAccountPlat; ++id) {
        const PlatformTraits& traits = *findPlatformTraits(id);
        if (traits.firstId == id && !traits.kit.empty()) defineKit(java, traits);
    }
}

void ChannelKits::defineKit(DesktopJava& java, const PlatformTraits& traits) {
    const std::string kit = traits.kitClass();
    const AccountPlatId receiver = traits.firstId;
    java.defineAction(kit, "doLogin", [this, receiver](const JavaCall&) { logIn(receiver); });
    java.defineAction(kit, "doPayment", [this, receiver](const JavaCall& call) {
        pay(receiver, std::get<std::string>(call.arguments.at(1)), std::get<int32_t>(call.arguments.at(2)));
    });
    for (const char* page : {"showExitPage", "doOpenEntrancePage"}) java.defineAnnounced(kit, page);
}

void ChannelKits::logIn(AccountPlatId receiver) const {
    engine::Engine::instance().post(
        [receiver, result = loginResult] { bridge(receiver).onLoginResult(result); });
}

void ChannelKits::pay(AccountPlatId receiver, const std::string& order, int32_t amount) const {
    ChannelPaymentResult result = paymentResult;
    result.orderNumber = order;
    const std::string url = paymentUrl();
    if (url.empty() || result.errorCode != 0) {
        engine::Engine::instance().post([receiver, result] { bridge(receiver).onPaymentResult(result); });
        return;
    }
    // An order text is digits, "-" and "_", which a form takes as they are.
    engine::http().send(
        {.method = engine::HttpRequest::Method::Post,
         .url = url,
         .body = fmt::format("order={}&amount={}", order, amount)},
        [receiver, result](engine::HttpResponse& response) {
            const ChannelPaymentResult refusal{kPaymentRefused, result.orderNumber, response.error};
            bridge(receiver).onPaymentResult(response.succeeded() ? result : refusal);
        });
}

}  // namespace desktop
