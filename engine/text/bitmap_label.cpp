/*
 * Lays text out as glyph pictures and draws them. A change of text, font or alignment runs
 * `layOut`, which rebuilds the letters, the area they cover and the content size; `draw` only
 * replays the stored letters. The letters point into the glyphs of `m_font`, so replacing the font
 * has to be followed by a new layout.
 */
#include "engine/text/bitmap_label.h"

#include <algorithm>

#include "engine/platform/utf8.h"
#include "engine/render/draw_list.h"
#include "engine/text/bitmap_font.h"
#include "engine/text/fonts.h"
#include "engine/text/line_breaks.h"

namespace engine {
namespace {

/// Calls back with each glyph of a line and the pen's x, and returns the line's width.
template <class Visitor>
float walkLine(const BitmapFont& font, std::u32string_view line, Visitor visitor) {
    float pen = 0;
    float width = 0;
    char32_t previous = 0;
    for (const char32_t code : line) {
        const auto found = font.glyphs.find(code);
        // A skipped character leaves `previous` alone, so its neighbours are kerned as if they
        // were adjacent.
        if (found == font.glyphs.end()) continue;
        const BitmapGlyph& glyph = found->second;
        if (const auto pair = font.kerning.find({previous, code}); pair != font.kerning.end())
            pen += pair->second;
        visitor(glyph, pen);
        // A picture may reach beyond its advance: at pen 0, an offset of 2 and a width of 12 give
        // 14 even if the advance is 10. The running maximum also keeps negative kerning from
        // shrinking the line.
        width = std::max({width, pen + glyph.advance, pen + glyph.offset.x + glyph.source.size.width});
        pen += glyph.advance;
        previous = code;
    }
    return width;
}

}  // namespace

BitmapLabel::BitmapLabel(std::string_view text, std::string_view fontFile) : m_text(text) {
    setAnchor(kAnchorCenter);
    setFontFile(fontFile);
}

void BitmapLabel::setText(std::string_view text) {
    m_text = text;
    layOut();
}

void BitmapLabel::setFontFile(std::string_view path) {
    m_fontFile = path;
    m_font = m_fontFile.empty() ? nullptr : fonts().bitmapFont(m_fontFile);
    layOut();
}

void BitmapLabel::setAlignment(HorizontalAlignment alignment) {
    m_alignment = alignment;
    layOut();
}

void BitmapLabel::draw(DrawList& list, const Transform& toWorld) {
    for (const Letter& letter : m_letters) {
        list.addPicture(letter.glyph->texture, letter.glyph->source, letter.target, toWorld,
                        {color(), opacity()});
    }
}

void BitmapLabel::layOut() {
    m_letters.clear();
    m_ink = {};
    setContentSize(m_font ? placeLetters() : Size{});
    drawnAreaChanged();
}

Size BitmapLabel::placeLetters() {
    const std::u32string codes = utf8::decode(m_text);
    // The measuring callback can return 0 because the real widths, kerning included, are filled in
    // below.
    std::vector<TextLine> lines = breakLines(codes, 0, [](char32_t) { return 0.0f; });
    Size size{0, m_font->lineHeight * static_cast<float>(lines.size())};
    for (TextLine& line : lines) {
        // All lines are measured before any is placed, since alignment depends on the widest.
        line.width = walkLine(*m_font, line.text, [](const BitmapGlyph&, float) {});
        size.width = std::max(size.width, line.width);
    }

    float top = size.height;
    for (const TextLine& line : lines) {
        // With a widest line of 100, a line of 60 and a share of 0.5, the line starts at 20.
        const float left = (size.width - line.width) * leadingShare(m_alignment);
        walkLine(*m_font, line.text, [&](const BitmapGlyph& glyph, float pen) {
            const Size picture = glyph.source.size;
            // Here y points up while the glyph's offset points down, so both offset and height are
            // subtracted: a top of 40, an offset of 4 and a height of 20 put the lower edge at 16.
            const Rect target{{left + pen + glyph.offset.x, top - glyph.offset.y - picture.height}, picture};
            m_letters.push_back({&glyph, target});
            m_ink = m_ink.united(target);
        });
        top -= m_font->lineHeight;
    }
    return size;
}

}  // namespace engine
