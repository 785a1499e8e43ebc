/*
 * Keeps the typed text apart from what the label draws, which is the placeholder while nothing is
 * typed. Typing and deleting both build a whole new text and pass it to `setText`, so an override
 * of that sees every edit.
 */
#include "engine/controls/text_field.h"

#include <utility>

#include "engine/platform/utf8.h"

namespace engine {

TextField::TextField(std::string_view placeholder, TextStyle style)
    : Label(placeholder, std::move(style)), m_placeholder(placeholder) {}

void TextField::setText(std::string_view text) {
    m_input = std::string(text);
    Label::setText(m_input.empty() ? m_placeholder : shownFor(m_input));
}

void TextField::setPlaceholder(std::string_view placeholder) {
    m_placeholder = placeholder;
    if (m_input.empty()) Label::setText(m_placeholder);
}

void TextField::attachToInputMethod() {
    inputMethod().attach(*this);
}

void TextField::detachFromInputMethod() {
    if (isAttached()) inputMethod().detach(*this);
}

bool TextField::isAttached() const {
    // The check for existence comes first, so that a field can still leave its scene when there is
    // no input method.
    return InputMethod::exists() && inputMethod().receiver() == this;
}

void TextField::insertText(std::string_view text) {
    if (text == "\n") return detachFromInputMethod();
    setText(m_input + std::string(text));
}

void TextField::deleteBackward() {
    setText(utf8::withoutLastCharacter(m_input));
}

void TextField::onExit() {
    detachFromInputMethod();
}

void TextField::draw(DrawList& list, const Transform& toWorld) {
    const uint8_t own = opacity();
    // The opacity is halved just for this draw, 255 becoming 127, and put back below.
    if (m_input.empty()) Node::setOpacity(own / 2);
    Label::draw(list, toWorld);
    Node::setOpacity(own);
}

}  // namespace engine
