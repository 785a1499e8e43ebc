#include "engine/platform/stage_code.h"

#include <atomic>

namespace engine {
namespace {

// Process-wide on purpose: the watchdog's thread may read it at any moment of start-up or shutdown.
std::atomic<int32_t> currentCode{0};

}  // namespace

void setProfilerCode(StageCode code) {
    currentCode.store(static_cast<int32_t>(code), std::memory_order_relaxed);
}

int32_t getProfilerCode() {
    return currentCode.load(std::memory_order_relaxed);
}

StageScope::StageScope(StageCode code) : m_code(code) {
    setProfilerCode(code);
}

StageScope::~StageScope() {
    currentCode.store(static_cast<int32_t>(m_code) + 1, std::memory_order_relaxed);
}

}  // namespace engine
