#pragma once

#include "engine/platform/service.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/animation.h"
#include "engine/text/fonts.h"

namespace engine {

/// Owns the services that picture and text nodes use. Making it touches no GL and reads no file.
class Graphics : public Service<Graphics> {
public:
    /// Frees the fonts and textures that nothing uses, and the uploaded copies of those not on screen.
    void purgeCaches() {
        m_fonts.purgeUnused();
        m_textures.purgeUnused();
        m_renderer.purgeUndrawnTextures();
    }

private:
    TextureCache m_textures;
    AnimationCache m_animations;
    Fonts m_fonts;
    Renderer m_renderer;
};

inline Graphics& graphics() {
    return Graphics::instance();
}

}  // namespace engine
