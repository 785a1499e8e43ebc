#pragma once

#include "gamemain/ui/node_handle.h"

// For a layout's node that only says where a widget made in code belongs.

/// Gives the widget the size, position, scale and anchor of the placeholder.
void placeLike(engine::Node& widget, const NodeRef& placeholder);

/// Puts the widget in the placeholder's stead, under its tag, and returns it.
NodeHandle replaceNode(const NodeRef& placeholder, engine::NodePtr widget);
