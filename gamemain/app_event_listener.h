#pragma once

#include <cstdint>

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

    /// Whether the last move to the background is so long ago that the connection is not to be trusted.
    bool wasAwayTooLong() const;

private:
    int64_t m_backgroundTime = 0;  ///< 0 until the first move to the background
    engine::Subscription m_toBackground;
    engine::Subscription m_toForeground;
};
