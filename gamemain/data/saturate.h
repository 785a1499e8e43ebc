#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// The nearest int. Compute with numbers from a server or a file in 64 bits, and come back through this.
constexpr int saturate(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
