#pragma once

#include <cstdint>

#include "gamemain/ui/window_record.h"

/// The busy overlay's way out, a button that ends the link: the game reconnects, and what the link held is
/// taken afresh. It shows once the player has waited `kBusyWayOutAfterMs`.
inline constexpr int kBusyWayOut = 300;
inline constexpr uint32_t kBusyWayOutAfterMs = 5000;

/// The record of the busy overlay.
struct BusyOverlay {
    /// Held open by requests that the player waits for: it stays for as long as they stand, past its own
    /// time-out, so that he sees why a tap waits.
    bool held = false;
    /// Since when he has waited, on the tick.
    uint32_t heldSince = 0;
};

template <>
struct WindowRecord<PWN_LOADING> : RecordIs<BusyOverlay> {};
