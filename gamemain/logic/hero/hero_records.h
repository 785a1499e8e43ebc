#pragma once

#include <cstdint>

#include "gamemain/ui/window_record.h"

// What `GameLogic_Hero` hands to screens.

struct LevelUpRecord {
    int32_t level = 0;
    int32_t gold = 0;  ///< Awarded, like `money`.
    int32_t money = 0;
    /// The level last told of: what each level after it opens is told with this one, so a jump of several
    /// levels leaves out none. Not below `level` - 1.
    int32_t fromLevel = 0;
};

template <>
struct WindowRecord<PWN_LEVELUP_BOX> : RecordIs<LevelUpRecord> {};

/// The price of exploring for an item, or the outcome of a try.
struct ExploreRecord {
    enum Kind { kPrice, kOutcome };

    Kind kind = kPrice;
    int32_t goodsId = 0;
    int32_t silverCount = 0;  ///< Of a price, like `potCount`.
    int32_t potCount = 0;
    int32_t payBack = 0;  ///< Of an outcome: the silver that comes back in place of the item.

    bool isFound() const { return kind == kOutcome && payBack <= 0; }
};

template <>
struct WindowRecord<PWN_EXPLORE_ITEM> : RecordIs<ExploreRecord> {};

/// Why the card shop is to refresh itself.
enum CardShopEvent : int { CARD_SHOP_PLAYER_CHANGED = 2, CARD_SHOP_LEVEL_CHANGED = 3 };

template <>
struct WindowRecord<PWN_KEZHAN> : RecordIs<CardShopEvent> {};
