#pragma once

#include "engine/render/gl_programs.h"
#include "engine/render/gl_textures.h"
#include "engine/render/renderer.h"

namespace engine {

/// All that the renderer keeps in one GL context. It is dropped with that context and deletes nothing.
class GlDevice {
public:
    GlDevice();

    void draw(const DrawList& list, const Viewport& viewport);
    /// The RGB pixels of a part of the surface.
    static Image read(const Viewport& viewport);

    void setTextureBudget(size_t bytes) { m_textures.setBudget(bytes); }
    void dropUndrawnTextures() { m_textures.dropUndrawn(); }
    size_t textureBytes() const { return m_textures.byteCount(); }

private:
    void reserveIndices(size_t quadCount);
    void uploadVertices(std::span<const DrawList::Vertex> vertices) const;
    void changeState(const DrawList::Batch* previous, const DrawList::Batch& batch, const Viewport& viewport);

    GlPrograms m_programs;
    GlTextures m_textures;
    GLuint m_vertexBuffer = 0;
    GLuint m_indexBuffer = 0;
    size_t m_indexedQuads = 0;
};

}  // namespace engine
