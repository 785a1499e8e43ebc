/*
 * Draws a laid-out text as textured quads, which are kept between frames. Each draw picks a scale
 * and a shift within the pixel, and makes new quads only if these or the atlas generation differ
 * from the last rendering. Quads are measured in pixels of that rendering, and a transform takes
 * them to the world. Text that is upright and at its rendered scale is snapped to the pixel grid;
 * other text is stretched or turned with its node.
 */
#include "engine/text/text_picture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/draw_list.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/line_breaks.h"

namespace engine {
namespace {

constexpr float kSteps = GlyphRaster::kStepsPerPixel;
/// Font sizes in pixels: smaller text is not drawn, larger text is stretched.
constexpr float kMinPixelSize = 1;
constexpr float kMaxPixelSize = 256;
/// How far glyphs are stretched while the scale changes, before they are rendered again.
constexpr float kMaxStretch = 1.25f;
constexpr float kMinStretch = 0.5f;

bool isSameScale(Point a, Point b) {
    constexpr float kTolerance = 1e-4f;
    return std::abs(a.x - b.x) < kTolerance && std::abs(a.y - b.y) < kTolerance;
}

Transform scaling(Point factors) {
    return {.a = factors.x, .d = factors.y};
}

Transform unscaling(Point factors) {
    return scaling({1 / factors.x, 1 / factors.y});
}

float roundToStep(float pixels) {
    return std::round(pixels * kSteps) / kSteps;
}

int toSteps(float pixels) {
    return static_cast<int>(std::lround(pixels * kSteps));
}

Rect wholePixelsAround(const Rect& box) {
    return Rect::fromEdges(std::floor(box.minX()), std::floor(box.minY()), std::ceil(box.maxX()),
                           std::ceil(box.maxY()));
}

}  // namespace

void TextPicture::setLayout(TextLayout layout) {
    m_layout = std::move(layout);
    // The old quads belong to the previous layout; without a rendering, the next draw that gets as
    // far as comparing replaces them.
    m_rendering.reset();
}

void TextPicture::draw(DrawList& list, const Transform& toWorld, const Paint& paint) {
    if (m_layout.glyphs.empty() || paint.opacity == 0) return;
    const Transform toPixels = scaling(list.pixelsPerPoint()) * toWorld;
    // The lengths of the transformed axes, so turning a text does not change its scale.
    const Point shownScale{std::hypot(toPixels.a, toPixels.b), std::hypot(toPixels.c, toPixels.d)};
    // One NaN or infinity spoils the whole sum, which keeps such values from the rounding and
    // integer conversions below.
    if (!std::isfinite(shownScale.x + shownScale.y + toPixels.tx * kSteps + toPixels.ty) ||
        std::min(shownScale.x, shownScale.y) * m_layout.fontSize < kMinPixelSize) {
        return;
    }

    GlyphAtlas& atlas = fonts().atlas();
    // Comes before the generation is read: emptying the atlas later would leave the new quads with
    // stale page numbers.
    atlas.makeRoom();
    Rendering rendering{chooseScale(shownScale), 0, atlas.generation()};
    Transform quadsToWorld = toWorld * unscaling(rendering.scale);
    // The signed factors are compared, so mirrored text takes the general path.
    if (toPixels.b == 0 && toPixels.c == 0 && isSameScale({toPixels.a, toPixels.d}, rendering.scale)) {
        // Upright and at rest: each texel lands on one pixel.
        const float left = roundToStep(toPixels.tx);
        const Point origin{std::floor(left), std::round(toPixels.ty)};
        // At 10.3 pixels, `left` is 10.25, the origin 10 and the shift 0.25. Moving by whole
        // pixels leaves the shift alone, so the quads are reused.
        rendering.shiftX = left - origin.x;
        quadsToWorld = unscaling(list.pixelsPerPoint()) * Transform::translation(origin);
    }
    if (m_rendering != rendering) render(rendering);
    for (const Quad& quad : m_quads) {
        list.addPicture(atlas.page(quad.page), quad.source, quad.target, quadsToWorld, paint);
    }
}

Point TextPicture::chooseScale(Point shownScale) {
    const float largest = kMaxPixelSize / m_layout.fontSize;
    const Point wanted{std::min(shownScale.x, largest), std::min(shownScale.y, largest)};
    // Two draws in a row at one scale count as rest. The exchange comes before the early return,
    // so that the first draw is remembered too.
    const bool atRest = isSameScale(shownScale, std::exchange(m_lastShownScale, shownScale));
    if (!m_rendering) return wanted;

    const Point rendered = m_rendering->scale;
    // Text rendered at scale 1 is kept while growing to 1.2 and rendered again at 1.3; once at
    // rest, it is rendered for its exact scale.
    const float stretch = std::max(wanted.x / rendered.x, wanted.y / rendered.y);
    const bool goodEnough =
        atRest ? isSameScale(wanted, rendered) : stretch >= kMinStretch && stretch <= kMaxStretch;
    // Returns the stored scale itself and not a nearly equal one, since `draw` compares renderings
    // exactly.
    return goodEnough ? rendered : wanted;
}

void TextPicture::render(const Rendering& rendering) {
    m_rendering = rendering;
    m_quads.clear();
    const Transform toPixels = Transform::translation({rendering.shiftX, 0}) * scaling(rendering.scale);
    const Rect window = wholePixelsAround(toPixels.apply(m_layout.window));
    const Point pixelSize = rendering.scale * m_layout.fontSize;

    for (const TextLayout::Placed& placed : m_layout.glyphs) {
        // Narrow letters need fractions of a pixel to be evenly spaced; thousands of ideographs do not.
        const Point exact = toPixels.apply(placed.pen);
        // At 7.6 an ideograph goes to 8 with no shift, while a letter goes to 7.5: pen 7 and 2
        // steps. A letter thus has up to four bitmaps per size, an ideograph one.
        const float x = isIdeographic(placed.glyph->code) ? std::round(exact.x) : roundToStep(exact.x);
        const Point pen{std::floor(x), std::round(exact.y)};
        const GlyphAtlas::Entry entry = fonts().atlas().find(
            *placed.glyph, {toSteps(pixelSize.x), toSteps(pixelSize.y), toSteps(x - pen.x)});

        const Rect whole{pen + entry.bearing, entry.source.size};
        const Rect shown = whole.intersection(window);
        if (shown.empty()) continue;
        // Page rows run down while pixels here run up, so the vertical cut is taken from the top:
        // a glyph up to 10 in a window up to 8 skips 2 rows. Cuts at the right and bottom follow
        // from the smaller size.
        const Point cutOff{shown.minX() - whole.minX(), whole.maxY() - shown.maxY()};
        m_quads.push_back({entry.page, {entry.source.origin + cutOff, shown.size}, shown});
    }
}

}  // namespace engine
