#pragma once

#include "engine/scene/node.h"

/// A deep copy without a parent: kinds, looks, geometry, tags and each child's visibility, but no bindings
/// or actions. The copy itself is visible even if the original is not.
engine::NodePtr copyNode(const engine::Node& original);
