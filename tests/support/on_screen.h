#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/controls/button.h"
#include "engine/controls/scroll_view.h"
#include "engine/image/image.h"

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

/// Whether one window's root is drawn after another's, in the same scene.
inline bool drawnAfter(const engine::Node& root, const engine::Node& other) {
    if (root.parent() != other.parent() || root.zOrder() != other.zOrder())
        return root.parent() == other.parent() && root.zOrder() > other.zOrder();
    const auto& order = root.parent()->children();
    const auto place = [&order](const engine::Node& node) {
        return std::ranges::find_if(order,
                                    [&node](const engine::NodePtr& each) { return each.get() == &node; });
    };
    return place(root) > place(other);
}

/// The boxes of the visible buttons below a node.
inline void collectButtons(const engine::Node& node, std::vector<engine::Rect>& boxes) {
    if (!node.isVisible()) return;
    if (dynamic_cast<const engine::Button*>(&node)) boxes.push_back(node.worldBoundingBox());
    for (const engine::NodePtr& child : node.children()) collectButtons(*child, boxes);
}

/// The share of a screenshot's pixels inside a box (in points, y up; a point is a pixel) that are black.
inline double blackShare(const engine::Image& screen, const engine::Rect& box) {
    const int channels = screen.hasAlpha() ? 4 : 3;
    const int left = std::max(0, static_cast<int>(box.minX())),
              right = std::min(screen.width, static_cast<int>(box.maxX()));
    const int bottom = std::max(0, static_cast<int>(box.minY())),
              top = std::min(screen.height, static_cast<int>(box.maxY()));
    size_t black = 0, all = 0;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            const size_t at =
                (static_cast<size_t>(screen.height - 1 - y) * static_cast<size_t>(screen.width) +
                 static_cast<size_t>(x)) *
                static_cast<size_t>(channels);
            black += screen.pixels[at] + screen.pixels[at + 1] + screen.pixels[at + 2] < 24 ? 1 : 0;
            ++all;
        }
    }
    return all ? static_cast<double>(black) / static_cast<double>(all) : 1;
}

}  // namespace support
