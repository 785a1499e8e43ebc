/*
 * Joins a pressable icon with card marks, which hang on the button's own node.
 */
#include "gamemain/ui/widgets/card_button.h"

#include "gamemain/data/item_table.h"

CardButton::CardButton(std::shared_ptr<engine::NineSlice> picture)
    : Button(std::move(picture)), CardMarks(static_cast<Node&>(*this)) {}

std::shared_ptr<CardButton> CardButton::create(int itemId, int element) {
    auto icon = engine::NineSlice::fromFile(itemTable().getItemIconFilePath(itemId));
    if (!icon) return nullptr;
    auto card = std::make_shared<CardButton>(std::move(icon));
    card->setWuxingValue(element);
    return card;
}

void CardButton::needsLayout() {
    // The button's layout runs first, so that the marks are placed by the size it leaves.
    Button::needsLayout();
    adjustEmbedChildNodePos();
}
