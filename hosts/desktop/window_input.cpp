/*
 * Empties SDL's event queue into the engine and translates each event on the way. deliver polls,
 * handle sorts by type, and the mouse, key and visibility handlers call the engine. m_pressed and
 * m_pointer hold the state of the one simulated finger between events and keep its touches paired:
 * a begin is followed by one end or one cancel. The host's keyboard state decides whether SDL
 * produces text events, and it is compared again after each event.
 */
#include "hosts/desktop/window_input.h"

#include <memory>
#include <string>
#include <utility>

#include <SDL.h>

#include "engine/engine.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/desktop/display.h"

namespace desktop {
namespace {

constexpr int kFinger = 0;
constexpr float kPointsPerWheelNotch = 80;

std::string clipboardText() {
    // SDL allocates the text, so SDL_free has to release it, also when it is empty.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void paste(engine::Engine& engine) {
    std::string text = clipboardText();
    // A copied line's end would act as the return key.
    std::erase_if(text, [](char byte) { return static_cast<unsigned char>(byte) < ' '; });
    if (!text.empty()) engine.insertText(text);
}

void handleKey(const SDL_KeyboardEvent& key, engine::Engine& engine) {
    switch (key.keysym.sym) {
    case SDLK_ESCAPE:
        // A held key repeats, and each repeat would go back one more step. Backspace and return
        // below may repeat, as in a text editor.
        if (!key.repeat) engine.pressBackKey();
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: engine.insertText("\n"); break;
    case SDLK_BACKSPACE: engine.deleteBackward(); break;
    case SDLK_v:
        // A plain v is left alone here, because it arrives as a text event.
        if (key.keysym.mod & KMOD_CTRL) paste(engine);
        break;
    default: break;
    }
}

}  // namespace

WindowInput::WindowInput(const Display& display, DesktopHost& host) : m_display(display), m_host(host) {
    host.java().define(kGameUtil, "getSystemClipText",
                       [](const engine::JavaCall&) { return clipboardText(); });
}

bool WindowInput::deliver(engine::Engine& engine) {
    followKeyboard();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        handle(event, engine);
        // The event may have opened or closed the game's keyboard, and the next one must meet the
        // matching text input state.
        followKeyboard();
    }
    return true;
}

// A real keyboard covers no part of the screen, so the game hears of none that shows or hides.
void WindowInput::followKeyboard() {
    // SDL is called only when the two states differ.
    if (m_host.isKeyboardOpen() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (m_host.isKeyboardOpen()) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void WindowInput::handle(const SDL_Event& event, engine::Engine& engine) {
    switch (event.type) {
    case SDL_WINDOWEVENT: handleVisibility(event.window.event, engine); break;
    case SDL_KEYDOWN: handleKey(event.key, engine); break;
    case SDL_TEXTINPUT: engine.insertText(event.text.text); break;
    default: handleMouse(event, engine); break;
    }
}

void WindowInput::handleMouse(const SDL_Event& event, engine::Engine& engine) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Drops a press while pressed and a release while not. After a minimise has cancelled the
        // touch, for example, m_pressed is false, so the late release of the button sends no
        // touchEnded.
        if (event.button.button != SDL_BUTTON_LEFT || m_pressed == (event.type == SDL_MOUSEBUTTONDOWN)) break;
        m_pointer = m_display.toScreen(event.button.x, event.button.y);
        m_pressed = !m_pressed;
        if (m_pressed) {
            engine.touchBegan(kFinger, m_pointer);
        } else {
            engine.touchEnded(kFinger, m_pointer);
        }
        break;
    case SDL_MOUSEMOTION:
        m_pointer = m_display.toScreen(event.motion.x, event.motion.y);
        if (m_pressed) engine.touchMoved(kFinger, m_pointer);
        break;
    case SDL_MOUSEWHEEL:
        // One notch up gives 80 and one notch to the right gives -80. While the button is down the
        // drag alone moves the content.
        if (!m_pressed)
            engine.scrollWheel(m_pointer,
                               (event.wheel.preciseY - event.wheel.preciseX) * kPointsPerWheelNotch);
        break;
    default: break;
    }
}

void WindowInput::handleVisibility(int windowEvent, engine::Engine& engine) {
    if (windowEvent == SDL_WINDOWEVENT_MINIMIZED && !engine.isInBackground()) {
        // The touch is cancelled before the engine pauses. A window event carries no position, so
        // the last known one is used.
        if (std::exchange(m_pressed, false)) engine.touchCancelled(kFinger, m_pointer);
        engine.pause();
    } else if (windowEvent == SDL_WINDOWEVENT_RESTORED || windowEvent == SDL_WINDOWEVENT_MAXIMIZED) {
        // Both events also come to a window that was not minimised, so the engine is resumed only
        // from the background.
        if (engine.isInBackground()) engine.resume();
    }
}

}  // namespace desktop
