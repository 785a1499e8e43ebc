#pragma once

#include <cstdint>

namespace engine {

/// Where the main thread is. The numbers appear in the watchdog's stall reports, so they never change.
enum class StageCode : int32_t {
    None = 0,
    FrameEntered = 800,
    BeforeFrame = 900,
    FrameStarted = 1000,
    Scheduler = 2000,
    SceneSwitch = 3000,
    SceneSwitched = 4000,
    DrawingScene = 5000,
    SceneDrawn = 6000,
    Submitting = 7000,
    Presenting = 8000,
    Presented = 9000,
    AfterFrame = 10000,
    FrameReleased = 11000,
    FrameLeft = 12000,
    // Each of these is followed by its number plus one; see `StageScope`.
    TouchBegan = 100000,
    TouchEnded = 100010,
    TouchMoved = 100020,
    TouchCancelled = 100030,
    InsertText = 100100,
    Pause = 200000,
    Resume = 200010,
};

void setProfilerCode(StageCode code);
/// Any thread may read the code, without a lock and also after the engine is gone.
int32_t getProfilerCode();

/// Reports an input or life-cycle event's code on entry, and that code plus one on exit.
class StageScope {
public:
    explicit StageScope(StageCode code);
    ~StageScope();
    StageScope(const StageScope&) = delete;
    StageScope& operator=(const StageScope&) = delete;

private:
    StageCode m_code;
};

}  // namespace engine
