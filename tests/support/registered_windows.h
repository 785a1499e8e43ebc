#pragma once

#include <vector>

#include "gamemain/ui/window_manager.h"

namespace support {

/// The ids that have a screen in the running game, in ascending order.
inline std::vector<WindowId> registeredWindows() {
    constexpr int kBeyondTheLastId = 200;
    std::vector<WindowId> ids;
    for (int id = 0; id < kBeyondTheLastId; ++id) {
        if (windows().getWindow(static_cast<WindowId>(id))) ids.push_back(static_cast<WindowId>(id));
    }
    return ids;
}

}  // namespace support
