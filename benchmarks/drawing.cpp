/*
 * Compares the cost of a whole client frame with that of merely filling the same pixels. The
 * client's frames are timed first, because the bare quads are built from the draw list that they
 * leave in the renderer. Building the quads also sets up the GL state that their drawing relies
 * on, so no other drawing may come between the two.
 */
#include <GLES2/gl2.h>

#include "benchmarks/measure.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "hosts/desktop/offscreen_target.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kRuns = 41;

constexpr const char* kVertexShader = R"(attribute vec4 corner; varying vec2 place;
    void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); place = corner.zw; })";
constexpr const char* kFragmentShader =
    R"(precision mediump float; varying vec2 place; uniform sampler2D picture;
    void main() { gl_FragColor = texture2D(picture, place); })";

/// The least that GL can do to cover the pixels of a frame: its quads in one call, from one texture.
class BareQuads {
public:
    explicit BareQuads(const engine::DrawList& list) {
        for (size_t quad = 0; quad < list.quadCount(); ++quad) {
            // A quad has four corners, and the triangles 0-1-2 and 2-1-3 share the edge from 1 to
            // 2.
            for (const size_t corner : {0, 1, 2, 2, 1, 3}) {
                const engine::Point at = list.vertices()[quad * 4 + corner].position;
                // Pixels become shares of the frame, which serve as texture coordinates and,
                // stretched to -1 to 1, as clip positions: x = 540 gives u = 0.75 and a clip x of
                // 0.5.
                const float u = at.x / kWidth, v = at.y / kHeight;
                m_corners.insert(m_corners.end(), {2 * u - 1, 2 * v - 1, u, v});
            }
        }
        useProgram();
        useTexture();
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        // With no buffer bound, GL keeps this address and reads the corners from it at each draw,
        // so the vector must not grow or move from here on.
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, m_corners.data());
        for (const GLuint unused : {1, 2}) glDisableVertexAttribArray(unused);
        glEnable(GL_BLEND);
    }

    void draw() const {
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_corners.size() / 4));
    }

private:
    static void useProgram() {
        const GLuint program = glCreateProgram();
        for (const auto& [kind, source] :
             {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
            const GLuint shader = glCreateShader(kind);
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            glAttachShader(program, shader);
        }
        glLinkProgram(program);
        glUseProgram(program);
    }

    static void useTexture() {
        const std::vector<uint32_t> pixels(kWidth * kHeight, 0x80402010);
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // The default filter expects mipmaps; with level 0 alone the texture would be incomplete
        // and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        // GLES2 samples a texture whose sides are not powers of two, such as 720 by 1280, only
        // when both axes are clamped.
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    }

    std::vector<float> m_corners;
};

using Drawing = Bench;

TEST_F(Drawing, frame_vs_fill) {
    enterGame();
    ASSERT_TRUE(client.screenshot());
    const desktop::OffscreenTarget target(kWidth, kHeight);
    const double frame = typicalTimeOf(kRuns, [this] {
        clock.advance(25);
        client.frame();
        client.engine().drawScene();
        // Waits until the drawing is done; otherwise the sample might hold little more than the
        // queueing of commands.
        glFinish();
    });

    const BareQuads quads(engine::renderer().drawList());
    const double fill = typicalTimeOf(kRuns, [&quads] {
        quads.draw();
        glFinish();
    });
    // After a GL error the fill may have drawn nothing, and the ratio would mean nothing.
    ASSERT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    report("frame_vs_fill", frame / fill, 1.5);
}

}  // namespace
