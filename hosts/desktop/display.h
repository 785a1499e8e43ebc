#pragma once

#include <memory>
#include <optional>

#include "engine/image/image.h"
#include "engine/platform/surface.h"
#include "engine/render/renderer.h"
#include "engine/scene/geometry.h"

struct SDL_Window;

namespace engine {
class Engine;
}

namespace desktop {

/// The largest area of the screen's shape in the middle of a surface.
engine::Viewport letterbox(engine::Size screen, int surfaceWidth, int surfaceHeight);

/// An SDL window with its OpenGL ES 2 context. It shows the screen as large as fits.
class Display : public engine::Surface {
public:
    enum class Mode { Window, Offscreen };

    /// Null, with a console line, when there is no display or no GL.
    static std::unique_ptr<Display> open(engine::Size screen, Mode mode);

    explicit Display(engine::Size screen) : m_screen(screen) {}
    ~Display() override;
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool acquire() override;
    void present() override;

    /// The screen point under a position of the mouse.
    engine::Point toScreen(int windowX, int windowY) const;
    /// Draws the engine's scene at the screen's full size, whatever the window's, and reads it back.
    std::optional<engine::Image> capture(engine::Engine& engine);

private:
    bool startVideo(Mode mode);
    bool createWindow(Mode mode);

    engine::Size m_screen;
    bool m_videoStarted = false;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

}  // namespace desktop
