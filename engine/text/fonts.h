#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/service.h"
#include "engine/scene/geometry.h"

namespace engine {

class Font;
class GlyphAtlas;
struct BitmapFont;

/// The fonts in use, each opened when first asked for, and the atlas of their glyphs.
class Fonts : public Service<Fonts> {
public:
    Fonts();
    ~Fonts();

    /// The font of a ".ttf", ".ttc" or ".otf" file. Any other name, and a file that is missing or
    /// malformed, gives the host's font; null when even that cannot be opened.
    std::shared_ptr<Font> font(std::string_view name);
    /// The font of a ".fnt" file; null, with a console line, when it is missing or malformed.
    std::shared_ptr<const BitmapFont> bitmapFont(std::string_view path);

    GlyphAtlas& atlas() { return *m_atlas; }

    /// Whether one-line, left-aligned labels take their text's own width in place of their box's.
    /// The app's package version decides this, once.
    bool checkSupportZeroWidthAble();

    /// Forgets the bitmap fonts that no label uses.
    void purgeUnused();

private:
    std::shared_ptr<Font> open(std::string_view name);

    std::map<std::string, std::shared_ptr<Font>, std::less<>> m_fonts;
    std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> m_bitmapFonts;
    std::unique_ptr<GlyphAtlas> m_atlas;
    std::optional<bool> m_zeroWidthMode;
};

inline Fonts& fonts() {
    return Fonts::instance();
}

/// The size of a text that is set without a box and not cut at the bottom; 0 x 0 for an empty one.
Size measureText(std::string_view text, std::string_view fontName, float fontSize);

}  // namespace engine
