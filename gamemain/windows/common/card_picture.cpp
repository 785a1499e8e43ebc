/*
 * Fits pictures whose transparent borders were trimmed from the file into a sprite of fixed size,
 * using recorded original sizes and offsets.
 */
#include "gamemain/windows/common/card_picture.h"

#include "engine/scene/sprite.h"
#include "gamemain/data/item_table.h"
#include "gamemain/data/picture_tables.h"

void showFittedPicture(const SpriteHandle& sprite, const std::string& path) {
    // Taken before loading, which may change the sprite's size.
    const engine::Size frame = sprite.size();
    auto* picture = sprite.as<engine::Sprite>();
    if (!picture) return;
    if (!picture->loadFile(path)) {
        // What it showed before would pass for this picture.
        picture->setTexture(nullptr);
        return;
    }

    const PictureOffsetSet& trims = PictureOffsetSet::instance();
    const engine::Size loaded = picture->contentSize();
    // A file without a recorded original size counts as untrimmed.
    const engine::Size untrimmed = trims.getFileOrigSize(path).empty() ? loaded : trims.getFileOrigSize(path);
    // A frame of 200x100 for an original of 400x200 scales by 0.5, so a trimmed 300x100 is drawn
    // at 150x50. The axes scale separately and may distort.
    const engine::Point scale{frame.width / untrimmed.width, frame.height / untrimmed.height};
    const engine::Point offset = trims.getFileOffset(path);
    picture->setOffset({offset.x * scale.x, offset.y * scale.y});
    picture->setTextureRect(picture->textureRect(), {{}, {loaded.width * scale.x, loaded.height * scale.y}},
                            frame);
}

bool showCardPicture(const SpriteHandle& sprite, int cardId) {
    const RoleCardProperty* card = itemTable().hasItem(cardId) ? itemTable().findCard(cardId) : nullptr;
    if (card) showFittedPicture(sprite, "image/pic/card/" + card->largePicName + ".png");
    // True means a known card, even if its file failed to load.
    return card != nullptr;
}
