#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/signal.h"

/// Reacts to the app's moves to the background and back, for as long as it lives.
class AppEventListener {
public:
    AppEventListener();
    AppEventListener(const AppEventListener&) = delete;
    AppEventListener& operator=(const AppEventListener&) = delete;

    void listenToBackground();
    /// May run twice for one return, as a rebuilt GL context announces it again.
    void listenToForeground();

    /// Whether the app is in the background, or has just returned, for so long that the connection is not
    /// to be trusted.
    bool wasAwayTooLong() const;

private:
    /// The tick of the move to the background; none once the app has returned.
    std::optional<uint32_t> m_backgroundTick;
    engine::Subscription m_toBackground;
    engine::Subscription m_toForeground;
};
