#pragma once

#include <array>
#include <cstdint>

#include "gamemain/logic/shop/shop_records.h"
#include "gamemain/ui/node_handle.h"

/// How much the player has of what pays for these goods.
int64_t fundsFor(const GoldShopData& goods);

/// The most that can be bought at once: within the funds, the purchase limit and 99.
int largestCount(const GoldShopData& goods, int64_t funds);

/// The tags of a screen's currency pictures, from `PRICE_GOLD` on.
using CurrencyTags = std::array<int, PRICE_ORANGE_SOUL>;
void showCurrency(const NodeLookup& owner, const CurrencyTags& tags, int priceType);
