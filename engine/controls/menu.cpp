/*
 * Lets one menu handle the touches for all its items. Each touch position is turned into an item
 * by `itemAt`, and `select` moves the selection there, which changes the item's picture or zoom.
 * When the finger lifts, the item under it sends the event to its own listeners.
 */
#include "engine/controls/menu.h"

#include <utility>

namespace engine {
namespace {

constexpr float kSelectedZoom = 1.2f;

}  // namespace

MenuItem::MenuItem() {
    // Touches must reach the menu, which decides between its items.
    setTouchEnabled(false);
}

void MenuItem::setPictures(NodePtr normal, NodePtr selected, NodePtr disabled) {
    const auto replace = [this](NodePtr& slot, NodePtr picture) {
        if (const NodePtr old = std::exchange(slot, picture)) old->removeFromParent();
        if (picture) picture->setAnchor(kAnchorBottomLeft);
        addInternalChild(std::move(picture), -1);
    };
    // Without a normal picture the item keeps the size it had.
    if (normal) setContentSize(normal->contentSize());
    replace(m_normalPicture, std::move(normal));
    replace(m_selectedPicture, std::move(selected));
    replace(m_disabledPicture, std::move(disabled));
    showState();
}

void MenuItem::setSelected(bool selected) {
    m_selected = selected;
    showState();
}

void MenuItem::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    showState();
}

void MenuItem::showState() {
    if (m_normalPicture) m_normalPicture->setVisible(isEnabled() && !m_selected);
    if (m_selectedPicture) m_selectedPicture->setVisible(isEnabled() && m_selected);
    if (m_disabledPicture) m_disabledPicture->setVisible(!isEnabled());
}

TextMenuItem::TextMenuItem(std::string_view text, TextStyle style)
    : m_label(std::make_shared<Label>(text, std::move(style))) {
    m_label->setAnchor(kAnchorBottomLeft);
    addInternalChild(m_label, 0);
    Node::setContentSize(m_label->pictureSize());
}

void TextMenuItem::setText(std::string_view text) {
    m_label->setText(text);
    setContentSize(m_label->pictureSize());
}

void TextMenuItem::setColor(Color color) {
    MenuItem::setColor(color);
    m_label->setColor(color);
}

void TextMenuItem::setSelected(bool selected) {
    MenuItem::setSelected(selected);
    setZoom(selected ? kSelectedZoom : 1);
}

Menu::Menu() {
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

bool Menu::onTouchBegan(const Touch& touch) {
    // While an item is selected, a further touch is refused.
    if (!m_selected.expired()) return false;
    select(itemAt(touch));
    return !m_selected.expired();
}

void Menu::onTouchMoved(const Touch& touch) {
    select(itemAt(touch));
}

void Menu::onTouchEnded(const Touch& touch) {
    // The item is looked up before it is deselected, since a text item shrinks then and the finger
    // might miss it. The selection is cleared before the event, so listeners find the menu at
    // rest.
    const auto item = itemAt(touch);
    select(nullptr);
    if (item) item->sendEvents(CONTROL_EVENT_TOUCH_UP_INSIDE);
}

std::shared_ptr<MenuItem> Menu::itemAt(const Touch& touch) const {
    // Goes from the last child to the first, so the later of two overlapping items wins. Disabled
    // and hidden items are passed over.
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto item = std::dynamic_pointer_cast<MenuItem>(*child);
        if (item && item->accepts(touch)) return item;
    }
    return nullptr;
}

void Menu::select(const std::shared_ptr<MenuItem>& item) {
    // The old item is deselected first, so choosing the same item again leaves it selected. The
    // weak reference lets a selected item be destroyed during the touch.
    if (const auto previous = std::exchange(m_selected, item).lock()) previous->setSelected(false);
    if (item) item->setSelected(true);
}

}  // namespace engine
