/*
 * Fills the widgets that show one award: icon, name and count. AwardCell::show() sets the icon
 * through showItemIcon() and shrinks long names unless shrinksName is off, with the original font
 * size stored on the label's node. Unknown items get neither a name nor stars.
 */
#include "gamemain/windows/common/award_cell.h"

#include <string>

#include "engine/scene/sprite.h"
#include "gamemain/data/item_table.h"
#include "gamemain/shared/misc_utils.h"
#include "gamemain/ui/widgets/card_marks.h"
#include "gamemain/ui/widgets/number_image_button.h"

namespace {

constexpr const char* kEmptyIcon = "image/icon/card/tx_null.png";
constexpr int kFullSizeCharacters = 6;

/// Kept in a label from its first shrinking text on.
struct LayoutFontSize {
    float points;
};

}  // namespace

void showItemIcon(const NodeRef& icon, int itemId) {
    const std::string path = itemId == item::kNone ? kEmptyIcon : itemTable().getItemIconFilePath(itemId);
    if (auto* picture = icon.as<engine::Sprite>()) {
        // Read before loading, because the new file may change the sprite's size.
        const engine::Size size = icon.size();
        picture->loadFile(path);
        picture->stretchTo(size);
    } else {
        NodeHandle(icon).asButton().setPicture(path);
    }

    // Zero is passed on as well, so a reused widget does not keep the stars of its former item.
    const int stars = itemTable().hasItem(itemId) ? itemTable().getItemStar(itemId) : 0;
    if (auto* card = icon.as<CardMarks>()) card->setCardStar(stars);
    if (auto* counted = icon.as<NumberImageButton>()) counted->setItemStar(stars);
}

void setShrinkingText(const LabelHandle& label, std::string_view text) {
    engine::Node* node = label.get();
    if (!node) return;
    // Stored once; otherwise each long text would shrink the size left by the one before.
    if (!node->userValue<LayoutFontSize>()) node->setUserValue(LayoutFontSize{label.fontSize()});
    const int characters = std::max(MiscUtils::utf8_calcCharCountPure(text), kFullSizeCharacters);
    const float fullSize = node->userValue<LayoutFontSize>()->points;
    // At 24 points, nine characters give 16, while six or fewer keep 24.
    label.setFontSize(fullSize * kFullSizeCharacters / static_cast<float>(characters)).setText(text);
}

void AwardCell::show(const AwardItem& award) const {
    showItemIcon(icon, award.itemId);
    const std::string text = itemTable().hasItem(award.itemId) ? itemTable().getItemName(award.itemId) : "";
    if (shrinksName)
        setShrinkingText(name, text);
    else
        name.setText(text);
    count.setText("*" + std::to_string(award.count));
}
