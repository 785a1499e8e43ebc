#pragma once

#include "engine/scene/geometry.h"

union SDL_Event;

namespace engine {
class Engine;
}

namespace desktop {

class DesktopHost;
class Display;

/// Turns the window's events into a phone's: the left mouse button is a finger, the wheel scrolls, Escape is
/// the back key, and a minimised window is in the background.
class WindowInput {
public:
    /// Also gives the game the desktop's clipboard.
    WindowInput(const Display& display, DesktopHost& host);

    /// Hands all waiting events to the engine; false when the window was closed.
    bool deliver(engine::Engine& engine);

private:
    void followKeyboard();
    void handle(const SDL_Event& event, engine::Engine& engine);
    void handleMouse(const SDL_Event& event, engine::Engine& engine);
    void handleVisibility(int windowEvent, engine::Engine& engine);

    const Display& m_display;
    const DesktopHost& m_host;
    engine::Point m_pointer;
    bool m_pressed = false;
};

}  // namespace desktop
