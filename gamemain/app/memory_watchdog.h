#pragma once

#include <cstdint>
#include <optional>

/// Frees unused layouts, animations and pictures when the process has grown too large, and every two minutes.
class MemoryWatchdog {
public:
    /// Call it every frame; it looks at the memory only every twelve seconds.
    void checkProcessMemorySize();

private:
    uint32_t m_lastCheck = 0;
    std::optional<uint32_t> m_lastPurge;
};
