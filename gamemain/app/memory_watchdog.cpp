/*
 * Samples the process size on a slow timer and drops cached data when the size or the time since
 * the last purge calls for it. `checkProcessMemorySize` keeps both timers in members and acts only
 * inside a call, so it has to be called repeatedly.
 */
#include "gamemain/app/memory_watchdog.h"

#include "engine/platform/clock.h"
#include "engine/scene/director.h"
#include "gamemain/shared/logger.h"
#include "gamemain/shared/misc_utils.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/animation/animation_mgr.h"
#include "gamemain/ui/window_manager.h"

namespace {

constexpr uint32_t kCheckIntervalMs = 12'000;
constexpr uint32_t kPurgeIntervalMs = 120'000;
constexpr uint64_t kKilobyte = 1024;
constexpr uint64_t kMegabyte = 1024 * kKilobyte;

/// A narrow screen stands for a device with little memory.
uint64_t limitInMegabytes() {
    constexpr float kWideScreen = 700;
    constexpr uint64_t kNarrowLimit = 164;
    constexpr uint64_t kWideLimit = 210;
    return GameStage::getRealScreenSize().width < kWideScreen ? kNarrowLimit : kWideLimit;
}

}  // namespace

void MemoryWatchdog::checkProcessMemorySize() {
    const uint32_t now = engine::tickCount();
    // The first call starts the two-minute count, so a timed purge is not due at once.
    if (!m_lastPurge) m_lastPurge = now;
    if (now - m_lastCheck <= kCheckIntervalMs) return;
    m_lastCheck = now;

    const uint64_t bytes = MiscUtils::getMyMemorySize();
    logInfo("***********App memory usage %d KB***********", bytes / kKilobyte);
    // Whole megabytes are compared: on a narrow screen 164.9 MB counts as 164 and passes, while
    // 165 MB purges. A process that stays above the limit is purged at every check.
    if (bytes / kMegabyte <= limitInMegabytes() && now - *m_lastPurge <= kPurgeIntervalMs) return;

    windows().unloadUnusedAndObscureWindows();
    animationMgr().releaseAnimateEntityTemporary();
    engine::director().purgeCaches();
    m_lastPurge = now;
    logInfo("***********App memory usage %d KB After Release ***********",
            MiscUtils::getMyMemorySize() / kKilobyte);
}
