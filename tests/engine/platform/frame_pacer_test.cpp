#include "engine/platform/frame_pacer.h"

#include <ctime>
#include <thread>

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The processor time that this thread has used.
std::chrono::duration<double> threadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

TEST(FramePacer, HoldsTheRateBySleepingAndDoesNotCatchUp) {
    constexpr auto kInterval = 25ms;
    FramePacer pacer;
    // The first frame is due at once, and the next ones follow it.
    const auto start = Clock::now();
    const auto used = threadTime();
    pacer.wait(kInterval);
    for (int frame = 0; frame < 8; ++frame) pacer.wait(kInterval);
    const auto spent = Clock::now() - start;
    EXPECT_GE(spent, 8 * kInterval);
    EXPECT_LT(threadTime() - used, spent / 4) << "it waits without spinning";

    // A frame that took long is followed by a whole interval, not by a burst of frames.
    std::this_thread::sleep_for(3 * kInterval);
    pacer.wait(kInterval);
    const auto afterStall = Clock::now();
    pacer.wait(kInterval);
    EXPECT_GE(Clock::now() - afterStall, kInterval * 0.9);
}

}  // namespace
}  // namespace engine
