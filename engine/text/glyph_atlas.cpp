/*
 * Packs glyph bitmaps into shared texture pages and remembers where each one went. A lookup
 * renders a missing glyph, finds it a place on a shelf of the last page and copies its pixels
 * there. `makeRoom` drops everything at once and raises the generation, so it must run before a
 * text's lookups and not between them.
 */
#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

/// Blank pixels to the left of and above each glyph, so that filtering picks up no neighbour.
constexpr int kGap = 1;
// A 17-pixel glyph and its gap need 18 rows and go on a shelf of 20, which glyphs with 16 to 19
// rows share.
constexpr int kShelfHeightStep = 4;
/// One enormous label must not take all memory; its remaining glyphs stay blank.
constexpr size_t kMaxPages = 2 * GlyphAtlas::kKeptPages;

Point toPoint(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<const Glyph*>()(key.glyph);
    for (const int part : {key.raster.width, key.raster.height, key.raster.shiftX}) {
        hash = hash * 1031 + static_cast<size_t>(part);
    }
    return hash;
}

GlyphAtlas::Entry GlyphAtlas::find(const Glyph& glyph, const GlyphRaster& raster) {
    const auto [entry, isNew] = m_entries.try_emplace(Key{&glyph, raster});
    // Blank and failed glyphs are stored too, as empty entries, and are not rendered again until
    // the atlas is emptied.
    if (isNew) entry->second = insert(glyph.font->render(glyph, raster));
    return entry->second;
}

void GlyphAtlas::makeRoom() {
    if (m_pages.size() <= kKeptPages) return;
    m_entries.clear();
    m_pages.clear();
    m_shelves.clear();
    ++m_generation;
}

GlyphAtlas::Entry GlyphAtlas::insert(const GlyphBitmap& bitmap) {
    if (bitmap.coverage.empty()) return {};
    Shelf* const shelf = shelfFor(bitmap.width + kGap, bitmap.height + kGap);
    if (!shelf) return {};
    const int left = shelf->used + kGap;
    const int top = shelf->top + kGap;
    shelf->used = left + bitmap.width;

    // Premultiplied white: gray and alpha both equal the coverage.
    uint8_t* const pixels = m_pages.back()->edit({top, bitmap.height}).pixels.data();
    const uint8_t* in = bitmap.coverage.data();
    for (int y = top; y < top + bitmap.height; ++y) {
        // Rows are counted from the top of the page, at two bytes a pixel: x = 1, y = 1 starts at
        // byte 2050.
        uint8_t* out = pixels + (y * kPageSide + left) * 2;
        for (int x = 0; x < bitmap.width; ++x, out += 2) out[0] = out[1] = *in++;
    }
    const Size size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    // The bitmap's top is measured upwards from the baseline: a top of 10 and a height of 13 put
    // the bottom at -3.
    return {m_pages.size() - 1, {toPoint(left, top), size}, toPoint(bitmap.left, bitmap.top - bitmap.height)};
}

GlyphAtlas::Shelf* GlyphAtlas::shelfFor(int width, int height) {
    height = (height + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height == height && shelf.used + width <= kPageSide) return &shelf;
    }
    int top = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
    if (m_pages.empty() || top + height > kPageSide) {
        if (m_pages.size() == kMaxPages) return nullptr;
        m_pages.push_back(std::make_shared<Texture>(Image({kPageSide, kPageSide, PixelFormat::GrayAlpha})));
        // Shelves describe the last page alone; space left on earlier pages is not filled.
        m_shelves.clear();
        top = 0;
    }
    m_shelves.push_back({top, height});
    return &m_shelves.back();
}

}  // namespace engine
