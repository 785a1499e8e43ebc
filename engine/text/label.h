#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/flippable.h"
#include "engine/text/text_style.h"

namespace engine {

class TextPicture;

/// Text in an outline font, placed by its centre. Every change sets the content size to that of the text's
/// picture, less the blank rows at its bottom when there are three or more. The text is drawn as if nothing
/// had been cut: the uncut picture stands on the node's origin.
class Label : public Flippable, public TextHolder {
public:
    explicit Label(std::string_view text = {}, TextStyle style = {});
    ~Label() override;

    const std::string& text() const override { return m_text; }
    void setText(std::string_view text) override;

    const TextStyle& style() const { return m_style; }
    void setStyle(TextStyle style);
    void setFontName(std::string_view name);
    void setFontSize(float size);
    void setBox(Size box);
    void setHorizontalAlignment(HorizontalAlignment alignment);
    void setVerticalAlignment(VerticalAlignment alignment);

    /// The size of the picture before it is cut; centre on this to keep baselines level.
    Size pictureSize() const;
    bool cutsBlankRows() const { return m_cutsBlankRows; }
    /// Switched off, the content size is `pictureSize()`.
    void setCutBlankRows(bool cut);

protected:
    void draw(DrawList& list, const Transform& toWorld) override;
    Rect drawnArea() const override;

private:
    template <class T>
    void change(T TextStyle::*field, T value);
    void updatePicture();

    std::string m_text;
    TextStyle m_style;
    bool m_cutsBlankRows = true;
    std::unique_ptr<TextPicture> m_picture;
};

}  // namespace engine
