/*
 * Runs each frame in a fixed order: timers, scene switch, drawing. Requests to switch or end are
 * only noted when made and carried out at a set point of a frame.
 */
#include "engine/scene/director.h"

#include <utility>

#include "engine/platform/clock.h"
#include "engine/platform/stage_code.h"

namespace engine {
namespace {

constexpr double kMicrosecondsPerSecond = 1e6;

}  // namespace

Director::Director(Size screenSize) : m_screenSize(screenSize) {}

// Runs while the scheduler and dispatchers still exist, so the scene can use them as it leaves.
Director::~Director() {
    leaveScene();
}

void Director::runFrame() {
    if (m_endRequested) {
        leaveScene();
        m_ended = true;
        return;
    }
    setProfilerCode(StageCode::BeforeFrame);
    setProfilerCode(StageCode::FrameStarted);
    const float timeStep = takeTimeStep();
    setProfilerCode(StageCode::Scheduler);
    if (!m_paused) m_scheduler.update(timeStep);
    setProfilerCode(StageCode::SceneSwitch);
    applySceneSwitch();
    setProfilerCode(StageCode::SceneSwitched);
    drawOnce();
    setProfilerCode(StageCode::AfterFrame);
    setProfilerCode(StageCode::FrameReleased);
}

void Director::drawOnce() const {
    if (m_display.draw) m_display.draw(m_scene.get());
}

void Director::purgeCaches() const {
    if (m_display.purge) m_display.purge();
}

void Director::resume() {
    // The first step after a pause is 0, so the time spent paused is not made up.
    if (std::exchange(m_paused, false)) m_lastFrameMicroseconds.reset();
}

float Director::takeTimeStep() {
    const uint64_t now = tickMicroseconds();
    const uint64_t last = std::exchange(m_lastFrameMicroseconds, now).value_or(now);
    // A step of 25000 microseconds gives 0.025. The comparison keeps the unsigned difference from
    // wrapping if the clock does not advance.
    return now > last ? static_cast<float>(static_cast<double>(now - last) / kMicrosecondsPerSecond) : 0;
}

void Director::applySceneSwitch() {
    // A scene's entry may ask for the next switch, which then waits for the next frame.
    std::shared_ptr<Scene> next = std::exchange(m_nextScene, nullptr);
    if (!next) return;
    // The old scene only exits; `cleanUp` is left to `leaveScene`, because this scene may be shown
    // again.
    if (m_scene) m_scene->exit();
    m_scene = std::move(next);
    m_scene->enter();
}

void Director::leaveScene() {
    m_nextScene.reset();
    // The local pointer keeps the scene alive through both calls, while `runningScene` already
    // returns null. A repeated call finds no scene and does nothing.
    if (const auto scene = std::exchange(m_scene, nullptr)) {
        scene->exit();
        scene->cleanUp();
    }
}

}  // namespace engine
