#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include <GLES2/gl2.h>

#include "engine/render/texture.h"

namespace engine {

/// The uploaded copies of textures in one GL context.
///
/// Pictures of screens that are loaded but not shown would otherwise stay uploaded for as long as their
/// screens live. Beyond a budget, the copies that went longest undrawn are deleted, and made again from
/// the texture when it is next drawn; what the last frame drew always stays.
class GlTextures {
public:
    GlTextures();

    /// How many bytes of copies may stay uploaded while undrawn.
    void setBudget(size_t bytes) { m_budget = bytes; }
    /// The next frame starts without the copies that the last one did not draw.
    void dropUndrawn() { m_dropUndrawn = true; }

    /// Binds a texture, uploading what is new of it; null binds plain white.
    /// False when the texture has no pixels that the GPU can take.
    bool bind(const TexturePtr& texture);
    /// Deletes the copies of textures that no longer exist, and those over the budget.
    /// Call it before a frame's first `bind`.
    void startFrame();

    size_t byteCount() const { return m_byteCount; }

private:
    struct Copy {
        std::weak_ptr<Texture> owner;
        GLuint name = 0;  ///< 0 after a failed upload, which is not tried again
        size_t byteCount = 0;
        uint64_t lastFrame = 0;
    };
    using Copies = std::unordered_map<const Texture*, Copy>;

    Copy upload(const TexturePtr& texture) const;
    size_t uploadPixels(const Image& image) const;
    void keepTo(size_t budget);
    Copies::iterator drop(Copies::iterator copy);

    Copies m_copies;
    TexturePtr m_white;
    GLint m_maxSide = 0;
    bool m_takesEtc1 = false;
    size_t m_budget = SIZE_MAX;
    size_t m_byteCount = 0;
    uint64_t m_frame = 0;
    bool m_dropUndrawn = false;
};

}  // namespace engine
