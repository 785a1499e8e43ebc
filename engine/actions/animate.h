#pragma once

#include "engine/actions/action.h"
#include "engine/scene/animation.h"

namespace engine {

/// Shows an animation's frames on a sprite, each for the same time. On another kind of node it only
/// takes that time; for null it does nothing. Its reverse shows the frames from last to first.
Action animate(const AnimationPtr& animation);

}  // namespace engine
