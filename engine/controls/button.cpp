/*
 * Shows one of three looks for the button's state and turns touches into control events. Setters
 * store into a `Look`, then `showState` picks what is visible and, where the size may depend on
 * the change, `fitSize` measures again. `fitSize` ends in `setContentSize`, which calls
 * `needsLayout` to place the parts. A touch sets `m_pushed` for as long as it lasts, while
 * `m_highlighted` follows whether the finger is over the button.
 */
#include "engine/controls/button.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Both lie below whatever a user of the button adds to it.
constexpr int kBackgroundZ = -2;
constexpr int kTitleZ = -1;
constexpr float kPressedZoom = 1.1f;
constexpr Size kTitleMargins{16, 4};

}  // namespace

Button::Button(std::string_view title, TextStyle style)
    : m_label(std::make_shared<Label>(title, std::move(style))) {
    // Uncut, so that the titles of a row of buttons stand level.
    m_label->setCutBlankRows(false);
    addInternalChild(m_label, kTitleZ);
    // The normal look must have a colour and a title, as the getters fall back on it without a
    // check. The colour comes first because `setTitle` already shows the state, which reads both.
    look(ButtonState::Normal).titleColor = kWhite;
    setTitle(title);
}

Button::Button(std::shared_ptr<NineSlice> background) : Button() {
    setBackground(std::move(background));
}

const std::shared_ptr<NineSlice>& Button::background(ButtonState state) const {
    return look(state).background;
}

void Button::setBackground(std::shared_ptr<NineSlice> background, ButtonState state) {
    if (const auto old = std::exchange(look(state).background, background)) old->removeFromParent();
    // A later `setOpacity` reaches the children present by then, so a background added to a faded
    // button has to take over the opacity here.
    if (background) background->setOpacity(opacity());
    addInternalChild(std::move(background), kBackgroundZ);
    showState();
    fitSize();
}

const std::string& Button::title(ButtonState state) const {
    return *look(look(state).title ? state : ButtonState::Normal).title;
}

void Button::setTitle(std::string_view title, ButtonState state) {
    look(state).title = std::string(title);
    showState();
    fitSize();
}

Color Button::titleColor(ButtonState state) const {
    return *look(look(state).titleColor ? state : ButtonState::Normal).titleColor;
}

void Button::setTitleColor(Color color, ButtonState state) {
    look(state).titleColor = color;
    showState();
}

void Button::setTitleStyle(TextStyle style) {
    m_label->setStyle(std::move(style));
    fitSize();
}

void Button::setPreferredSize(Size size) {
    m_preferredSize = size;
    fitSize();
}

void Button::setContentSize(Size size) {
    Control::setContentSize(size);
    needsLayout();
}

// A background of 100 by 40 with a title of 120 by 20 gives 136 by 40; a preferred size of 200 by
// 0 then changes the width alone, to 200 by 40. The background is asked for its picture size
// because its content size is whatever the last layout stretched it to.
void Button::fitSize() {
    Size size = background() ? background()->pictureSize() : Size{};
    if (!m_label->text().empty()) {
        size.width = std::max(size.width, m_label->contentSize().width + kTitleMargins.width);
        size.height = std::max(size.height, m_label->contentSize().height + kTitleMargins.height);
    }
    if (m_preferredSize.width > 0) size.width = m_preferredSize.width;
    if (m_preferredSize.height > 0) size.height = m_preferredSize.height;
    setContentSize(size);
}

void Button::needsLayout() {
    m_label->setPosition(contentSize().center());
    // Hidden backgrounds are laid out too, so a change of state has only to switch visibility.
    for (const Look& each : m_looks) {
        if (!each.background) continue;
        each.background->setContentSize(contentSize());
        each.background->setPosition(contentSize().center());
    }
}

// State

void Button::setZoomOnTouch(bool zooms) {
    m_zoomsOnTouch = zooms;
    showState();
}

ButtonState Button::state() const {
    if (!isEnabled()) return ButtonState::Disabled;
    return m_highlighted ? ButtonState::Highlighted : ButtonState::Normal;
}

void Button::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    showState();
}

void Button::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    showState();
}

void Button::showState() {
    const ButtonState now = state();
    // If neither the state nor the normal look has a background, `shown` is null and the loop
    // hides the others.
    const auto& shown = background(background(now) ? now : ButtonState::Normal);
    for (const Look& each : m_looks) {
        if (each.background) each.background->setVisible(each.background == shown);
    }
    m_label->setText(title(now));
    m_label->setColor(titleColor(now));
    // The zoom needs a real press: `setHighlighted` called from code changes the look but not the
    // size.
    setZoom(m_zoomsOnTouch && m_pushed && now == ButtonState::Highlighted ? kPressedZoom : 1);
}

// Touches

bool Button::onTouchBegan(const Touch& touch) {
    if (!accepts(touch)) return false;
    // Set before the highlight, since `showState` reads it to decide on the zoom.
    m_pushed = true;
    setHighlighted(true);
    sendEvents(CONTROL_EVENT_TOUCH_DOWN);
    return true;
}

void Button::onTouchMoved(const Touch& touch) {
    // Sliding off ends the highlight but not the press, so sliding back on restores it.
    if (m_pushed) setHighlighted(hitTest(touch.location));
}

void Button::onTouchEnded(const Touch& touch) {
    // Asked of the button as the player sees it, still zoomed. One that was disabled or hidden under
    // the finger does not act.
    const bool activated = m_pushed && accepts(touch);
    // The press is over before any event is sent, so listeners find the button in its resting
    // look.
    release();
    if (!activated) return sendEvents(CONTROL_EVENT_TOUCH_UP_OUTSIDE);
    sendEvents(CONTROL_EVENT_TOUCH_UP_INSIDE);
    if (touch.isClick()) sendEvents(CONTROL_EVENT_CLICK);
}

void Button::onTouchCancelled(const Touch&) {
    release();
    sendEvents(CONTROL_EVENT_TOUCH_CANCEL);
}

void Button::onTouchDropped() {
    // Unlike a cancelled touch, a dropped one tells the listeners nothing.
    release();
}

void Button::release() {
    m_pushed = false;
    setHighlighted(false);
}

}  // namespace engine
