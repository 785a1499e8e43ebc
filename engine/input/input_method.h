#pragma once

#include <functional>
#include <string_view>

#include "engine/platform/service.h"
#include "engine/scene/signal.h"

namespace engine {

/// Something that typed text can go to.
class TextReceiver {
public:
    TextReceiver() = default;
    TextReceiver(const TextReceiver&) = delete;
    TextReceiver& operator=(const TextReceiver&) = delete;
    /// Gives the input method up.
    virtual ~TextReceiver();

    /// UTF-8 without a line break, or the return key as a "\n" of its own.
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    /// It was given the input method, or lost it.
    virtual void onAttached() {}
    virtual void onDetached() {}
};

/// The soft keyboard. One receiver at a time has it.
class InputMethod : public Service<InputMethod> {
public:
    /// Takes the input method from whoever has it, and opens the keyboard.
    void attach(TextReceiver& receiver);
    /// Closes the keyboard, if it is this receiver's.
    void detach(TextReceiver& receiver);
    TextReceiver* receiver() const { return m_receiver; }

    /// The listener hears whether the keyboard is about to show (true) or hide.
    Subscription subscribeToKeyboard(std::function<void(bool shown)> listener);

    // What the host reports. Text that nobody receives is dropped.
    void insertText(std::string_view text);
    void deleteBackward();
    void keyboardChanged(bool shown) const { m_keyboard.emit(shown); }

private:
    void deliver(std::string_view text);

    TextReceiver* m_receiver = nullptr;
    Signal<bool> m_keyboard;
};

inline InputMethod& inputMethod() {
    return InputMethod::instance();
}

}  // namespace engine
