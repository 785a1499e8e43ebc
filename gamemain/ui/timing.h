#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// Lets something happen at most once in an interval, such as a request for the next page.
class Throttle {
public:
    explicit Throttle(uint32_t intervalMs) : m_intervalMs(intervalMs) {}

    /// True the first time, and when more than the interval has gone by since it was last true.
    bool pass();
    /// Starts the interval now, as if it had just passed.
    void restart();
    /// The next `pass` is true.
    void reset() { m_lastTick.reset(); }

private:
    uint32_t m_intervalMs;
    std::optional<uint32_t> m_lastTick;
};

/// Picks one frame of each wall-clock second, for countdowns: `if (m_second.changed()) showCountdown();`
class SecondWatch {
public:
    bool changed();

private:
    std::optional<int64_t> m_lastSecond;
};

/// The seconds from now to a wall-clock time; 0 once it has come.
int64_t secondsUntil(int64_t time);

// A negative time shows as zero in each of these.

/// "01:02:03"; the hours go on past 24.
std::string countdownText(int64_t seconds);
/// "62:03".
std::string minutesCountdownText(int64_t seconds);
/// `countdownText` up to and including one day; beyond that, the localized text that counts the days too.
std::string daysCountdownText(int64_t seconds);
