#pragma once

#include <atomic>
#include <cstdint>

#include "engine/platform/service.h"

namespace engine {

/// Milliseconds of the monotonic clock. It wraps: take intervals as unsigned differences. Any thread.
uint32_t tickCount();
/// Microseconds of the same clock, for frame time steps. Any thread.
uint64_t tickMicroseconds();
/// Seconds since the epoch. Any thread.
int64_t wallTime();

void seedRandom(uint32_t seed);
/// The next number of the seeded sequence, from 0 to 2^31 - 1. Main thread only.
int32_t randomNumber();

/// While one exists, time stands still until it is advanced. Make it before any thread that reads the time.
class SteppedClock : public Service<SteppedClock> {
public:
    /// Far from 0, which throttles take to mean "never".
    static constexpr uint32_t kStartTick = 1'000'000;
    /// Wednesday, 15 May 2024, 12:00:00 UTC.
    static constexpr int64_t kStartWallTime = 1'715'774'400;

    /// Moves the tick and the wall clock.
    void advance(uint32_t milliseconds);
    /// Each of these leaves the other clock alone.
    void setTick(uint32_t tick) { m_tickMs = tick; }
    void setWallTime(int64_t seconds);

    uint64_t tickMilliseconds() const { return m_tickMs; }
    int64_t wallSeconds() const;

private:
    static constexpr int64_t kMsPerSecond = 1000;

    std::atomic<uint64_t> m_tickMs{kStartTick};
    std::atomic<int64_t> m_wallMs{kStartWallTime * kMsPerSecond};
};

}  // namespace engine
