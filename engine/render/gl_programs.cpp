/*
 * Builds shader programs on demand and makes them current. Every program joins the same vertex
 * shader and fragment head to a body of its own, picked by the enum's value. Fixed attribute slots
 * let one vertex layout serve them all, while the uniform's location is looked up and kept for
 * each program.
 */
#include "engine/render/gl_programs.h"

#include <string_view>

#include "engine/platform/console.h"

namespace engine {
namespace {

// The uniform holds 2 divided by the viewport size, which maps pixels to GL's range of -1 to 1: in
// a viewport 720 wide, x = 0 gives -1, 360 gives 0 and 720 gives 1.
constexpr const char* kVertexShader = R"(
uniform vec2 u_pixelSize;
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_pixelSize - 1.0, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

// Medium precision cannot address every texel of a large texture.
constexpr const char* kFragmentHead = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
)";

struct Source {
    std::string_view key;
    const char* fragmentBody;
};

/// In the order of `ShaderProgram`.
constexpr Source kSources[] = {
    {"ShaderPositionTextureColor", R"(
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
})"},
    {"ShaderPositionTextureColor_Gray", R"(
void main() {
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.1, 0.2, 0.04))), color.a);
})"},
};

void attachShader(GLuint program, GLenum kind, std::initializer_list<const char*> parts) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, static_cast<GLsizei>(parts.size()), parts.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here and goes when its program does.
    glDeleteShader(shader);
}

GLuint build(const Source& source) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, {kVertexShader});
    attachShader(program, GL_FRAGMENT_SHADER, {kFragmentHead, source.fragmentBody});
    // Slots take effect at linking, so they must be bound before it.
    glBindAttribLocation(program, GlPrograms::kPosition, "a_position");
    glBindAttribLocation(program, GlPrograms::kTexCoord, "a_texCoord");
    glBindAttribLocation(program, GlPrograms::kColor, "a_color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A failed program is reported but its name is still returned. As that name is not 0, `use`
    // does not build it again on every call.
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        consoleWarning("Cannot build the program {}: {}", source.key, reason.data());
    }
    return program;
}

}  // namespace

void GlPrograms::use(ShaderProgram program, Size viewport) {
    const auto index = static_cast<size_t>(program);
    Program& built = m_programs[index];
    if (built.name == 0) {
        built.name = build(kSources[index]);
        built.pixelSize = glGetUniformLocation(built.name, "u_pixelSize");
    }
    glUseProgram(built.name);
    // Uniforms belong to the current program, so this follows `glUseProgram` and is repeated on
    // each switch.
    glUniform2f(built.pixelSize, 2 / viewport.width, 2 / viewport.height);
}

}  // namespace engine
