#pragma once

#include "engine/controls/button.h"
#include "gamemain/ui/widgets/card_marks.h"

/// A card's or an item's icon that can be pressed. Its marks keep their own size.
class CardButton : public engine::Button, public CardMarks {
public:
    explicit CardButton(std::shared_ptr<engine::NineSlice> picture = nullptr);
    /// Null when the item has no icon.
    static std::shared_ptr<CardButton> create(int itemId, int element);

protected:
    void needsLayout() override;
};
