/*
 * Runs the lottery's lamp tick by tick and compares the waits between its steps with the expected
 * series.
 */
#include "gamemain/windows/lottery/lamp_run.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(LampRun, SpeedsUpRacesSlowsDownAndRests) {
    uint32_t tick = UINT32_MAX - 500;  // it wraps on the way
    LampRun run(20, 22, tick);
    std::vector<int> delays;
    for (int waited = 1; !run.hasEnded(); ++waited) {
        // Resetting to 0 lets the loop's increment make the next tick number 1, so each entry is
        // the full wait since the last step.
        if (run.step(++tick)) delays.push_back(std::exchange(waited, 0));
    }
    EXPECT_EQ(delays, (std::vector{200, 165, 150, 135, 120, 105, 90,  75,  60,  45,  30,  30,
                                   30,  87,  144, 201, 258, 315, 372, 429, 486, 800, 2200}));
    EXPECT_EQ(run.finalPlace(), 18);
}

}  // namespace
