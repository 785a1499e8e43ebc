#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/image/image.h"
#include "engine/platform/frame_pacer.h"
#include "hosts/desktop/desktop_host.h"

namespace desktop {

class Display;
class WindowInput;

struct ClientOptions {
    /// Folders, or zip archives with their files under "assets/"; searched in order.
    std::vector<std::string> packages;
    /// Holds all that the client writes.
    std::string home;
    /// The screen of the phone that is played. The window shows it scaled.
    int width = 720;
    int height = 1280;
    /// No window and no sound; only screenshots are drawn, and GL is not touched before the first.
    bool headless = true;
    /// What runs on the engine; the game unless this is set.
    std::function<std::unique_ptr<engine::Application>()> application = {};
};

/// The whole client on a computer: the host, the display and the engine with the game on it.
/// Its owner drives it frame by frame, in real time or under a `SteppedClock`.
class Client {
public:
    explicit Client(ClientOptions options);
    ~Client();

    /// Exists before `start`, so that its Java methods, audio and console can be replaced.
    DesktopHost& host() { return m_host; }

    /// Runs after each launch, also a restart's, before the first frame.
    std::function<void()> onLaunched;

    /// Launches the game, ending one that runs. False, with a console line, when no window can be opened.
    bool start();
    /// Shuts the game and the engine down.
    void stop();
    /// False before `start`, and once the game has ended or its window was closed.
    bool isRunning() const { return m_engine != nullptr; }
    /// Takes touches, keys, text, pause and resume. Only while running; a restart makes a new one.
    engine::Engine& engine();

    /// Handles the window's events and runs one frame, unless the game is in the background. Restarts or
    /// stops the game when it has asked for that. Returns `isRunning()`.
    bool frame();
    /// Sleeps until the next frame is due in real time.
    void waitForNextFrame();

    /// Draws the running scene at the screen's full size. None, with a console line, without GL.
    std::optional<engine::Image> screenshot();
    /// The same into a PNG file, making its folders.
    bool saveScreenshot(const std::string& path);

private:
    ClientOptions m_options;
    DesktopHost m_host;
    std::unique_ptr<Display> m_display;
    std::unique_ptr<WindowInput> m_input;
    std::unique_ptr<engine::Engine> m_engine;
    engine::FramePacer m_pacer;
};

}  // namespace desktop
