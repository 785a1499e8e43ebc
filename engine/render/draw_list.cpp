/*
 * Turns pictures and coloured boxes into quads in surface pixels and groups them into batches.
 * `reset` sets the scale and the outermost clip that later calls use, so it comes first in a
 * frame. Both kinds of quad pass through `addQuad`, which drops the invisible ones, and only the
 * latest batch can grow, which preserves the painting order.
 */
#include "engine/render/draw_list.h"

#include <cmath>

#include "engine/platform/check.h"

namespace engine {
namespace {

std::array<uint8_t, 4> premultiplied(const Paint& paint) {
    const auto scaled = [&](uint8_t channel) {
        // Adding half the divisor rounds to the nearest value instead of down.
        return static_cast<uint8_t>((channel * paint.opacity + kOpaque / 2) / kOpaque);
    };
    return {scaled(paint.color.r), scaled(paint.color.g), scaled(paint.color.b), paint.opacity};
}

/// Where a part of `source` lands when `source` (y down) is drawn into `target` (y up).
Rect targetOfPart(const Rect& part, const Rect& source, const Rect& target) {
    const float scaleX = target.size.width / source.size.width;
    const float scaleY = target.size.height / source.size.height;
    // The vertical axis flips: in a source 100 high drawn 200 high from y 0, the part from 0 to 25
    // lands at 150 to 200, the top.
    return {{target.minX() + (part.minX() - source.minX()) * scaleX,
             target.minY() + (source.maxY() - part.maxY()) * scaleY},
            {part.size.width * scaleX, part.size.height * scaleY}};
}

}  // namespace

void DrawList::reset(Size points, Size pixels) {
    m_toPixels = {};
    if (!points.empty()) {
        m_toPixels.a = pixels.width / points.width;
        m_toPixels.d = pixels.height / points.height;
    }
    // This entry covers the whole surface and stays at the bottom of the stack, because
    // `m_clips.back()` is read without a test for emptiness.
    m_clips.assign(1, Rect{{}, pixels});
    m_vertices.clear();
    m_batches.clear();
}

void DrawList::addPicture(const TexturePtr& texture, const Rect& source, const Rect& target,
                          const Transform& toWorld, const Paint& paint) {
    if (!texture) return;
    // Trimming the source also trims the target in proportion, so the remaining part is not
    // stretched.
    const Rect part = source.intersection(texture->bounds());
    if (part.empty()) return;

    const Size size = texture->size();
    const Rect texCoords{{part.minX() / size.width, part.minY() / size.height},
                         {part.size.width / size.width, part.size.height / size.height}};
    addQuad(texture, texCoords, targetOfPart(part, source, target), toWorld, paint);
}

void DrawList::addColor(const Rect& target, const Transform& toWorld, const Paint& paint) {
    addQuad(nullptr, {}, target, toWorld, paint);
}

void DrawList::pushClip(const Rect& worldBox) {
    // Intersecting with the current clip confines a nested box to the one around it. Edges are
    // rounded to whole pixels, and an empty box is pushed as well, so that each `popClip` has its
    // match.
    const Rect box = m_toPixels.apply(worldBox).intersection(m_clips.back());
    m_clips.push_back(box.empty() ? Rect{}
                                  : Rect::fromEdges(std::round(box.minX()), std::round(box.minY()),
                                                    std::round(box.maxX()), std::round(box.maxY())));
}

void DrawList::popClip() {
    ENGINE_CHECK(m_clips.size() > 1);
    m_clips.pop_back();
}

void DrawList::addQuad(const TexturePtr& texture, const Rect& texCoords, const Rect& target,
                       const Transform& toWorld, const Paint& paint) {
    if (paint.opacity == 0 || target.empty()) return;
    const Transform toPixels = m_toPixels * toWorld;
    // Leaving before `batchFor` keeps a hidden quad from opening a batch or marking one as
    // blended.
    if (!toPixels.apply(target).intersects(m_clips.back())) return;

    // This must precede the new vertices, since a new batch takes the current quad count as its
    // `firstQuad`.
    Batch& batch = batchFor(texture, paint.program);
    ++batch.quadCount;
    // One translucent quad marks its whole batch as blended.
    if (paint.opacity != kOpaque || (texture && texture->info().hasAlpha())) batch.blended = true;

    const auto color = premultiplied(paint);
    const auto addCorner = [&](Point corner, Point texCoord) {
        m_vertices.push_back({toPixels.apply(corner), texCoord, color});
    };
    // Bottom corners take the larger texture coordinate, because texture rows run downwards while
    // the target's y runs up.
    addCorner({target.minX(), target.minY()}, {texCoords.minX(), texCoords.maxY()});
    addCorner({target.maxX(), target.minY()}, {texCoords.maxX(), texCoords.maxY()});
    addCorner({target.minX(), target.maxY()}, {texCoords.minX(), texCoords.minY()});
    addCorner({target.maxX(), target.maxY()}, {texCoords.maxX(), texCoords.minY()});
}

DrawList::Batch& DrawList::batchFor(const TexturePtr& texture, ShaderProgram program) {
    const Rect& clip = m_clips.back();
    // A multiple of 16384, including 0, forces a new batch, so `back()` is not reached on an empty
    // list after a reset.
    if (quadCount() % kQuadsPerChunk != 0) {
        Batch& last = m_batches.back();
        if (last.texture == texture && last.program == program && last.clip == clip) return last;
    }
    m_batches.push_back({.texture = texture, .program = program, .clip = clip, .firstQuad = quadCount()});
    return m_batches.back();
}

}  // namespace engine
