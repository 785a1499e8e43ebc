#pragma once

#include "engine/scene/sprite.h"
#include "gamemain/ui/widgets/card_marks.h"

/// A card's or an item's picture with its marks, which are drawn at the scale of the picture.
class CardSprite : public engine::Sprite, public CardMarks {
public:
    enum eRenderMode { RENDER_MODE_NORMAL = 0, RENDER_MODE_GRAY = 1 };

    explicit CardSprite(engine::SpriteFrame picture = {});
    /// Each of these is null when the picture cannot be had.
    static std::shared_ptr<CardSprite> create(std::string_view file);
    static std::shared_ptr<CardSprite> create(int itemId, int element);
    static std::shared_ptr<CardSprite> createWithSpriteFrameName(std::string_view name);

    /// Acts on the picture and on the marks that it has now, but for the quality and the level's text.
    void setRenderMode(eRenderMode mode);

    void setContentSize(engine::Size size) override;

private:
    engine::Point markScale() const override;
};
