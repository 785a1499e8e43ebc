#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/input/input_method.h"
#include "engine/input/key_dispatcher.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/platform/service.h"
#include "engine/scene/notification_center.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace engine {

/// Runs the frames and the scene. It owns the scheduler, the notification centre and the input
/// dispatchers, so a `Director` is all that a test of nodes, actions or touches needs.
class Director : public Service<Director> {
public:
    /// What the director needs of the drawing side. Without it, frames run and nothing is drawn.
    struct Display {
        /// Clears the screen, draws the scene (null before the first one) and presents it.
        std::function<void(Scene*)> draw;
        /// Frees cached pictures, fonts and files that nothing uses.
        std::function<void()> purge;
    };

    explicit Director(Size screenSize = {720, 1280});
    ~Director();

    void setDisplay(Display display) { m_display = std::move(display); }
    Size screenSize() const { return m_screenSize; }
    /// The seconds from one frame to the next that the host should keep to.
    double frameInterval() const { return m_frameInterval; }
    void setFrameInterval(double seconds) { m_frameInterval = seconds; }

    /// One frame: the time step, timers and actions, a pending scene switch, drawing.
    void runFrame();
    /// Only draws, so a long step of a timer can show its progress.
    void drawOnce() const;
    void purgeCaches() const;

    /// Null until a frame has applied the first switch.
    Scene* runningScene() const { return m_scene.get(); }
    /// Takes effect after this frame's timers and actions; the last request wins. The scene that is
    /// left keeps its actions and timers for its next turn.
    void switchScene(std::shared_ptr<Scene> scene) { m_nextScene = std::move(scene); }

    /// Frames still draw during a pause, but no time passes for timers and actions.
    void pause() { m_paused = true; }
    void resume();
    bool isPaused() const { return m_paused; }

    /// Asks for the end: the next frame leaves the scene instead of running.
    void end() { m_endRequested = true; }
    /// Tells the host to stop.
    bool hasEnded() const { return m_ended; }

private:
    float takeTimeStep();
    void applySceneSwitch();
    void leaveScene();

    Scheduler m_scheduler;
    NotificationCenter m_notifications;
    TouchDispatcher m_touches;
    KeyDispatcher m_keys;
    InputMethod m_inputMethod;

    Display m_display;
    Size m_screenSize;
    double m_frameInterval = 1.0 / 40;
    std::optional<uint64_t> m_lastFrameMicroseconds;
    std::shared_ptr<Scene> m_scene;
    std::shared_ptr<Scene> m_nextScene;
    bool m_paused = false;
    bool m_endRequested = false;
    bool m_ended = false;
};

inline Director& director() {
    return Director::instance();
}

}  // namespace engine
