/*
 * Turns a text and its style into glyph positions, in points with y up. The text is cleaned,
 * broken into lines, and set from the top line down, while glyphs outside the window are left out.
 * An axis on which the box is 0 takes its size from the text. Without text, a usable font size or
 * a font, the result has no glyphs and the size of the box.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/utf8.h"
#include "engine/text/fonts.h"
#include "engine/text/line_breaks.h"

namespace engine {
namespace {

constexpr float kMaxFontSize = 1024;
constexpr float kMaxBoxSide = 1 << 20;

/// Sizes come from files, and may be anything.
float limited(float value, float largest) {
    // NaN and negative values fail the comparison and become 0; infinity becomes the largest
    // value.
    return value > 0 ? std::min(value, largest) : 0;
}

/// The characters to set: a tab is a blank, and other control characters but the line end are dropped.
std::u32string printable(std::string_view text) {
    std::u32string codes = utf8::decode(text);
    // Must come before the erasing, which would otherwise drop tabs as control characters.
    std::replace(codes.begin(), codes.end(), U'\t', U' ');
    std::erase_if(codes, [](char32_t code) { return code < U' ' && code != U'\n'; });
    return codes;
}

Rect windowOf(Size box, Size picture, float margin) {
    // Open axes get a margin, so that ink reaching past the measured size is not cut. A 100 x 0
    // box with a picture 24 high and a margin of 20 gives 0 to 100 across and -20 to 44 up.
    const Point open{box.width > 0 ? 0 : margin, box.height > 0 ? 0 : margin};
    return Rect::fromEdges(-open.x, -open.y, picture.width + open.x, picture.height + open.y);
}

void placeLine(TextLayout& layout, std::u32string_view line, Point pen) {
    for (const char32_t code : line) {
        const Glyph& glyph = layout.font->glyph(code);
        const Rect ink{pen + glyph.ink.origin * layout.fontSize, glyph.ink.size * layout.fontSize};
        if (ink.intersects(layout.window)) {
            layout.glyphs.push_back({&glyph, pen});
            layout.ink = layout.ink.united(ink.intersection(layout.window));
        }
        // Glyphs that do not show still move the pen.
        pen.x += glyph.advance * layout.fontSize;
    }
}

}  // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style) {
    const Size box{limited(style.box.width, kMaxBoxSide), limited(style.box.height, kMaxBoxSide)};
    TextLayout layout;
    layout.size = box;
    layout.fontSize = limited(style.fontSize, kMaxFontSize);
    if (!text.empty() && layout.fontSize > 0) layout.font = fonts().font(style.fontName);
    if (!layout.font) return layout;

    // The lines are views into this string, so it has to live until they are placed.
    const std::u32string codes = printable(text);
    const auto lines = breakLines(
        codes, box.width, [&](char32_t code) { return layout.font->glyph(code).advance * layout.fontSize; });
    const float lineHeight = std::ceil(layout.font->lineHeight() * layout.fontSize);
    const float textHeight = lineHeight * static_cast<float>(lines.size());
    if (box.height == 0) layout.size.height = textHeight;
    if (box.width == 0) {
        for (const TextLine& line : lines)
            layout.size.width = std::max(layout.size.width, std::ceil(line.width));
    }
    layout.window = windowOf(box, layout.size, layout.fontSize);

    // Of several lines that do not fit, the first ones show.
    float spareHeight = layout.size.height - textHeight;
    // A single line keeps its negative spare height, so that the alignment decides which side is
    // cut.
    if (lines.size() > 1) spareHeight = std::max(spareHeight, 0.0f);
    // For a height of 100, two lines of 24 leave 52 spare. With a share of one half and a rounded
    // ascent of 19, the baselines are 100 - 26 - 19 = 55 and 31.
    float baseline = layout.size.height - std::floor(spareHeight * leadingShare(style.vertical)) -
                     std::round(layout.font->ascent() * layout.fontSize);
    for (const TextLine& line : lines) {
        const float left = (layout.size.width - line.width) * leadingShare(style.horizontal);
        placeLine(layout, line.text, {left, baseline});
        baseline -= lineHeight;
    }
    return layout;
}

}  // namespace engine
