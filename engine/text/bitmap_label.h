#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/text/text_style.h"

namespace engine {

struct BitmapFont;
struct BitmapGlyph;

/// Text made of the pictures of a ".fnt" font, placed by its centre and as large as its text. Lines break
/// at "\n" only; characters that the font lacks are left out.
class BitmapLabel : public Node, public TextHolder {
public:
    explicit BitmapLabel(std::string_view text = {}, std::string_view fontFile = {});

    const std::string& text() const override { return m_text; }
    void setText(std::string_view text) override;

    const std::string& fontFile() const { return m_fontFile; }
    /// With a font that cannot be loaded, the label keeps its text and shows nothing.
    void setFontFile(std::string_view path);

    HorizontalAlignment alignment() const { return m_alignment; }
    /// Aligns the lines with each other.
    void setAlignment(HorizontalAlignment alignment);

protected:
    void draw(DrawList& list, const Transform& toWorld) override;
    Rect drawnArea() const override { return m_ink; }

private:
    struct Letter {
        const BitmapGlyph* glyph = nullptr;
        Rect target;
    };

    void layOut();
    Size placeLetters();

    std::string m_text;
    std::string m_fontFile;
    HorizontalAlignment m_alignment = HorizontalAlignment::Left;
    std::shared_ptr<const BitmapFont> m_font;
    std::vector<Letter> m_letters;
    Rect m_ink;
};

}  // namespace engine
