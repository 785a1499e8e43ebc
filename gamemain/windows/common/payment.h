#pragma once

#include <string>

#include "gamemain/logic/shop/shop_records.h"
#include "gamemain/ui/node_handle.h"

// What the payment box and the message box's recharge panel share.

/// Fills the labels of gold, bonus and price, which have the same tags in both.
void showPackage(const NodeLookup& box, const GoldRechargeData& package);

/// What the channel's payment page calls the package.
std::string productText(const GoldRechargeData& package);

/// Hands a payment to the channel, unless the price is too large to be told in hundredths.
void startPayment(int price, const std::string& product, const std::string& orderId);
