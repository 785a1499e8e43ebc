#pragma once

class GameWindow;

/// Base of a screen's listener, whose methods are the screen's button callbacks. It lives inside its screen.
class UIEventListener {
public:
    /// `Screen::onTap` plays it by itself.
    static void playButtonClickSound();

    void setWindow(GameWindow& window) { m_window = &window; }

protected:
    GameWindow& window() const { return *m_window; }

private:
    GameWindow* m_window = nullptr;
};

/// A listener whose `window()` has its screen's own type.
template <class Window>
class ListenerOf : public UIEventListener {
protected:
    Window& window() const { return static_cast<Window&>(UIEventListener::window()); }
};
