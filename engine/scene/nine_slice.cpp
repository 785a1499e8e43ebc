/*
 * Draws a picture in nine parts so that its borders keep their size while the middle stretches.
 * Each axis is cut once in the picture and once in the content box, and draw pairs the resulting
 * cells.
 */
#include "engine/scene/nine_slice.h"

#include <array>

#include "engine/render/draw_list.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

constexpr size_t kSlices = 3;

/// The four cuts along one axis. Borders shrink in proportion where they do not fit.
std::array<float, kSlices + 1> cuts(float length, float first, float last) {
    // With length 10 and borders of 10 and 10, fit is 0.5 and the cuts are 0, 5, 5, 10: the middle
    // vanishes and no cut passes another.
    const float fit = first + last > length ? length / (first + last) : 1;
    return {0, first * fit, length - last * fit, length};
}

}  // namespace

NineSlice::NineSlice(TexturePtr texture) : m_texture(std::move(texture)) {
    const Size third = pictureSize() * (1.0f / kSlices);
    m_borders = {third.width, third.height, third.width, third.height};
    setAnchor(kAnchorCenter);
    setContentSize(pictureSize());
}

std::shared_ptr<NineSlice> NineSlice::fromFile(std::string_view path) {
    TexturePtr texture = textures().load(path);
    return texture ? std::make_shared<NineSlice>(std::move(texture)) : nullptr;
}

void NineSlice::draw(DrawList& list, const Transform& toWorld) {
    const Size size = contentSize();
    const Size picture = pictureSize();
    const Paint paint{color(), opacity()};
    if (size.empty()) return;
    // At the picture's own size the cells would line up unstretched, so one picture does the work
    // of nine.
    if (m_stretchesWhole || size == picture) {
        list.addPicture(m_texture, {{}, picture}, {{}, size}, toWorld, paint);
        return;
    }

    const auto sourceX = cuts(picture.width, m_borders.left, m_borders.right);
    const auto sourceY = cuts(picture.height, m_borders.top, m_borders.bottom);
    const auto targetX = cuts(size.width, m_borders.left, m_borders.right);
    const auto targetY = cuts(size.height, m_borders.top, m_borders.bottom);
    for (size_t row = 0; row < kSlices; ++row) {
        for (size_t column = 0; column < kSlices; ++column) {
            const Rect source =
                Rect::fromEdges(sourceX[column], sourceY[row], sourceX[column + 1], sourceY[row + 1]);
            // Rows count from the top, but y points up in node space. With height 100 and a top
            // border of 10, row 0 spans y = 90 to 100.
            const Rect target = Rect::fromEdges(targetX[column], size.height - targetY[row + 1],
                                                targetX[column + 1], size.height - targetY[row]);
            list.addPicture(m_texture, source, target, toWorld, paint);
        }
    }
}

}  // namespace engine
