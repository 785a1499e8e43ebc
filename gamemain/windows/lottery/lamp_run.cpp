#include "gamemain/windows/lottery/lamp_run.h"

namespace {
/// The steps over which a run speeds up, and slows down again.
constexpr int kRampSteps = 10;
constexpr int kStartMs = 200, kRacingMs = 30, kLastStepMs = 800, kRestMs = 2200;
}  // namespace

bool LampRun::step(uint32_t tick) {
    if (tick - m_steppedAt < static_cast<uint32_t>(delayMs())) return false;
    m_steppedAt = tick;
    ++m_steps;
    return true;
}

int LampRun::delayMs() const {
    if (m_steps == 0) return kStartMs;
    if (m_steps < kRampSteps) return 180 - 15 * m_steps;
    const int left = m_total - m_steps;
    if (left > kRampSteps) return kRacingMs;
    if (left > 1) return 600 - 57 * left;
    return left == 1 ? kLastStepMs : kRestMs;
}
