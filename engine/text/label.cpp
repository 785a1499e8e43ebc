/*
 * Keeps a text node's picture and content size in step with its text and style. Setters that
 * change something lead to `updatePicture`, which lays the text out afresh, and drawing and area
 * queries then read that layout. Construction already lays out, so the `Fonts` service must exist
 * before the first label does.
 */
#include "engine/text/label.h"

#include <cmath>

#include "engine/text/fonts.h"
#include "engine/text/text_picture.h"

namespace engine {
namespace {

/// A box lower than this many font sizes holds one line.
constexpr float kOneLineBox = 1.8f;
constexpr float kFewestRowsCut = 3;

bool isOneLeftAlignedLine(const TextStyle& style) {
    // A box 30 high at font size 20 gives 1.5 and counts as one line; 40 high gives 2 and does
    // not. The size check also keeps the division from zero.
    return style.horizontal == HorizontalAlignment::Left && style.box.height > 0 && style.fontSize > 0 &&
           style.box.height / style.fontSize < kOneLineBox;
}

/// A picture without any ink stays whole.
float blankRowsToCut(const TextLayout& layout) {
    // Ink that starts 5.7 above the bottom frees 5 rows; at 2.9 the 2 whole rows are too few, and
    // nothing is cut.
    const float rows = layout.ink.empty() ? 0 : std::floor(layout.ink.minY());
    return rows >= kFewestRowsCut ? rows : 0;
}

}  // namespace

Label::Label(std::string_view text, TextStyle style)
    : m_text(text), m_style(std::move(style)), m_picture(std::make_unique<TextPicture>()) {
    setAnchor(kAnchorCenter);
    updatePicture();
}

Label::~Label() = default;

void Label::setText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    updatePicture();
}

template <class T>
void Label::change(T TextStyle::*field, T value) {
    if (m_style.*field == value) return;
    m_style.*field = std::move(value);
    updatePicture();
}

void Label::setStyle(TextStyle style) {
    if (style == m_style) return;
    m_style = std::move(style);
    updatePicture();
}

void Label::setFontName(std::string_view name) {
    change(&TextStyle::fontName, std::string(name));
}

void Label::setFontSize(float size) {
    change(&TextStyle::fontSize, size);
}

void Label::setBox(Size box) {
    change(&TextStyle::box, box);
}

void Label::setHorizontalAlignment(HorizontalAlignment alignment) {
    change(&TextStyle::horizontal, alignment);
}

void Label::setVerticalAlignment(VerticalAlignment alignment) {
    change(&TextStyle::vertical, alignment);
}

Size Label::pictureSize() const {
    return m_picture->layout().size;
}

void Label::setCutBlankRows(bool cut) {
    m_cutsBlankRows = cut;
    updatePicture();
}

void Label::draw(DrawList& list, const Transform& toWorld) {
    m_picture->draw(list, toWorld * flipWithin(pictureSize()), {color(), opacity()});
}

Rect Label::drawnArea() const {
    // Uses the same flip as `draw`, over the uncut size, so that the area matches what is drawn.
    return flipWithin(pictureSize()).apply(m_picture->layout().ink);
}

void Label::updatePicture() {
    TextStyle style = m_style;
    // Width 0 turns wrapping off and makes the picture as wide as its text. The change is made on
    // a copy, so `style()` still reports the caller's box and a later change is judged by it.
    if (fonts().checkSupportZeroWidthAble() && isOneLeftAlignedLine(style)) style.box.width = 0;
    m_picture->setLayout(layOutText(m_text, style));

    Size size = pictureSize();
    if (m_cutsBlankRows) size.height -= blankRowsToCut(m_picture->layout());
    setContentSize(size);
    // Called even when the size is unchanged, because the ink may have moved within it.
    drawnAreaChanged();
}

}  // namespace engine
