#pragma once

#include <cstdint>

#include "engine/scene/geometry.h"

namespace engine {

/// The programs that a quad can be drawn with.
enum class ShaderProgram {
    Normal,
    Gray,  ///< a dark gray: white becomes 0.34
};

/// How a quad is coloured.
struct Paint {
    Color color;
    uint8_t opacity = kOpaque;
    ShaderProgram program = ShaderProgram::Normal;
};

}  // namespace engine
