#pragma once

#include <memory>
#include <string_view>

#include "engine/controls/control.h"
#include "engine/text/label.h"

namespace engine {

/// An entry of a `Menu`: it shows one of three pictures, and sends `CONTROL_EVENT_TOUCH_UP_INSIDE` when it
/// is chosen. Its menu takes the touches.
class MenuItem : public Control {
public:
    MenuItem();

    /// Any may be null: the item then shows nothing in that state. It takes the normal picture's size.
    void setPictures(NodePtr normal, NodePtr selected, NodePtr disabled);

    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected);
    void setEnabled(bool enabled) override;

private:
    friend class Menu;

    void showState();

    NodePtr m_normalPicture;
    NodePtr m_selectedPicture;
    NodePtr m_disabledPicture;
    bool m_selected = false;
};

/// A menu item that is a line of text, and grows while it is selected.
class TextMenuItem : public MenuItem, public TextHolder {
public:
    explicit TextMenuItem(std::string_view text = {}, TextStyle style = {.fontSize = 32});

    const Label& label() const { return *m_label; }
    const std::string& text() const override { return m_label->text(); }
    void setText(std::string_view text) override;
    void setColor(Color color) override;
    void setSelected(bool selected) override;

private:
    std::shared_ptr<Label> m_label;
};

/// A layer whose `MenuItem` children share one touch: the item under the finger when it lifts is chosen.
class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    Menu();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { select(nullptr); }
    void onTouchDropped() override { select(nullptr); }

private:
    std::shared_ptr<MenuItem> itemAt(const Touch& touch) const;
    void select(const std::shared_ptr<MenuItem>& item);

    std::weak_ptr<MenuItem> m_selected;
};

}  // namespace engine
