#pragma once

#include <optional>

#include "gamemain/logic/hero/stored_item.h"
#include "gamemain/ui/tips.h"

// What the screens share in which one card passes its growth or its internal force to another.

enum InheritPayMode : int32_t { INHERIT_WITH_MONEY = 0, INHERIT_WITH_GOLD = 1 };

/// Whether the player's VIP level allows this way to pay; if not, a tip says which level is needed.
inline bool mayInheritWith(int payMode) {
    constexpr int kVipForGold = 5;
    constexpr TextId kNeedsVip{155};
    if (payMode != INHERIT_WITH_GOLD || hero().getVip() >= kVipForGold) return true;
    ShowTip(kNeedsVip, kVipForGold);
    return false;
}

/// The chosen card; null without a choice, and when the card has left its place.
inline const ItemObject* cardOf(const std::optional<StoredItem>& choice) {
    return choice ? choice->find() : nullptr;
}
