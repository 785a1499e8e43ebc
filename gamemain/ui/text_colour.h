#pragma once

#include "gamemain/ui/node_handle.h"

/// Marks what is lacking, and a skill that is active.
inline constexpr engine::Color kSignalRed{255, 0, 0};

/// The colour that a node has now; white for an empty handle.
inline engine::Color colourOf(const NodeRef& node) {
    return node ? node.get()->color() : engine::kWhite;
}
