/*
 * Steps a fake clock past the profiler's limits and counts the stall lines it logs. The profiler
 * is first polled by hand, then run on its own thread while the main thread stands still. Status
 * reports stamp the time, so each must come before the clock is moved.
 */
#include "gamemain/app/runtime_profiler.h"

#include <chrono>

#include <gtest/gtest.h>

#include "engine/platform/clock.h"
#include "engine/platform/stage_code.h"
#include "tests/support/test_host.h"

namespace {

class Watchdog : public testing::Test {
protected:
    int stallLinesAfter(uint32_t milliseconds) {
        clock.advance(milliseconds);
        profiler.checkForStall();
        return host.countLogged("== Profiler ==");
    }

    support::TestHost host;
    engine::SteppedClock clock;
    RuntimeProfiler profiler;
};

TEST_F(Watchdog, ReportsAfterThreeSecondsAndThenEveryEight) {
    RuntimeProfiler::reportStatusCode(PROF_IDLE);
    EXPECT_EQ(stallLinesAfter(3000), 0);
    EXPECT_EQ(stallLinesAfter(1), 1);
    EXPECT_EQ(stallLinesAfter(8000), 1);
    EXPECT_EQ(stallLinesAfter(1), 2);

    // The wait since the last line is long over here, so only the age of the report can keep the
    // count at 2. An unsigned difference would turn the age of -1 into a huge one.
    clock.advance(9000);
    RuntimeProfiler::reportStatusCode(PROF_IDLE);
    clock.setTick(engine::tickCount() - 1);
    EXPECT_EQ(stallLinesAfter(0), 2) << "a report newer than the watchdog's clock reading is no stall";
}

TEST_F(Watchdog, ItsThreadLogsWhereTheMainThreadHangs) {
    RuntimeProfiler::reportStatusCode(PROF_FRAME_BEGIN);
    profiler.init();
    engine::setProfilerCode(engine::StageCode::Scheduler);
    RuntimeProfiler::reportStatusCode(PROF_FRAME_NET_DONE);
    clock.advance(5000);

    // Real time bounds the wait, because the stepped clock stands still.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (host.consoleLines().empty() && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
    profiler.clean();
    EXPECT_EQ(host.consoleLines(),
              std::vector<std::string>{"== Profiler == Status Code : 200 Vexcore Code : 2000"});
}

}  // namespace
