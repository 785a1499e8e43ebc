#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/scene/geometry.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

class Font;

/// A character's shape. Its measures are those of font size 1 and hold at every size and screen scale.
struct Glyph {
    Font* font = nullptr;
    char32_t code = 0;
    unsigned index = 0;
    float advance = 0;
    /// Around the outline, from the pen's place on the baseline; empty for a blank.
    Rect ink;
};

/// The size and the place within a pixel at which a glyph is rendered, in quarters of a pixel.
struct GlyphRaster {
    static constexpr int kStepsPerPixel = 4;

    int width = 0;
    int height = 0;
    int shiftX = 0;

    bool operator==(const GlyphRaster&) const = default;
};

/// A rendered glyph: one byte of coverage for each pixel, top row first.
struct GlyphBitmap {
    /// Larger shapes are not rendered.
    static constexpr int kMaxSide = 512;

    int width = 0;
    int height = 0;
    /// The top left corner, from the pen, y up.
    int left = 0;
    int top = 0;
    /// Valid until the font is used again.
    std::span<const uint8_t> coverage = {};
};

/// An outline font.
class Font {
public:
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// Maps a file on disk. False when it holds no outline font.
    bool openFile(const std::string& fullPath);
    bool openData(std::string data);
    /// The font that lends the characters that this one lacks.
    void setFallback(std::shared_ptr<Font> fallback) { m_fallback = std::move(fallback); }

    /// How far a line reaches above its baseline, and its whole height, at font size 1.
    float ascent() const;
    float lineHeight() const;

    /// Stays valid as long as the font.
    const Glyph& glyph(char32_t code);
    /// Renders one of this font's own glyphs; empty on failure.
    GlyphBitmap render(const Glyph& glyph, const GlyphRaster& raster);

private:
    bool hasOutlines() const;
    float toEms(long fontUnits) const;

    FT_LibraryRec_* m_library = nullptr;
    FT_FaceRec_* m_face = nullptr;
    std::string m_data;
    std::shared_ptr<Font> m_fallback;
    std::unordered_map<char32_t, Glyph> m_glyphs;
    GlyphRaster m_lastRaster;
};

}  // namespace engine
