#pragma once

#include "gamemain/ui/node_handle.h"

/// Puts a selection marker, which is placed by its lower left corner, on the middle of a box of its parent.
inline void centreOn(const NodeHandle& marker, const engine::Rect& box) {
    marker.setPosition({box.origin.x + (box.size.width - marker.size().width) / 2,
                        box.origin.y + (box.size.height - marker.size().height) / 2});
}
