#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/platform/clock.h"

// Shared by the files of the social module.

/// The first entry with that uid, or null.
template <class List>
auto* findByUid(List& list, uint64_t uid) {
    const auto found = std::ranges::find_if(list, [uid](const auto& entry) { return entry.uid == uid; });
    return found == list.end() ? nullptr : &*found;
}

/// The entry at that index, or null.
template <class List>
auto* entryAt(List& list, unsigned index) {
    return index < list.size() ? &list[index] : nullptr;
}

/// The server counts in seconds from now.
inline int64_t timeAfter(int32_t seconds) {
    return engine::wallTime() + seconds;
}
