/*
 * Collects the cards held in a hero field as a list of stored items, and puts a card's icon in
 * place of a layout node. Empty places are skipped, but each card keeps its original position, so
 * the list's index is not the position.
 */
#include "gamemain/windows/quality/card_parts.h"

#include <algorithm>

#include "gamemain/data/item_table.h"
#include "gamemain/ui/placeholder.h"
#include "gamemain/ui/widgets/card_sprite.h"

std::vector<StoredItem> cardsIn(eHeroItemFieldType field, int places) {
    std::vector<StoredItem> cards;
    for (int position = 0; position < places; ++position) {
        const ItemObject* card = hero().getItem(field, position);
        // With cards at 0 and 2 and nothing at 1, the result has two entries, with the positions 0
        // and 2.
        if (card && !card->isEmpty()) cards.push_back({{field, position}, card->itemId});
    }
    return cards;
}

std::vector<StoredItem> usableFormationCards() {
    // The usable number is capped at the formation's slots: 10 usable with 8 slots would read 8.
    return cardsIn(HERO_FIELD_COMBAT_CARD, std::min(hero().getCombatCardUsableNum(), Hero::kFormationSlots));
}

void showCollectedCard(const NodeRef& placeholder, int cardId, bool owned, int quality) {
    const auto icon = CardSprite::create(cardId, 0);
    // Without an icon the placeholder stays where it is.
    if (!icon) return;
    replaceNode(placeholder, icon);
    icon->setCardStar(itemTable().getItemStar(cardId));
    icon->setCardQuality(quality);
    if (!owned) icon->setRenderMode(CardSprite::RENDER_MODE_GRAY);
}
