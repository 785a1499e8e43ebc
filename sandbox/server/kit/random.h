#pragma once

#include <cstdint>
#include <random>

#include "sandbox/server/kit/refusal.h"

namespace sandbox {

/// The server's luck: the same seed gives the same game, whatever the client draws for itself.
class Random {
public:
    explicit Random(uint32_t seed) : m_source(seed) {}

    /// Both ends included.
    int between(int low, int high) {
        return high <= low ? low : low + static_cast<int>(m_source() % static_cast<uint32_t>(high - low + 1));
    }
    bool chance(int percent) { return between(1, 100) <= percent; }
    /// An empty list refuses the request.
    template <class List>
    auto pick(const List& list) {
        return entryAt(list, between(0, static_cast<int>(list.size()) - 1));
    }

private:
    std::minstd_rand m_source;
};

}  // namespace sandbox
