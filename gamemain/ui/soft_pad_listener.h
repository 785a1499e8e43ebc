#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/signal.h"

/// Follows the soft keyboard, and notices when the platform has closed it without saying so.
class SystemSoftPadListener {
public:
    explicit SystemSoftPadListener(std::function<void(bool shown)> onChange);

    /// Call it every frame; now and then it asks the platform.
    void onTimerCheck();

private:
    void keyboardChanged(bool shown);

    std::function<void(bool shown)> m_onChange;
    engine::Subscription m_subscription;
    bool m_shown = false;
    uint32_t m_frames = 0;
};
