/*
 * Turns a sprite frame into a drawn picture. Changes to the rectangles go through
 * `setSpriteFrame`, which keeps the content size and the drawn area in step with them. `draw` and
 * `drawnArea` use the same quad and the same flip, so the reported area matches the picture.
 */
#include "engine/scene/sprite.h"

#include "engine/render/draw_list.h"
#include "engine/render/texture_cache.h"

namespace engine {

Sprite::Sprite() : Sprite(SpriteFrame{}) {}

Sprite::Sprite(SpriteFrame frame) {
    setAnchor(kAnchorCenter);
    setSpriteFrame(std::move(frame));
}

std::shared_ptr<Sprite> Sprite::fromFile(std::string_view path) {
    const TexturePtr texture = textures().load(path);
    return texture ? std::make_shared<Sprite>(texture) : nullptr;
}

bool Sprite::loadFile(std::string_view path) {
    const TexturePtr loaded = textures().load(path);
    if (loaded) setSpriteFrame(SpriteFrame::whole(loaded));
    return loaded != nullptr;
}

void Sprite::setSpriteFrame(SpriteFrame frame) {
    m_frame = std::move(frame);
    setContentSize(m_frame.untrimmedSize);
    drawnAreaChanged();
}

void Sprite::setTextureRect(const Rect& part) {
    setTextureRect(part, {{}, part.size}, part.size);
}

void Sprite::setTextureRect(const Rect& part, const Rect& drawn, Size untrimmedSize) {
    // The offset is carried over. `part` may refer to the current frame's own rectangle, as in
    // `stretchTo`; it is copied into the new frame before the old one is overwritten.
    setSpriteFrame({m_frame.texture, part, drawn, untrimmedSize, m_frame.offset});
}

void Sprite::setOffset(Point offset) {
    m_frame.offset = offset;
    drawnAreaChanged();
}

void Sprite::draw(DrawList& list, const Transform& toWorld) {
    list.addPicture(m_frame.texture, m_frame.textureRect, unflippedQuad(),
                    toWorld * flipWithin(m_frame.untrimmedSize), {color(), opacity(), m_program});
}

Rect Sprite::drawnArea() const {
    return flipWithin(m_frame.untrimmedSize).apply(unflippedQuad());
}

Rect Sprite::unflippedQuad() const {
    const Rect& drawn = m_frame.drawnRect;
    // Without an offset, a 40 by 20 rectangle with origin (5, 0) in an untrimmed 100 by 80 lands
    // at (5 + 50 - 20, 0 + 40 - 10), which is (35, 30).
    return {drawn.origin + m_frame.untrimmedSize.center() - drawn.size.center() + m_frame.offset, drawn.size};
}

}  // namespace engine
