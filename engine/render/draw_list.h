#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/paint.h"
#include "engine/render/texture.h"

namespace engine {

/// One frame's quads, gathered into as few draw calls as their order allows. Filling it needs no GL.
/// It is filled in world points and holds pixels of the surface.
class DrawList {
public:
    static constexpr size_t kVerticesPerQuad = 4;
    /// As many quads as 16-bit indices reach. No batch spans a multiple of it.
    static constexpr size_t kQuadsPerChunk = 65536 / kVerticesPerQuad;

    /// A quad's corners come as bottom left, bottom right, top left, top right.
    struct Vertex {
        Point position;
        Point texCoord;
        std::array<uint8_t, 4> color;  ///< premultiplied
    };

    /// Neighbouring quads that are drawn with one call.
    struct Batch {
        TexturePtr texture;  ///< null for plain colour
        ShaderProgram program = ShaderProgram::Normal;
        bool blended = false;  ///< false when every pixel of it is opaque
        Rect clip;
        size_t firstQuad = 0;
        size_t quadCount = 0;
    };

    /// Empties the list for a screen of `points` that is shown on `pixels`.
    void reset(Size points, Size pixels);

    /// Draws the part `source` of a texture (in its pixels, y down) into `target`.
    /// What `source` names beyond the texture draws nothing.
    void addPicture(const TexturePtr& texture, const Rect& source, const Rect& target,
                    const Transform& toWorld, const Paint& paint);
    void addColor(const Rect& target, const Transform& toWorld, const Paint& paint);

    /// Until the matching `popClip`, nothing is drawn outside this box.
    void pushClip(const Rect& worldBox);
    void popClip();

    /// Pixels to a world point, for whoever aligns with the pixel grid.
    Point pixelsPerPoint() const { return {m_toPixels.a, m_toPixels.d}; }

    std::span<const Vertex> vertices() const { return m_vertices; }
    std::span<const Batch> batches() const { return m_batches; }
    size_t quadCount() const { return m_vertices.size() / kVerticesPerQuad; }

private:
    void addQuad(const TexturePtr& texture, const Rect& texCoords, const Rect& target,
                 const Transform& toWorld, const Paint& paint);
    Batch& batchFor(const TexturePtr& texture, ShaderProgram program);

    Transform m_toPixels;
    std::vector<Rect> m_clips{Rect{}};
    std::vector<Vertex> m_vertices;
    std::vector<Batch> m_batches;
};

}  // namespace engine
