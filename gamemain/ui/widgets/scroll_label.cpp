/*
 * Shows a text in a horizontal scroll view, and lets it be dragged only when it is wider than a
 * widget size that has been set. Each new text is measured, and the content size and touch state
 * follow from that, so a later font change does not update them.
 */
#include "gamemain/ui/widgets/scroll_label.h"

ScrollLabel::ScrollLabel() : ScrollView(engine::Size{}) {
    setDirection(Direction::Horizontal);
    m_label->setIgnoreAnchor(true);
    m_label->setCutBlankRows(false);
    m_label->setInternal(true);
    addChild(m_label);
}

void ScrollLabel::setWidgetSize(engine::Size size) {
    m_widgetSize = size;
    setViewSize(size);
}

void ScrollLabel::setString(std::string_view line) {
    m_label->setText(line);
    const engine::Size natural = m_label->pictureSize();
    const bool fits = m_widgetSize.height > 0 && m_widgetSize.width >= natural.width;
    if (!fits && m_widgetSize.empty()) setViewSize(natural);
    setTouchEnabled(!fits && !m_widgetSize.empty());
    // In a widget 200 wide, a text of 80 gets a content width of 200, while one of 300 keeps its
    // 300 and can be scrolled.
    setContentSize({fits ? m_widgetSize.width : natural.width, natural.height});
    setOffset({});
}

void ScrollLabel::setColor(engine::Color textColor) {
    ScrollView::setColor(textColor);
    m_label->setColor(textColor);
}
