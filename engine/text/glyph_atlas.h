#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace engine {

/// Rendered glyphs of every font and size, packed into a few shared textures so that text batches.
class GlyphAtlas {
public:
    static constexpr int kPageSide = 1024;
    /// With more pages than this, `makeRoom` starts afresh.
    static constexpr size_t kKeptPages = 4;

    struct Entry {
        size_t page = 0;
        /// On the page; empty when there is nothing to draw.
        Rect source;
        /// The bottom left corner, in pixels from the pen.
        Point bearing;
    };

    /// Renders the glyph when it is new.
    Entry find(const Glyph& glyph, const GlyphRaster& raster);
    const TexturePtr& page(size_t index) const { return m_pages[index]; }

    /// Empties an atlas that has grown too large. Quads already in the draw list keep their pages.
    void makeRoom();
    /// Entries are valid while this stays the same.
    unsigned generation() const { return m_generation; }

private:
    struct Key {
        const Glyph* glyph;
        GlyphRaster raster;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    /// A row of the last page, filled from the left with glyphs of about its height.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Entry insert(const GlyphBitmap& bitmap);
    Shelf* shelfFor(int width, int height);

    std::unordered_map<Key, Entry, KeyHash> m_entries;
    std::vector<TexturePtr> m_pages;
    std::vector<Shelf> m_shelves;
    unsigned m_generation = 0;
};

}  // namespace engine
