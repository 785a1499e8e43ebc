#pragma once

#include <array>

#include <GLES2/gl2.h>

#include "engine/render/paint.h"

namespace engine {

/// The shader programs of one GL context, each built when it is first used.
class GlPrograms {
public:
    /// The attribute slots, the same in every program.
    enum Attribute : GLuint { kPosition, kTexCoord, kColor };

    /// Makes a program current, for vertices given in the pixels of a viewport of this size.
    void use(ShaderProgram program, Size viewport);

private:
    struct Program {
        GLuint name = 0;
        GLint pixelSize = -1;
    };

    std::array<Program, 2> m_programs;
};

}  // namespace engine
