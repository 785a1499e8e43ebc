#pragma once

#include "engine/scene/node.h"

/// A deep copy without a parent: kinds, looks, geometry, tags and each child's visibility, but no bindings,
/// hooks, user values or actions. The copy itself is visible even if the original is not. Sliders, switches,
/// menus and edit boxes make no templates: they are copied without their pictures and behaviour.
engine::NodePtr copyNode(const engine::Node& original);
/// The same without the children.
engine::NodePtr copyNodeAlone(const engine::Node& original);
