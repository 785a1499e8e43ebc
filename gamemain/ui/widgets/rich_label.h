#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/sprite.h"
#include "engine/text/text_style.h"
#include "gamemain/ui/widgets/markup.h"

/// A text with markup (docs/layouts.md): wrapped at the content size's width, and aligned in that size as one
/// block. Each character is a node, so set the text once for a refresh and not in every frame.
class RichLabelTTF : public engine::Sprite, public engine::TextHolder {
public:
    static constexpr float kDefaultFontSize = 20;

    RichLabelTTF() = default;
    /// The style's box becomes the content size.
    RichLabelTTF(std::string_view markup, const engine::TextStyle& style) { initWithString(markup, style); }

    /// Sets text and style with one layout pass.
    void initWithString(std::string_view markup, const engine::TextStyle& style);
    engine::TextStyle style() const;

    /// The markup as it was set.
    const std::string& getString() const { return m_text; }
    void setString(std::string_view markup);
    const std::string& text() const override { return getString(); }
    void setText(std::string_view markup) override { setString(markup); }
    /// The characters that are shown, without tags and pictures.
    std::string plainText() const;

    const std::string& getFontName() const { return m_fontName; }
    void setFontName(std::string_view name);
    float getFontSize() const { return m_fontSize; }
    void setFontSize(float size);
    engine::HorizontalAlignment getHorizontalAlignment() const { return m_horizontal; }
    void setHorizontalAlignment(engine::HorizontalAlignment alignment);
    engine::VerticalAlignment getVerticalAlignment() const { return m_vertical; }
    void setVerticalAlignment(engine::VerticalAlignment alignment);
    void setContentSize(engine::Size size) override;

    /// From the label's left edge to the text's right end, and from the text's bottom to the label's top.
    /// It can exceed the content size.
    engine::Size getComponentFrameSize() const { return m_componentFrameSize; }

private:
    /// A piece's node, and where it lies before the block is aligned.
    struct LabelComponent {
        engine::NodePtr node;
        engine::Point position;
    };

    void parseFormatString();
    void createComponentNodes(const std::vector<MarkupPiece>& pieces);
    engine::NodePtr createPieceNode(const MarkupPiece& piece) const;
    void breakLines();
    void adjustComponentPos();

    std::vector<LabelComponent> m_components;
    std::string m_text;
    std::string m_fontName = "Helvetica";
    float m_fontSize = kDefaultFontSize;
    engine::HorizontalAlignment m_horizontal = engine::HorizontalAlignment::Left;
    engine::VerticalAlignment m_vertical = engine::VerticalAlignment::Top;
    engine::Size m_componentFrameSize;
};
