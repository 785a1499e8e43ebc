#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/controls/control.h"
#include "engine/scene/nine_slice.h"
#include "engine/text/label.h"

namespace engine {

enum class ButtonState { Normal, Highlighted, Disabled };

/// A background with a title on it. A state that has no background, title or title colour of its own
/// shows that of the normal state.
///
/// The button takes its preferred size; a side without one fits the normal background and the title. It
/// does so whenever one of the three is set, so a size given by `setContentSize` lasts only until then.
class Button : public Control {
public:
    explicit Button(std::string_view title = {}, TextStyle style = {});
    explicit Button(std::shared_ptr<NineSlice> background);

    /// The state's own background, or null.
    const std::shared_ptr<NineSlice>& background(ButtonState state = ButtonState::Normal) const;
    /// Null takes the state's background away. Each state needs a node of its own.
    void setBackground(std::shared_ptr<NineSlice> background, ButtonState state = ButtonState::Normal);

    const std::string& title(ButtonState state = ButtonState::Normal) const;
    void setTitle(std::string_view title, ButtonState state = ButtonState::Normal);
    Color titleColor(ButtonState state = ButtonState::Normal) const;
    void setTitleColor(Color color, ButtonState state = ButtonState::Normal);
    const TextStyle& titleStyle() const { return m_label->style(); }
    void setTitleStyle(TextStyle style);
    /// Shows the title of the present state.
    const Label& titleLabel() const { return *m_label; }

    Size preferredSize() const { return m_preferredSize; }
    void setPreferredSize(Size size);
    void setContentSize(Size size) override;

    /// Whether the button grows a little while it is pressed; on by default.
    bool zoomsOnTouch() const { return m_zoomsOnTouch; }
    void setZoomOnTouch(bool zooms);

    ButtonState state() const;
    void setEnabled(bool enabled) override;
    /// Shows the highlighted look without a press, until the next touch on the button ends.
    void setHighlighted(bool highlighted);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onTouchDropped() override;

protected:
    /// Places the backgrounds and the title in the content size. A button with more parts extends it.
    virtual void needsLayout();

private:
    struct Look {
        std::shared_ptr<NineSlice> background;
        std::optional<std::string> title;
        std::optional<Color> titleColor;
    };

    Look& look(ButtonState state) { return m_looks[static_cast<size_t>(state)]; }
    const Look& look(ButtonState state) const { return m_looks[static_cast<size_t>(state)]; }
    void showState();
    void fitSize();
    void release();

    std::array<Look, 3> m_looks;
    std::shared_ptr<Label> m_label;
    Size m_preferredSize;
    bool m_zoomsOnTouch = true;
    bool m_highlighted = false;
    bool m_pushed = false;
};

}  // namespace engine
