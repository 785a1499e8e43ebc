#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/text_style.h"

namespace engine {

/// Where the glyphs of a text stand in its picture, in points from the bottom left. It is the same on
/// every screen, and making it renders nothing.
struct TextLayout {
    struct Placed {
        const Glyph* glyph = nullptr;
        Point pen;
    };

    std::shared_ptr<Font> font;
    float fontSize = 0;
    Size size;
    /// What lies outside is cut off: the box, open on the axes for which it is 0.
    Rect window;
    /// Around all that shows; empty when nothing does.
    Rect ink;
    /// Only those that show.
    std::vector<Placed> glyphs;
};

TextLayout layOutText(std::string_view text, const TextStyle& style);

}  // namespace engine
