#pragma once

#include <cstdint>

#include "gamemain/data/item_object.h"
#include "gamemain/ui/window_record.h"

// What screens hand to those that show or work on one of the player's things.

/// The formation's place (slot * 100 + position) that the detail was opened from; -1 from a bag.
template <>
struct WindowRecord<PWN_EQUIP_DETAIL> : RecordIs<int32_t> {};

/// The position in the item bag.
template <>
struct WindowRecord<PWN_ITEM_DETAIL> : RecordIs<int32_t> {};

template <>
struct WindowRecord<PWN_SELL_ITEM> : RecordIs<ItemObject> {};

/// The piece to select.
template <>
struct WindowRecord<PWN_INTENSIFY> : RecordIs<ItemObject> {};

/// The argument with which the intensify screen builds its list and asks for the stones.
inline constexpr int kOpenIntensifyAfresh = 3;
/// The argument with which the training screen builds its list.
inline constexpr int kOpenCardTrainWithList = 1;

/// The entry that starts picked. Any record, also an empty one, drops the other picks at the next refresh.
template <>
struct WindowRecord<PWN_RESOLVE> : RecordIs<ItemObject> {};

/// A card to look at, for an opening with -1.
template <>
struct WindowRecord<PWN_CARD_DETAIL> : RecordIs<ItemObject> {};

/// The card that the player came from.
template <>
struct WindowRecord<PWN_CARD_TRAIN> : RecordIs<ItemObject> {};

/// The source to select: a copy, which `Hero::findItem` leads back to.
template <>
struct WindowRecord<PWN_INHERIT> : RecordIs<ItemObject> {};
