/*
 * Routes typed text to one receiver at a time and opens or closes the soft keyboard along with it.
 * `m_receiver` changes before the callbacks run, so a receiver that asks during `onDetached` or
 * `onAttached` already sees the new state. Input that comes while nobody is attached goes nowhere.
 */
#include "engine/input/input_method.h"

#include <utility>

#include "engine/platform/host.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

void setKeyboardOpen(bool open) {
    if (Host::exists()) host().setKeyboardOpen(open);
}

}  // namespace

TextReceiver::~TextReceiver() {
    // The derived part is already gone here, so `onDetached` reaches only the empty base version.
    if (InputMethod::exists()) inputMethod().detach(*this);
}

void InputMethod::attach(TextReceiver& receiver) {
    TextReceiver* previous = std::exchange(m_receiver, &receiver);
    if (previous != &receiver) {
        if (previous) previous->onDetached();
        receiver.onAttached();
    }
    // Also for the same receiver: the player may have closed the keyboard.
    setKeyboardOpen(true);
}

void InputMethod::detach(TextReceiver& receiver) {
    if (m_receiver != &receiver) return;
    m_receiver = nullptr;
    receiver.onDetached();
    setKeyboardOpen(false);
}

Subscription InputMethod::subscribeToKeyboard(std::function<void(bool)> listener) {
    return m_keyboard.subscribe(std::move(listener));
}

void InputMethod::insertText(std::string_view text) {
    // What follows a line break is dropped, as no field holds more than one paragraph.
    const size_t lineEnd = text.find_first_of("\r\n");
    // Of "ab\ncd" the receiver gets "ab" and then "\n"; a lone "\n" gives an empty first part,
    // which `deliver` skips.
    deliver(text.substr(0, lineEnd));
    if (lineEnd != std::string_view::npos) deliver("\n");
}

void InputMethod::deliver(std::string_view text) {
    if (!m_receiver || text.empty()) return;
    // Held for the length of the call, as the receiver's reaction to the text may remove its own
    // node.
    const NodePtr alive = keepAlive(dynamic_cast<Node*>(m_receiver));
    m_receiver->insertText(text);
}

void InputMethod::deleteBackward() {
    if (!m_receiver) return;
    const NodePtr alive = keepAlive(dynamic_cast<Node*>(m_receiver));
    m_receiver->deleteBackward();
}

}  // namespace engine
