/*
 * Turns a finished draw list into GL calls and reads pixels back. Drawing starts the texture
 * store's frame, then walks the batches in order, uploading vertices one chunk at a time. Indices
 * count from the start of a chunk, so one index buffer, grown when a frame needs more quads,
 * serves every chunk. Program, blending and clip change only where a batch differs from the last
 * one drawn.
 */
#include "engine/render/gl_device.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

constexpr std::array<GLushort, 6> kQuadIndices{0, 1, 2, 2, 1, 3};
constexpr size_t kVerticesPerChunk = DrawList::kQuadsPerChunk * DrawList::kVerticesPerQuad;

/// GL takes an offset into a bound buffer in the shape of a pointer.
const void* bufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void setAttribute(GLuint slot, GLint components, GLenum type, size_t offset) {
    glEnableVertexAttribArray(slot);
    // Types other than float are normalized, so a colour byte of 255 reaches the shader as 1.0.
    // The call records the buffer bound at this moment, so the vertex buffer must be bound before
    // it.
    glVertexAttribPointer(slot, components, type, type != GL_FLOAT, sizeof(Vertex), bufferOffset(offset));
}

}  // namespace

GlDevice::GlDevice() {
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    // Colours must come already multiplied by their alpha: the source is added whole and only the
    // target is scaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

void GlDevice::draw(const DrawList& list, const Viewport& viewport) {
    m_textures.startFrame();
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glClear(GL_COLOR_BUFFER_BIT);
    reserveIndices(std::min(list.quadCount(), DrawList::kQuadsPerChunk));

    // Enabled after the clear, which the scissor box would otherwise limit, and disabled at the
    // end for the sake of the next clear.
    glEnable(GL_SCISSOR_TEST);
    const DrawList::Batch* previous = nullptr;
    for (const DrawList::Batch& batch : list.batches()) {
        const size_t quadInChunk = batch.firstQuad % DrawList::kQuadsPerChunk;
        // Only a batch that starts on a chunk boundary uploads, so the list must begin a batch at
        // each one. The upload precedes the texture check because later batches of the chunk need
        // the vertices even if this one is skipped.
        if (quadInChunk == 0) {
            const auto rest = list.vertices().subspan(batch.firstQuad * DrawList::kVerticesPerQuad);
            uploadVertices(rest.first(std::min(rest.size(), kVerticesPerChunk)));
        }
        if (!m_textures.bind(batch.texture)) continue;
        changeState(previous, batch, viewport);
        // Six two-byte indices make a quad, so quad 3 of a chunk starts at byte 36.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * kQuadIndices.size()),
                       GL_UNSIGNED_SHORT, bufferOffset(quadInChunk * sizeof(kQuadIndices)));
        // A skipped batch changes no state, so the next one is still compared with the last one
        // drawn.
        previous = &batch;
    }
    glDisable(GL_SCISSOR_TEST);
}

Image GlDevice::read(const Viewport& viewport) {
    Image rgba({viewport.width, viewport.height, PixelFormat::Rgba});
    glReadPixels(viewport.x, viewport.y, rgba.width, rgba.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.pixels.data());

    Image rgb({rgba.width, rgba.height, PixelFormat::Rgb});
    const size_t rowSize = static_cast<size_t>(rgba.width) * 4;
    uint8_t* out = rgb.pixels.data();
    // GL returns the bottom row first; copying from the last row back puts the top row first.
    for (auto row = static_cast<size_t>(rgba.height); row-- > 0;) {
        const uint8_t* const start = rgba.pixels.data() + row * rowSize;
        for (const uint8_t* in = start; in != start + rowSize; in += 4) {
            *out++ = in[0];
            *out++ = in[1];
            *out++ = in[2];
        }
    }
    return rgb;
}

void GlDevice::reserveIndices(size_t quadCount) {
    // Bound before the early return, since drawing needs the binding even when nothing grows.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    if (quadCount <= m_indexedQuads) return;
    // Rounding up, say from 100 quads to 128, lets a slightly larger frame pass without a new
    // upload.
    m_indexedQuads = std::bit_ceil(quadCount);
    std::vector<GLushort> indices;
    indices.reserve(m_indexedQuads * kQuadIndices.size());
    for (size_t quad = 0; quad < m_indexedQuads; ++quad) {
        for (const GLushort corner : kQuadIndices) {
            indices.push_back(static_cast<GLushort>(quad * DrawList::kVerticesPerQuad + corner));
        }
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
}

void GlDevice::uploadVertices(std::span<const Vertex> vertices) const {
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
                 GL_STREAM_DRAW);
    setAttribute(GlPrograms::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    setAttribute(GlPrograms::kTexCoord, 2, GL_FLOAT, offsetof(Vertex, texCoord));
    setAttribute(GlPrograms::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void GlDevice::changeState(const DrawList::Batch* previous, const DrawList::Batch& batch,
                           const Viewport& viewport) {
    // Without a previous batch everything is set, so each frame's first draw passes on the current
    // viewport size and relies on no state left from before.
    if (!previous || previous->program != batch.program) m_programs.use(batch.program, viewport.size());
    if (!previous || previous->blended != batch.blended) (batch.blended ? glEnable : glDisable)(GL_BLEND);
    if (!previous || previous->clip != batch.clip) {
        const Rect& clip = batch.clip;
        // Clips are relative to the viewport: with its x at 100, a clip x of 20.7 gives 120, as
        // the fraction is cut off.
        glScissor(viewport.x + static_cast<GLint>(clip.minX()), viewport.y + static_cast<GLint>(clip.minY()),
                  static_cast<GLsizei>(clip.size.width), static_cast<GLsizei>(clip.size.height));
    }
}

}  // namespace engine
