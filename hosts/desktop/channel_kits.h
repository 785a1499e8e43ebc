#pragma once

#include "gamemain/account/account_platform.h"

namespace desktop {

class DesktopJava;

/// Plays the kits of all distribution channels. They have no screens: a login or a payment is answered on
/// a later frame with the result that is set here.
class ChannelKits {
public:
    /// A package may hold this file, with the URL at which the game's servers hear of payments as they would
    /// from a channel: a form of "order" and "amount". A payment that they do not accept fails.
    static constexpr const char* kPaymentUrlFile = "channel_payment_url.txt";

    explicit ChannelKits(DesktopJava& java);
    ChannelKits(const ChannelKits&) = delete;
    ChannelKits& operator=(const ChannelKits&) = delete;

    ChannelLoginResult loginResult{.mid = "channel-0001",
                                   .userName = "traveller",
                                   .nickname = "Traveller",
                                   .token = "channel-token-5f3a"};
    /// Its order number is filled in from the payment.
    ChannelPaymentResult paymentResult{.message = "Payment received"};

private:
    void defineKit(DesktopJava& java, const PlatformTraits& traits);
    void logIn(AccountPlatId receiver) const;
    void pay(AccountPlatId receiver, const std::string& order, int32_t amount) const;
};

}  // namespace desktop
