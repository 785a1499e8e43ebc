/*
 * Keeps a deadline across calls, so that time spent on a frame shortens the sleep after it.
 */
#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace engine {

void FramePacer::wait(std::chrono::duration<double> interval) {
    using Clock = std::chrono::steady_clock;
    // A deadline already past becomes the present moment, so the first call returns without a real
    // sleep and a late frame shifts the schedule.
    m_due = std::max(m_due + std::chrono::duration_cast<Clock::duration>(interval), Clock::now());
    std::this_thread::sleep_until(m_due);
}

}  // namespace engine
