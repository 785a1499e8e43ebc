/*
 * Makes a renderbuffer the colour attachment of a new framebuffer and leaves that framebuffer
 * bound, so later drawing and pixel reads use it. The destructor deletes it, and GL then falls
 * back to framebuffer 0 if it was still bound.
 */
#pragma once

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace desktop {

/// While it exists, GL draws into a picture of this size and not into the window.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height) {
        glGenRenderbuffers(1, &m_pixels);
        glBindRenderbuffer(GL_RENDERBUFFER, m_pixels);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, width, height);
        glGenFramebuffers(1, &m_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_pixels);
        // Asked last, since the answer depends on the storage and the attachment above. A size or
        // format that the driver refuses shows up here.
        m_complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    ~OffscreenTarget() {
        glDeleteFramebuffers(1, &m_framebuffer);
        glDeleteRenderbuffers(1, &m_pixels);
    }
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool isComplete() const { return m_complete; }

private:
    GLuint m_pixels = 0;
    GLuint m_framebuffer = 0;
    bool m_complete = false;
};

}  // namespace desktop
