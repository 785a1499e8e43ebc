#pragma once

#include <vector>

#include "gamemain/logic/hero/stored_item.h"
#include "gamemain/ui/node_handle.h"
#include "gamemain/ui/widgets/card_marks.h"

// What the screens of souls, quality and internal force share.

/// The cards among the first `places` of the formation or the card bag, by position.
std::vector<StoredItem> cardsIn(eHeroItemFieldType field, int places);
std::vector<StoredItem> usableFormationCards();

/// Puts a card's icon in the placeholder's stead: gray if the player does not own the card.
void showCollectedCard(const NodeRef& placeholder, int cardId, bool owned,
                       int quality = CardMarks::kNoQuality);
