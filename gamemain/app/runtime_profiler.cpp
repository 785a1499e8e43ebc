/*
 * Watches the main thread from a second one. `reportStatusCode` stores a position and a time in
 * atomics, and the watchdog loop compares that time with the clock after each short sleep.
 */
#include "gamemain/app/runtime_profiler.h"

#include <chrono>

#include "engine/platform/clock.h"
#include "engine/platform/stage_code.h"
#include "gamemain/shared/logger.h"

namespace {

constexpr uint32_t kStallMs = 3000;
constexpr uint32_t kLogIntervalMs = 8000;
constexpr std::chrono::milliseconds kLookInterval{1};

}  // namespace

void RuntimeProfiler::init() {
    // A running thread is joined first, since assigning to a joinable `std::thread` terminates the
    // program.
    clean();
    m_stop = false;
    m_watchdog = std::thread([this] {
        while (!m_stop) {
            checkForStall();
            std::this_thread::sleep_for(kLookInterval);
        }
    });
}

void RuntimeProfiler::clean() {
    m_stop = true;
    if (m_watchdog.joinable()) m_watchdog.join();
}

void RuntimeProfiler::reportStatusCode(ProfilerStatus code) {
    if (!exists()) return;
    instance().mCurrStatusCode = code;
    instance().mLastReportTime = engine::tickCount();
}

void RuntimeProfiler::checkForStall() {
    // The clock is read first: a report that comes in between then lies in the future and is no stall.
    const uint32_t now = engine::tickCount();
    const uint32_t last = getLastReportTime();
    // The order of the tests matters: with a report at 1005 and a clock of 1000, the unsigned
    // difference would wrap to a huge stall.
    if (last >= now || now - last <= kStallMs || now - m_lastStallLog <= kLogIntervalMs) return;
    logError("== Profiler == Status Code : %d Vexcore Code : %d", getCurrStatusCode(),
             engine::getProfilerCode());
    m_lastStallLog = now;
}
