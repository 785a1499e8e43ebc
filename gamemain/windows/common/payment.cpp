/*
 * Puts a recharge package into words for the player and hands its payment to the channel. The
 * labels and the product text come from localized lines with the package's numbers filled in.
 */
#include "gamemain/windows/common/payment.h"

#include <utility>

#include "gamemain/account/account_platform.h"
#include "gamemain/data/l10n.h"
#include "gamemain/shared/logger.h"

namespace {

enum Tag { kGoldLabel = 20121, kBonusLabel = 20122, kPriceLabel = 20123 };
constexpr TextId kGoldLine{123};
constexpr TextId kBonusLine{124};
constexpr TextId kPriceLine{125};
constexpr TextId kGold{126};
constexpr TextId kGoldWithBonus{131};

}  // namespace

void showPackage(const NodeLookup& box, const GoldRechargeData& package) {
    box.label(kGoldLabel).setText(localized(kGoldLine, package.gold));
    box.label(kBonusLabel).setText(localized(kBonusLine, package.bonusGold));
    box.label(kPriceLabel).setText(localized(kPriceLine, package.price));
}

// The bonus is named only when there is one, so a package without it never reads as having a bonus
// of 0.
std::string productText(const GoldRechargeData& package) {
    return package.bonusGold > 0 ? localized(kGoldWithBonus, package.gold, package.bonusGold)
                                 : localized(kGold, package.gold);
}

void startPayment(int price, const std::string& product, const std::string& orderId) {
    // The product is formed in 64 bits, so that the range check sees the true amount and not an
    // int that has already overflowed.
    const int64_t amount = int64_t{price} * kHundredthsPerUnit;
    if (std::in_range<int>(amount))
        accountPlatform().doPayment(static_cast<int>(amount), product, orderId);
    else
        logError("no payment: the price %d is out of range", price);
}
