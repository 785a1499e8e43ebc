#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/render/texture.h"

namespace engine {

/// One character of a bitmap font.
struct BitmapGlyph {
    TexturePtr texture;
    Rect source;
    /// From the pen at the line's top to the picture's top left corner, y down.
    Point offset;
    float advance = 0;
};

/// A font of ready-made pictures, described by a ".fnt" text file.
struct BitmapFont {
    /// Reads the description and the pictures that it names, which lie beside it.
    /// Anything missing or malformed gives nothing and one console line.
    static std::optional<BitmapFont> load(std::string_view path);

    float lineHeight = 0;
    std::map<char32_t, BitmapGlyph> glyphs;
    /// What the pen moves in addition between two characters.
    std::map<std::pair<char32_t, char32_t>, float> kerning;
};

}  // namespace engine
