/*
 * Opens an SDL window, or a hidden one on the offscreen driver, with an OpenGL ES 2 context, and
 * fits a screen of fixed shape into it. open runs startVideo and then createWindow, and the
 * destructor undoes whatever of these was done. Drawing and mouse positions both go through
 * letterbox, so a click lands on what is seen under it.
 */
#include "hosts/desktop/display.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <SDL.h>

#include "engine/engine.h"
#include "engine/platform/console.h"
#include "hosts/desktop/offscreen_target.h"

namespace desktop {
namespace {

constexpr const char* kTitle = "Qorvex";
constexpr const char* kOffscreenDriver = "offscreen";
/// Leaves room for the title bar.
constexpr float kMostOfDesktop = 0.9f;
constexpr int kLeastWindowSide = 160;
constexpr int kColorBits = 8;

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

float scaleToFit(engine::Size screen, int width, int height) {
    return std::min(static_cast<float>(width) / screen.width, static_cast<float>(height) / screen.height);
}

engine::Size firstWindowSize(engine::Size screen) {
    SDL_Rect desktop{};
    // If SDL cannot tell the desktop's size, the window gets the screen's own size. The cap of 1
    // keeps a small screen from being enlarged: 720x1280 on a usable 1920x1040 is scaled by 0.9 *
    // 0.8125, which makes it 936 high.
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return screen;
    return screen * std::min(1.0f, kMostOfDesktop * scaleToFit(screen, desktop.w, desktop.h));
}

/// Whether a window could open anywhere: an X or Wayland server is named, or a video driver is chosen.
bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        // A variable that is set but empty counts as not set.
        if (const char* value = std::getenv(name); value && *value) return true;
    }
    return false;
}

}  // namespace

engine::Viewport letterbox(engine::Size screen, int surfaceWidth, int surfaceHeight) {
    const engine::Size shown = screen * scaleToFit(screen, surfaceWidth, surfaceHeight);
    // A screen of 720x1280 on a surface of 1080x1080 is scaled by 0.84375, so it is 608 wide after
    // rounding and starts at x = 236. The least side of 1 matters for a surface without area,
    // since toScreen divides by these sides.
    const int width = std::max(rounded(shown.width), 1);
    const int height = std::max(rounded(shown.height), 1);
    return {(surfaceWidth - width) / 2, (surfaceHeight - height) / 2, width, height};
}

std::unique_ptr<Display> Display::open(engine::Size screen, Mode mode) {
    // The object exists before anything is started, so returning null after a failure halfway
    // still runs the destructor on what was begun.
    auto display = std::make_unique<Display>(screen);
    if (!display->startVideo(mode)) {
        if (mode == Mode::Window) {
            engine::consoleWarning(
                "There is no display to open a window on. --headless runs the client without one.");
        } else {
            engine::consoleWarning("cannot draw off screen: {}", SDL_GetError());
        }
        return nullptr;
    }
    if (!display->createWindow(mode)) {
        engine::consoleWarning("cannot draw with OpenGL ES 2: {}", SDL_GetError());
        return nullptr;
    }
    return display;
}

bool Display::startVideo(Mode mode) {
    // Else SDL tries every kind of display in turn, and complains of each before this program can speak.
    if (mode == Mode::Window && !hasDisplay()) return false;
    if (mode == Mode::Offscreen) {
        // The override priority makes this win over an SDL_VIDEODRIVER from the environment; the
        // plain hints below give way to their variables.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
        // Nobody would read the quit event that SDL makes of Ctrl+C.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // The hints come before SDL_InitSubSystem, because SDL reads some of them only as the video
    // starts.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // The client links the ES library, so its context must come from EGL and not from the desktop's GL.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    m_videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!m_videoStarted) return false;

    // SDL falls back on drivers that show nothing; that is right only when someone asked for one.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // The hint also reflects the environment variable, so a driver named there or set above
    // passes. When this gives false the video is already started, and m_videoStarted makes the
    // destructor stop it.
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != kOffscreenDriver && driver != "dummy");
}

bool Display::createWindow(Mode mode) {
    // SDL uses the attributes when it makes the window and its context, so they must be set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr color : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(color, kColorBits);
    }

    // The hidden window can be tiny because capture draws into a target of its own, at the
    // screen's full size.
    const bool shown = mode == Mode::Window;
    const engine::Size size =
        shown ? firstWindowSize(m_screen) : engine::Size{kLeastWindowSide, kLeastWindowSide};
    const Uint32 flags =
        SDL_WINDOW_OPENGL | (shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
    m_window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, rounded(size.width),
                                rounded(size.height), flags);
    if (!m_window) return false;
    SDL_SetWindowMinimumSize(m_window, kLeastWindowSide, kLeastWindowSide);
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) return false;
    // The frame pacer keeps the rate; waiting for a 60 Hz display as well would bring 40 down to 30.
    SDL_GL_SetSwapInterval(0);
    return true;
}

Display::~Display() {
    // The context goes before the window it was made for. SDL as a whole is shut down only when no
    // other subsystem, such as sound, still runs.
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

bool Display::acquire() {
    int width = 0;
    int height = 0;
    // Asked anew each time, so a resized window is followed. On a high-density display this size
    // in pixels can exceed the window size that toScreen uses for the mouse.
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    engine::renderer().setViewport(letterbox(m_screen, width, height));
    return true;
}

void Display::present() {
    SDL_GL_SwapWindow(m_window);
}

engine::Point Display::toScreen(int windowX, int windowY) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    // The window's y grows downwards and the screen's upwards, hence the subtraction from the
    // height. With a 720x1280 screen in a 1080x1080 window, a click at (540, 0) becomes (304 * 720
    // / 608, 1280), which is (360, 1280). A click on the bars beside the picture gives a point
    // outside the screen.
    const engine::Viewport area = letterbox(m_screen, width, height);
    return {
        static_cast<float>(windowX - area.x) * m_screen.width / static_cast<float>(area.width),
        static_cast<float>(height - windowY - area.y) * m_screen.height / static_cast<float>(area.height)};
}

std::optional<engine::Image> Display::capture(engine::Engine& engine) {
    const engine::Viewport whole{0, 0, rounded(m_screen.width), rounded(m_screen.height)};
    const OffscreenTarget target(whole.width, whole.height);
    if (!target.isComplete()) {
        engine::consoleWarning("cannot draw a picture of {} x {} pixels", whole.width, whole.height);
        return std::nullopt;
    }
    // Nothing here puts the window's viewport back; acquire works it out anew.
    engine::renderer().setViewport(whole);
    engine.drawScene();
    return engine::renderer().readFrame();
}

}  // namespace desktop
