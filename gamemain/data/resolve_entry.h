#pragma once

#include <cstdint>

/// One card or piece to sell or resolve.
struct ResolveEntry {
    int32_t type = 0;   ///< 0: in its bag.
    int32_t index = 0;  ///< The position there.
};
