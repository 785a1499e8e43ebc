#pragma once

#include <cstdint>

#include "gamemain/ui/window_record.h"

/// A package of gold that is sold for real money.
struct GoldRechargeData {
    int32_t price = 0;  ///< in whole units of the currency
    int32_t gold = 0;
    int32_t bonusGold = 0;
};

/// What pays for goods. The server may name others, which nobody can pay.
enum PriceType : int32_t {
    PRICE_GOLD = 1,
    PRICE_MONEY = 2,
    PRICE_BLUE_SOUL = 3,
    PRICE_PURPLE_SOUL = 4,
    PRICE_ORANGE_SOUL = 5,
};

/// Goods of the mall. `ShopGoodsTable` says what they look like.
struct GoldShopData {
    static constexpr int32_t kHealthRefill = 103;
    static constexpr int32_t kStaminaRefill = 104;
    static constexpr int32_t kArenaSkipRank = 105;

    /// The shop's tab that lists them.
    int tab() const { return goodsId / 100 - 1; }
    bool isLimited() const { return lastBuyTimes >= 0; }

    int32_t goodsId = 0;
    int32_t priceType = 0;
    int32_t price = 0;         ///< of one
    int32_t lastBuyTimes = 0;  ///< purchases left; negative for no limit
};

/// An offer of goods for a number of chips.
struct sChipData {
    int32_t chipId = 0;   ///< an item id
    int32_t goodsId = 0;  ///< names the offer
    int32_t curCount = 0;
    int32_t needCount = 0;
};

/// The argument that `PWN_SHOP` is opened with.
enum ShopTab : int { SHOP_TAB_SUPPLIES = 0, SHOP_TAB_GROWTH = 1, SHOP_TAB_GEAR = 2, SHOP_TAB_CHIPS = 3 };

/// The argument that `PWN_SHOP_BUY_TIP` is opened with.
enum BuyMode : int { BUY_AND_KEEP = 0, BUY_AND_USE = 1 };

template <>
struct WindowRecord<PWN_SHOP_BUY_TIP> : RecordIs<GoldShopData> {};
template <>
struct WindowRecord<PWN_PAY_TIP_BOX> : RecordIs<GoldRechargeData> {};
