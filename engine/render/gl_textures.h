#pragma once

#include <memory>
#include <unordered_map>

#include <GLES2/gl2.h>

#include "engine/render/texture.h"

namespace engine {

/// The uploaded copies of textures in one GL context.
class GlTextures {
public:
    GlTextures();

    /// Binds a texture, uploading what is new of it; null binds plain white.
    /// False when the texture has no pixels that the GPU can take.
    bool bind(const TexturePtr& texture);
    /// Deletes the copies of textures that no longer exist. Call it before a frame's first `bind`.
    void dropOrphans();

    size_t byteCount() const;

private:
    struct Copy {
        std::weak_ptr<Texture> owner;
        GLuint name = 0;  ///< 0 after a failed upload, which is not tried again
        size_t byteCount = 0;
    };

    Copy upload(const TexturePtr& texture) const;
    size_t uploadPixels(const Image& image) const;

    std::unordered_map<const Texture*, Copy> m_copies;
    TexturePtr m_white;
    GLint m_maxSide = 0;
    bool m_takesEtc1 = false;
};

}  // namespace engine
