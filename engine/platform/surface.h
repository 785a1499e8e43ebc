#pragma once

namespace engine {

/// Where frames appear. The host owns it and its GL context.
class Surface {
public:
    virtual ~Surface() = default;

    /// Makes the GL context ready for a frame. False skips the drawing, and then no GL is called.
    virtual bool acquire() = 0;
    /// Shows what was drawn.
    virtual void present() = 0;
};

}  // namespace engine
