#pragma once

#include <chrono>

namespace engine {

/// Holds a loop at a steady rate in real time by sleeping.
class FramePacer {
public:
    /// Sleeps until one interval after the previous frame was due. Lost time is not made up for.
    void wait(std::chrono::duration<double> interval);

private:
    std::chrono::steady_clock::time_point m_due;
};

}  // namespace engine
