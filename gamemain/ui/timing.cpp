/*
 * Limits how often things happen, by the tick count or the wall clock, and formats remaining
 * seconds as countdown texts, the longer forms building on the shorter.
 */
#include "gamemain/ui/timing.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/platform/clock.h"
#include "gamemain/data/l10n.h"

namespace {
constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
constexpr TextId kDaysCountdown{380};
}  // namespace

bool Throttle::pass() {
    // Exactly the interval is still refused: with 500 ms and a pass at 1000, 1500 fails and 1501
    // passes.
    if (m_lastTick && engine::tickCount() - *m_lastTick <= m_intervalMs) return false;
    restart();
    return true;
}

void Throttle::restart() {
    m_lastTick = engine::tickCount();
}

bool SecondWatch::changed() {
    const int64_t now = engine::wallTime();
    // The empty optional equals no time, so the first call is true.
    return std::exchange(m_lastSecond, now) != now;
}

int64_t secondsUntil(int64_t time) {
    const int64_t now = engine::wallTime();
    return time > now ? time - now : 0;
}

std::string countdownText(int64_t seconds) {
    const int64_t left = std::max<int64_t>(seconds, 0);
    // 3723 seconds give 1 hour and a rest of 123, which becomes "02:03".
    return fmt::format("{:02}:{}", left / kHour, minutesCountdownText(left % kHour));
}

std::string minutesCountdownText(int64_t seconds) {
    const int64_t left = std::max<int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}", left / kMinute, left % kMinute);
}

std::string daysCountdownText(int64_t seconds) {
    // 86400 still shows as "24:00:00"; 90061 gives the text 1, 1, 1 and 1.
    if (seconds <= kDay) return countdownText(seconds);
    return localized(kDaysCountdown, seconds / kDay, seconds % kDay / kHour, seconds % kHour / kMinute,
                     seconds % kMinute);
}
