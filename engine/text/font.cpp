/*
 * Opens an outline font through FreeType, measures its characters in ems and renders them to
 * coverage bitmaps. Opening must succeed before anything is measured or rendered, since those
 * calls read the face unchecked. Measuring works on unscaled font units and is cached per
 * character, so it does not depend on the size last rendered. Rendering reuses the face's one
 * glyph slot, so a bitmap has to be copied out before the next call.
 */
#include "engine/text/font.h"

#include <algorithm>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/files/disk.h"

namespace engine {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr FT_Pos kUnitsPerStep = 64 / GlyphRaster::kStepsPerPixel;

}  // namespace

Font::Font() {
    if (FT_Init_FreeType(&m_library) != 0) m_library = nullptr;
}

Font::~Font() {
    FT_Done_FreeType(m_library);  // closes the face too
}

bool Font::openFile(const std::string& fullPath) {
    return FT_New_Face(m_library, fullPath.c_str(), 0, &m_face) == 0 && hasOutlines();
}

bool Font::openData(std::string data) {
    // FreeType reads the bytes in place, so they move into the member first and must stay
    // unchanged until the face is closed.
    m_data = std::move(data);
    const auto bytes = asBytes(m_data);
    return FT_New_Memory_Face(m_library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &m_face) == 0 &&
           hasOutlines();
}

bool Font::hasOutlines() const {
    return FT_IS_SCALABLE(m_face) && m_face->units_per_EM > 0 && m_face->ascender > m_face->descender;
}

float Font::toEms(long fontUnits) const {
    return static_cast<float>(fontUnits) / m_face->units_per_EM;
}

float Font::ascent() const {
    return toEms(m_face->ascender);
}

float Font::lineHeight() const {
    return toEms(m_face->ascender - m_face->descender);
}

const Glyph& Font::glyph(char32_t code) {
    if (const auto found = m_glyphs.find(code); found != m_glyphs.end()) return found->second;
    const FT_UInt index = FT_Get_Char_Index(m_face, code);
    // A borrowed glyph is cached by the fallback and names it in `font`. Without a fallback, index
    // 0 loads this face's own missing-character shape.
    if (index == 0 && m_fallback) return m_fallback->glyph(code);

    // Rehashing does not move map nodes, so the address holds. A glyph that fails to load stays
    // cached without advance or ink.
    Glyph& loaded = m_glyphs[code];
    loaded.font = this;
    loaded.code = code;
    loaded.index = index;
    if (FT_Load_Glyph(m_face, index, FT_LOAD_NO_SCALE) == 0) {
        const FT_Glyph_Metrics& metrics = m_face->glyph->metrics;
        const Size size{toEms(metrics.width), toEms(metrics.height)};
        loaded.advance = std::max(toEms(metrics.horiAdvance), 0.0f);
        loaded.ink = {{toEms(metrics.horiBearingX), toEms(metrics.horiBearingY) - size.height}, size};
    }
    return loaded;
}

GlyphBitmap Font::render(const Glyph& glyph, const GlyphRaster& raster) {
    if (raster.width != m_lastRaster.width || raster.height != m_lastRaster.height) {
        // Cleared first, so that after a failed size change the next call tries again.
        m_lastRaster = {};
        // 48 steps are 12 pixels and go in as 48 * 16 = 768; at the default 72 dpi a point is a
        // pixel.
        if (FT_Set_Char_Size(m_face, raster.width * kUnitsPerStep, raster.height * kUnitsPerStep, 0, 0))
            return {};
        m_lastRaster = raster;
    }
    // Light hinting sharpens horizontal strokes and leaves the widths alone.
    if (FT_Load_Glyph(m_face, glyph.index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};
    FT_GlyphSlotRec& slot = *m_face->glyph;
    const FT_Bitmap& bitmap = slot.bitmap;  // already sized by loading
    if (slot.format != FT_GLYPH_FORMAT_OUTLINE ||
        std::max(bitmap.width, bitmap.rows) >= GlyphBitmap::kMaxSide) {
        return {};
    }
    FT_Outline_Translate(&slot.outline, raster.shiftX * kUnitsPerStep, 0);
    // Rows without padding let the span below cover the bitmap as one run of bytes.
    if (FT_Render_Glyph(&slot, FT_RENDER_MODE_LIGHT) != 0 || bitmap.pitch != static_cast<int>(bitmap.width)) {
        return {};
    }
    return {static_cast<int>(bitmap.width),
            static_cast<int>(bitmap.rows),
            slot.bitmap_left,
            slot.bitmap_top,
            {bitmap.buffer, size_t{bitmap.width} * bitmap.rows}};
}

}  // namespace engine
