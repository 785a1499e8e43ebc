#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/platform/clock.h"
#include "tests/support/test_host.h"

namespace support {

/// The whole game on the recording host, without servers, for tests of what it asks of the device.
/// Files added to the host lie in front of the sample pack.
class RunningGame : public testing::Test {
protected:
    RunningGame();

    /// Ends a running game and starts it up to its first frame; the device keeps its files.
    void launch(engine::Size screen = {720, 1280});
    /// Launches and goes straight to the login scene, past the set-up and the update.
    void launchToLogin(engine::Size screen = {720, 1280});
    /// Lets the time pass and runs one frame.
    void frame(uint32_t milliseconds = 25);

    engine::SteppedClock clock;
    TestHost host;
    std::optional<engine::Engine> game;
};

}  // namespace support
