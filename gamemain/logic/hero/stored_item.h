#pragma once

#include "gamemain/data/hero.h"
#include "gamemain/ui/window_record.h"

/// Remembers an entry of the player's storage across answers, which replace entries and shift positions.
struct StoredItem {
    /// The card or piece that this is a copy of; nothing when it has left the storage or was sent anew.
    static std::optional<StoredItem> of(const ItemObject& copy);

    ItemPlace place;
    int itemId = 0;

    /// The live entry; null when another item lies there now.
    const ItemObject* find() const {
        const ItemObject* entry = hero().getItem(place.field, place.position);
        return entry && !entry->isEmpty() && entry->itemId == itemId ? entry : nullptr;
    }
    bool inLineup() const {
        return place.field == HERO_FIELD_COMBAT_CARD || place.field == HERO_FIELD_COMBAT_EQUIP;
    }
    bool operator==(const StoredItem&) const = default;
};

// The two result screens are told what was grown, and read its new values when they open.
template <>
struct WindowRecord<PWN_INTENSIFY_RESULT> : RecordIs<StoredItem> {};
template <>
struct WindowRecord<PWN_CULTIVATE_RESULT> : RecordIs<StoredItem> {};
