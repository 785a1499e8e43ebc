/*
 * Lays out text with markup as one child node for each character or picture. A change of text or
 * font runs the whole chain: parse, create the nodes, break the lines, align the block. A new size
 * repeats the last two steps and a new alignment only the last, which works because m_components
 * keeps the positions from before the alignment.
 */
#include "gamemain/ui/widgets/rich_label.h"

#include <algorithm>
#include <utility>

#include "engine/text/label.h"
#include "gamemain/shared/logger.h"

namespace {
/// The gap between lines, as a share of the font size.
constexpr float kLineGap = 0.125f;
}  // namespace

void RichLabelTTF::initWithString(std::string_view markup, const engine::TextStyle& style) {
    m_text = markup;
    m_fontName = style.fontName;
    m_fontSize = style.fontSize;
    m_horizontal = style.horizontal;
    m_vertical = style.vertical;
    // The base version is called because the override would first lay out the old pieces; the
    // parse below does the layout once.
    Sprite::setContentSize(style.box);
    parseFormatString();
}

engine::TextStyle RichLabelTTF::style() const {
    return {m_fontName, m_fontSize, contentSize(), m_horizontal, m_vertical};
}

void RichLabelTTF::setString(std::string_view markup) {
    if (markup == m_text) return;
    m_text = markup;
    parseFormatString();
}

std::string RichLabelTTF::plainText() const {
    std::string shown;
    for (const MarkupPiece& piece : parseMarkup(m_text)) {
        if (piece.kind == MarkupPiece::Kind::Text) shown += piece.content;
    }
    return shown;
}

void RichLabelTTF::setFontName(std::string_view name) {
    if (name == m_fontName) return;
    m_fontName = name;
    parseFormatString();
}

void RichLabelTTF::setFontSize(float size) {
    if (std::exchange(m_fontSize, size) != size) parseFormatString();
}

void RichLabelTTF::setHorizontalAlignment(engine::HorizontalAlignment alignment) {
    if (std::exchange(m_horizontal, alignment) != alignment) adjustComponentPos();
}

void RichLabelTTF::setVerticalAlignment(engine::VerticalAlignment alignment) {
    if (std::exchange(m_vertical, alignment) != alignment) adjustComponentPos();
}

void RichLabelTTF::setContentSize(engine::Size size) {
    if (size == contentSize()) return;
    Sprite::setContentSize(size);
    breakLines();
    adjustComponentPos();
}

void RichLabelTTF::parseFormatString() {
    createComponentNodes(parseMarkup(m_text));
    breakLines();
    adjustComponentPos();
}

void RichLabelTTF::createComponentNodes(const std::vector<MarkupPiece>& pieces) {
    for (const LabelComponent& component : std::exchange(m_components, {}))
        component.node->removeFromParent();
    for (const MarkupPiece& piece : pieces) {
        const engine::NodePtr node = createPieceNode(piece);
        // A piece without a node is left out, and the pieces after it close the gap.
        if (!node) {
            logConsole("RichLabelTTF::createComponentNodes fail! content:%s", piece.content);
            continue;
        }
        // Pieces carry no tag, so that a screen's search for one of its nodes never ends in a long text.
        node->setIgnoreAnchor(true);
        addInternalChild(node, 0);
        m_components.push_back({node, {}});
    }
}

engine::NodePtr RichLabelTTF::createPieceNode(const MarkupPiece& piece) const {
    if (piece.kind == MarkupPiece::Kind::Picture) return Sprite::fromFile(piece.content);
    auto character =
        std::make_shared<engine::Label>(piece.content, engine::TextStyle{m_fontName, m_fontSize});
    character->setColor(piece.color);
    return character;
}

// Moves a pen from the top left corner, with y growing upwards. A line's height is known only when
// the line is complete, so each piece gets its x at once and its y when its line is closed.
void RichLabelTTF::breakLines() {
    engine::Point pen{0, contentSize().height};
    float lineHeight = m_fontSize;
    auto lineStart = m_components.begin();
    const auto closeLineBefore = [&](auto next) {
        // The pen drops to the bottom of the line being closed. At font size 24, with no taller
        // piece, that is 24 + 0.125 * 24 = 27.
        pen = {0, pen.y - (lineHeight + kLineGap * m_fontSize)};
        // lineStart is shared between the calls and stops at the next line's first piece, so each
        // piece gets its y once.
        for (; lineStart != next; ++lineStart) lineStart->position.y = pen.y;
        lineHeight = m_fontSize;
    };

    for (auto component = m_components.begin(); component != m_components.end(); ++component) {
        const engine::Size size = component->node->contentSize();
        // A tall piece that opens a new line deepens the line before it; layouts are sized for that.
        lineHeight = std::max(lineHeight, size.height);
        // A piece that ends exactly at the edge still fits: in a box 100 wide, 80 + 20 stays on
        // the line and 80 + 21 wraps.
        if (pen.x + size.width > contentSize().width) closeLineBefore(component);
        component->position.x = pen.x;
        pen.x += size.width;
    }
    // No piece follows the last line to close it, and without this call its pieces would keep a
    // stale y.
    closeLineBefore(m_components.end());
}

void RichLabelTTF::adjustComponentPos() {
    const engine::Size box = contentSize();
    float right = 0;
    float bottom = box.height;
    for (const LabelComponent& component : m_components) {
        right = std::max(right, component.position.x + component.node->contentSize().width);
        bottom = std::min(bottom, component.position.y);
    }

    // The block moves by a share of the free space. With a share of 0.5 both ways, a box of 200 by
    // 100, right at 120 and bottom at 30, it goes 40 to the right and 15 down. Text that runs out
    // below has a negative bottom and moves up.
    const engine::Point shift{(box.width - right) * engine::leadingShare(m_horizontal),
                              -bottom * engine::leadingShare(m_vertical)};
    for (const LabelComponent& component : m_components)
        component.node->setPosition(component.position + shift);
    // In the same example this gives 120 + 40 = 160 and 100 - 30 + 15 = 85.
    m_componentFrameSize = {right + shift.x, box.height - bottom - shift.y};
}
