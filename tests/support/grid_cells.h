#pragma once

#include <string_view>

#include "engine/controls/button.h"
#include "hosts/desktop/window_view.h"

namespace support {

/// The tag of the button in the n-th grid cell that has this name; one that no node has when there is none.
inline int cellTag(WindowId window, std::string_view name, size_t place = 0) {
    constexpr int kNoSuchCell = -2;
    const desktop::WindowView::Nodes names = desktop::WindowView(window).withText(name);
    if (place >= names.size()) return kNoSuchCell;
    for (const engine::NodePtr& part : names[place]->parent()->children()) {
        if (dynamic_cast<const engine::Button*>(part.get())) return part->tag();
    }
    return kNoSuchCell;
}

}  // namespace support
