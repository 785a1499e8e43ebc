#pragma once

#include "engine/scene/node.h"

namespace engine {

/// The root of what the director shows. It scales from the screen's lower left corner.
class Scene : public Node {
public:
    Scene();
};

}  // namespace engine
