/*
 * Serves monotonic time, wall time and random numbers. While a `SteppedClock` exists, both times
 * come from its counters. The random functions share the C library's process-wide generator state.
 */
#include "engine/platform/clock.h"

#include <chrono>
#include <cstdlib>

namespace engine {
namespace {

constexpr uint64_t kMicrosecondsPerMs = 1000;

template <class Unit, class Clock>
int64_t now() {
    return std::chrono::duration_cast<Unit>(Clock::now().time_since_epoch()).count();
}

}  // namespace

uint32_t tickCount() {
    // The cast keeps the low 32 bits, so the count starts again at 0 after about 49.7 days.
    return static_cast<uint32_t>(tickMicroseconds() / kMicrosecondsPerMs);
}

uint64_t tickMicroseconds() {
    if (SteppedClock::exists()) return SteppedClock::instance().tickMilliseconds() * kMicrosecondsPerMs;
    return static_cast<uint64_t>(now<std::chrono::microseconds, std::chrono::steady_clock>());
}

int64_t wallTime() {
    if (SteppedClock::exists()) return SteppedClock::instance().wallSeconds();
    return now<std::chrono::seconds, std::chrono::system_clock>();
}

void seedRandom(uint32_t seed) {
    srand48(seed);
}

int32_t randomNumber() {
    return static_cast<int32_t>(lrand48());
}

void SteppedClock::advance(uint32_t milliseconds) {
    m_tickMs += milliseconds;
    m_wallMs += milliseconds;
}

void SteppedClock::setWallTime(int64_t seconds) {
    m_wallMs = seconds * kMsPerSecond;
}

int64_t SteppedClock::wallSeconds() const {
    // The clock keeps milliseconds so that short steps add up: two advances of 500 move this by
    // one second.
    return m_wallMs / kMsPerSecond;
}

}  // namespace engine
