#pragma once

#include <algorithm>
#include <limits>

#include "engine/controls/scroll_view.h"

namespace support {

/// How far the top of the highest row lies below the top of its scroll view: about a row's gap when the list
/// shows from its top.
inline float roomAboveRows(const engine::Node& view) {
    const auto& scroll = dynamic_cast<const engine::ScrollView&>(view);
    float highest = std::numeric_limits<float>::lowest();
    for (const engine::NodePtr& row : scroll.container().children())
        if (row->isVisible() && !row->contentSize().empty())
            highest = std::max(highest, row->worldBoundingBox().maxY());
    return scroll.worldBoundingBox().maxY() - highest;
}

}  // namespace support
