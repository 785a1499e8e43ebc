#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/desktop/window_view.h"

namespace engine {
class Engine;
}

namespace desktop {

class Client;

/// A step that could not be done. It names the step and the reason, and lists what is on the screen.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays a client as a player does, for `--script` and for journeys. A step that fails throws `DriverError`.
/// Every input is followed by `settle`, so its effect can be checked on the next line.
class Driver {
public:
    using Duration = std::chrono::milliseconds;
    static constexpr Duration kPatience = std::chrono::seconds(20);

    explicit Driver(Client& client) : m_client(client) {}
    virtual ~Driver() = default;

    // Touches. Each waits for its target to show and to stand still, scrolls it into view and touches its
    // centre. A control must get the touch itself; for a label or a picture, any control of its window may.

    void tap(WindowId window, int tag, const Where& where = {});
    void tapText(WindowId window, std::string_view text, const Where& where = {});
    /// The middle of the screen, for a window that takes a tap anywhere.
    void tap(WindowId window);
    /// False, and the touch is cancelled, when the target is disabled or something else takes the touch.
    bool tryTap(WindowId window, int tag, const Where& where = {});
    /// A screen point, whatever lies there.
    void tapAt(engine::Point point);
    void hold(WindowId window, int tag, Duration duration, const Where& where = {});
    /// Moves the finger by `distance` (y points up) and rests before it lets go, so nothing is flung.
    void drag(WindowId window, int tag, engine::Point distance, const Where& where = {});

    // Keys and the app's life

    /// Types into the field that has the keyboard; "\n" is the return key.
    void type(std::string_view text);
    void backspace(size_t times = 1);
    /// Taps a field, deletes what it holds and types the text.
    void typeInto(WindowId window, int tag, std::string_view text);
    void back();
    void background();
    void foreground();

    // Time

    /// Runs the frames of that long; in the background only the time passes.
    void pass(Duration duration);
    /// Runs frames until answers have arrived and closed windows block nothing any more.
    void settle();
    /// Waits until the window is open, and then up to half a second for it to stand still.
    void waitFor(WindowId window, Duration limit = kPatience);
    void waitClosed(WindowId window, Duration limit = kPatience);
    void waitForText(WindowId window, std::string_view text, Duration limit = kPatience);
    /// `what` completes "waiting until ..." in the failure's message.
    void waitUntil(std::string_view what, const std::function<bool()>& condition, Duration limit = kPatience);

    // Looking; no time passes. Only visible nodes count, also those that are scrolled out of view.

    bool isOpen(WindowId window) const { return WindowView(window).isOpen(); }
    /// Whether a label or a button's title contains the text.
    bool shows(WindowId window, std::string_view text, const Where& where = {});
    bool isVisible(WindowId window, int tag, const Where& where = {});
    /// How many nodes have this tag, such as the rows of a list.
    size_t count(WindowId window, int tag, const Where& where = {});
    /// Every text, as one reads.
    std::vector<std::string> texts(WindowId window, const Where& where = {});
    /// The text of each node with this tag, such as a column of a list from the top.
    std::vector<std::string> texts(WindowId window, int tag, const Where& where = {});
    // These fail when there is no such node.
    std::string text(WindowId window, int tag, const Where& where = {});
    bool isEnabled(WindowId window, int tag, const Where& where = {});
    engine::Node& node(WindowId window, int tag, const Where& where = {});

protected:
    /// Lets a frame's time pass and runs the frame; in real time unless overridden.
    virtual void runFrame();
    /// Whether the last frame sent or received something, so that more may follow.
    virtual bool isBusy() const { return false; }
    /// Hears that a window is about to be touched or read.
    virtual void onLookAt(WindowId) {}

    [[noreturn]] void fail(std::string_view problem) const;

private:
    struct Target;

    bool runUntil(const std::function<bool()>& condition, Duration limit);
    engine::NodePtr reach(const Target& target);
    std::string press(WindowId window, const engine::Node& target, engine::Point point);
    engine::Point pressOrFail(const Target& target);
    void release(engine::Point point);
    engine::Engine& runningEngine() const;

    Client& m_client;
};

}  // namespace desktop
