#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "gamemain/shared/singleton.h"

/// Where the game's own code is. The numbers appear in stall reports, so they never change.
enum ProfilerStatus : int32_t {
    PROF_NO_REPORT = -1,
    PROF_IDLE = 0,
    PROF_FRAME_BEGIN = 100,
    PROF_FRAME_NET_DONE = 200,
    PROF_FRAME_UI_DONE = 300,
    PROF_ADD_CHILD_BEGIN = 10000,
    PROF_ADD_CHILD_DETACHED = 20000,
    PROF_ADD_CHILD_DONE = 30000,
    PROF_WINDOW_EXIT_BEGIN = 40000,
    PROF_WINDOW_EXIT_DONE = 50000,
};

/// Finds out where the main thread hangs: a second thread logs the last reported status when reports stop.
class RuntimeProfiler : public Singleton<RuntimeProfiler> {
public:
    ~RuntimeProfiler() { clean(); }

    /// Starts the watchdog thread.
    void init();
    /// Stops it and waits for it.
    void clean();

    /// Notes the main thread's position and the time; does nothing while there is no profiler.
    static void reportStatusCode(ProfilerStatus code);
    ProfilerStatus getCurrStatusCode() const { return mCurrStatusCode; }
    uint32_t getLastReportTime() const { return mLastReportTime; }

    /// One look of the watchdog. Call it only while the thread is not running.
    void checkForStall();

private:
    std::atomic<ProfilerStatus> mCurrStatusCode = PROF_NO_REPORT;
    std::atomic<uint32_t> mLastReportTime = 0;
    std::atomic<bool> m_stop = false;
    uint32_t m_lastStallLog = 0;
    std::thread m_watchdog;
};
