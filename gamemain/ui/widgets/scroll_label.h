#pragma once

#include "engine/controls/scroll_view.h"
#include "engine/text/label.h"

/// One line of text that stands at the left of the widget, and can be dragged sideways when it is too long.
class ScrollLabel : public engine::ScrollView, public engine::TextHolder {
public:
    ScrollLabel();

    engine::Size getWidgetSize() const { return m_widgetSize; }
    /// With a side of 0, the widget takes the size of each text.
    void setWidgetSize(engine::Size size);

    /// Also scrolls back to the start. Call it after the font and the widget size have been set.
    void setString(std::string_view line);
    const std::string& text() const override { return m_label->text(); }
    void setText(std::string_view line) override { setString(line); }

    const engine::Label& label() const { return *m_label; }
    void setColor(engine::Color textColor) override;
    void setFontName(std::string_view name) { m_label->setFontName(name); }
    void setFontSize(float size) { m_label->setFontSize(size); }
    /// Aligns the lines of a text with line breaks with each other; it never moves the text in the widget.
    engine::HorizontalAlignment getHorizontalAlignment() const { return m_label->style().horizontal; }
    void setHorizontalAlignment(engine::HorizontalAlignment to) { m_label->setHorizontalAlignment(to); }

private:
    std::shared_ptr<engine::Label> m_label = std::make_shared<engine::Label>();
    engine::Size m_widgetSize;
};
