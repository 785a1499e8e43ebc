/*
 * Works out what the player can pay with, how many goods that buys, and which currency picture
 * belongs to a price.
 */
#include "gamemain/windows/shop/price.h"

#include <algorithm>
#include <limits>

#include "gamemain/data/hero.h"

int64_t fundsFor(const GoldShopData& goods) {
    switch (goods.priceType) {
    case PRICE_GOLD: return hero().getGold();
    case PRICE_MONEY:
        // The minimum is taken while the amount is still unsigned; a larger one would turn
        // negative in the cast.
        return static_cast<int64_t>(
            std::min<uint64_t>(hero().getMoney(), std::numeric_limits<int64_t>::max()));
    case PRICE_BLUE_SOUL: return hero().getCardSoul(SOUL_BLUE);
    case PRICE_PURPLE_SOUL: return hero().getCardSoul(SOUL_PURPLE);
    case PRICE_ORANGE_SOUL: return hero().getCardSoul(SOUL_ORANGE);
    default: return 0;
    }
}

int largestCount(const GoldShopData& goods, int64_t funds) {
    constexpr int kMostAtOnce = 99;
    const int allowed = goods.isLimited() ? std::min(goods.lastBuyTimes, kMostAtOnce) : kMostAtOnce;
    // Funds of 500 at a price of 30 give 16, or 5 if only 5 purchases are left. A price of 0 skips
    // the division and gives the full allowance.
    return goods.price > 0 ? static_cast<int>(std::clamp<int64_t>(funds / goods.price, 0, allowed)) : allowed;
}

void showCurrency(const NodeLookup& owner, const CurrencyTags& tags, int priceType) {
    int type = PRICE_GOLD;
    // The position in the array stands for the price type, so the order of the tags matters. A
    // type without a position hides all the pictures.
    for (const int tag : tags) owner.node(tag).setVisible(type++ == priceType);
}
