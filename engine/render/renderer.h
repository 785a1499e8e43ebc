#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/service.h"
#include "engine/render/draw_list.h"

namespace engine {

class GlDevice;

/// The part of the surface that shows the screen, in pixels from its bottom left corner.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

/// Draws frames with OpenGL ES 2. Only `endFrame` and reading a frame back need a current context.
class Renderer : public Service<Renderer> {
public:
    /// A phone's share for pictures that are not on screen.
    static constexpr size_t kTextureBudget = 48 << 20;

    Renderer();
    /// Calls no GL: what was uploaded goes with the host's context.
    ~Renderer();

    /// For a host that shows the screen larger or smaller than it is. Without one, a point is a pixel.
    void setViewport(const Viewport& viewport) { m_hostViewport = viewport; }

    /// An empty list for a screen of this many points.
    DrawList& beginFrame(Size screenSize);
    /// Clears the surface to black and draws the list.
    void endFrame();

    /// The host has a new GL context: programs and textures are made again as they are needed.
    void contextRebuilt();

    /// The RGB pixels of the last frame's viewport. Call it before the host swaps buffers.
    Image readFrame() const;

    /// How many bytes of uploaded pictures may stay on the GPU while nothing draws them. Beyond it, the
    /// pictures that went longest undrawn are uploaded again when next drawn.
    void setTextureBudget(size_t bytes);
    /// The next frame keeps on the GPU only the pictures that the last one drew. Calls no GL.
    void purgeUndrawnTextures();

    /// What the last frame drew.
    const DrawList& drawList() const { return m_list; }
    /// The memory that uploaded textures take.
    size_t textureBytes() const;

private:
    std::optional<Viewport> m_hostViewport;
    Viewport m_viewport;
    DrawList m_list;
    std::unique_ptr<GlDevice> m_device;
    size_t m_textureBudget = kTextureBudget;
};

inline Renderer& renderer() {
    return Renderer::instance();
}

}  // namespace engine
