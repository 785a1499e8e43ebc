/*
 * Steps a clock by hand to check the throttle's interval, and compares countdown texts with known
 * seconds.
 */
#include "gamemain/ui/timing.h"

#include <gtest/gtest.h>

#include "engine/platform/clock.h"

namespace {

TEST(Throttle, PassesAtFirstAndThenOnlyAfterItsIntervalAlsoWhenTheTickWraps) {
    engine::SteppedClock clock;
    // 500 ticks later the counter has wrapped to 399. Exactly 500 is still too early; 501 passes.
    clock.setTick(UINT32_MAX - 100);
    Throttle throttle(500);
    EXPECT_TRUE(throttle.pass());
    clock.advance(500);
    EXPECT_FALSE(throttle.pass());
    clock.advance(1);
    EXPECT_TRUE(throttle.pass());
    EXPECT_FALSE(throttle.pass());
}

TEST(Countdown, CarriesIntoItsLargestUnitAndStopsAtZero) {
    EXPECT_EQ(countdownText(3723), "01:02:03");
    // Hours grow past two digits rather than carry further.
    EXPECT_EQ(countdownText(100 * 3600), "100:00:00");
    EXPECT_EQ(countdownText(-5), "00:00:00");
    EXPECT_EQ(minutesCountdownText(3723), "62:03");
    EXPECT_EQ(daysCountdownText(24 * 3600), "24:00:00");
}

}  // namespace
