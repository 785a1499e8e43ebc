/*
 * Draws the left share of another sprite's picture, cropping the texture rectangle and the target
 * alike so that the picture is cut, not squeezed.
 */
#include "engine/scene/progress_bar.h"

#include <algorithm>

#include "engine/render/draw_list.h"

namespace engine {

ProgressBar::ProgressBar(std::shared_ptr<Sprite> source) {
    setAnchor(kAnchorCenter);
    setSprite(std::move(source));
}

void ProgressBar::setSprite(std::shared_ptr<Sprite> source) {
    m_source = std::move(source);
    if (!m_source) return;
    // Size, tint and opacity are copied once, whereas `draw` reads the sprite's texture, rectangle
    // and program afresh.
    setContentSize(m_source->contentSize());
    setColor(m_source->color());
    setOpacity(m_source->opacity());
}

void ProgressBar::setPercentage(float percentage) {
    m_percentage = percentage > 0 ? std::min(percentage, kFull) : 0;  // 0 / 0 lands on 0 as well
}

void ProgressBar::draw(DrawList& list, const Transform& toWorld) {
    if (!m_source) return;
    Rect source = m_source->textureRect();
    Rect target{{}, contentSize()};
    // At 25 per cent, a part 200 wide is read 50 wide.
    source.size.width *= m_percentage / kFull;
    target.size.width *= m_percentage / kFull;
    list.addPicture(m_source->texture(), source, target, toWorld, {color(), opacity(), m_source->program()});
}

}  // namespace engine
