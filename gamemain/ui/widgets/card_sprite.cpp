/*
 * Builds card pictures from a file, an item id or an animation frame, and passes changes of size
 * and shader on to the marks that lie on them. The marks follow the picture through markScale(),
 * the ratio of content size to texture size.
 */
#include "gamemain/ui/widgets/card_sprite.h"

#include "engine/render/texture_cache.h"
#include "engine/scene/animation.h"
#include "gamemain/data/item_table.h"

CardSprite::CardSprite(engine::SpriteFrame picture)
    : Sprite(std::move(picture)), CardMarks(static_cast<Node&>(*this)) {}

std::shared_ptr<CardSprite> CardSprite::create(std::string_view file) {
    const engine::TexturePtr picture = engine::textures().load(file);
    return picture ? std::make_shared<CardSprite>(engine::SpriteFrame::whole(picture)) : nullptr;
}

std::shared_ptr<CardSprite> CardSprite::create(int itemId, int element) {
    auto card = create(itemTable().getItemIconFilePath(itemId));
    if (card) card->setWuxingValue(element);
    return card;
}

std::shared_ptr<CardSprite> CardSprite::createWithSpriteFrameName(std::string_view name) {
    const engine::SpriteFrame* picture = engine::animations().findFrame(name);
    return picture ? std::make_shared<CardSprite>(*picture) : nullptr;
}

void CardSprite::setRenderMode(eRenderMode mode) {
    const auto shader =
        mode == RENDER_MODE_GRAY ? engine::ShaderProgram::Gray : engine::ShaderProgram::Normal;
    setProgram(shader);
    for (const CardMarkTag markTag : {kLevelMarkTag, kStarFrameTag, kCornerMarkTag}) {
        if (Sprite* picture = mark(markTag)) picture->setProgram(shader);
    }
}

void CardSprite::setContentSize(engine::Size size) {
    // The new size must be in place before the marks are fitted to it.
    Sprite::setContentSize(size);
    adjustEmbedChildNodePos();
}

engine::Point CardSprite::markScale() const {
    // Guards the divisions below, so a card without a picture keeps its marks at full scale. A
    // texture 100 wide that is shown 50 wide gives 0.5.
    if (!texture() || texture()->size().empty()) return {1, 1};
    return {contentSize().width / texture()->size().width, contentSize().height / texture()->size().height};
}
