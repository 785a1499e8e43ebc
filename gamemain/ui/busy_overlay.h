#pragma once

#include "gamemain/ui/window_record.h"

/// The record of the busy overlay.
struct BusyOverlay {
    /// Held open by requests that wait for their answers: it stays for as long as they do, past its own
    /// time-out, so that the player sees why a tap waits.
    bool held = false;
};

template <>
struct WindowRecord<PWN_LOADING> : RecordIs<BusyOverlay> {};
