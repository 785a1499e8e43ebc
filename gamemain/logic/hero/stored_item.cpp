/*
 * Finds where a copied card or piece of equipment lies in the player's storage, trying the line-up
 * before the bag; an empty or unmatched copy gives nothing.
 */
#include "gamemain/logic/hero/stored_item.h"

std::optional<StoredItem> StoredItem::of(const ItemObject& copy) {
    if (copy.isEmpty()) return std::nullopt;
    const bool isCard = copy.getType() == ITEM_TYPE_ROLE_CARD;
    // Whatever is not a role card is looked up as equipment.
    const eHeroItemFieldType lineup = isCard ? HERO_FIELD_COMBAT_CARD : HERO_FIELD_COMBAT_EQUIP;
    for (const eHeroItemFieldType field : {lineup, isCard ? HERO_FIELD_CARD : HERO_FIELD_EQUIP}) {
        if (const int position = hero().findItem(field, copy); position >= 0)
            return StoredItem{{field, position}, copy.itemId};
    }
    return std::nullopt;
}
