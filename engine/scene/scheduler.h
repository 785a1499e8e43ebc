#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/platform/service.h"

namespace engine {

/// A timer's callback; it is given the seconds since its last call.
using TimerCallback = std::function<void(float elapsed)>;

/// What is due within this many seconds is due now, so that rounding never costs a frame.
inline constexpr double kTimeTolerance = 1e-4;

/// Advances timers, in the order in which they were started, and then actions.
class Scheduler : public Service<Scheduler> {
public:
    /// Something that is advanced once a frame for as long as it asks for it.
    class Task {
    public:
        virtual ~Task() = default;
        /// False takes the task off the list until it is added again.
        virtual bool advance(float seconds) = 0;

    private:
        friend class Scheduler;
        bool m_listed = false;
    };
    enum class Phase { Timers, Actions };

    ~Scheduler();

    /// Lists a task that is not listed yet, without owning it. One that is added during its own phase
    /// waits for the next frame.
    void add(Phase phase, const std::shared_ptr<Task>& task);
    void update(float seconds);

private:
    using TaskList = std::vector<std::weak_ptr<Task>>;

    static void advanceAll(TaskList& tasks, float seconds);

    TaskList m_timers;
    TaskList m_actions;
};

inline Scheduler& scheduler() {
    return Scheduler::instance();
}

/// Calls back from the frame loop until it is stopped or destroyed, which its own callback may do.
class Timer {
public:
    Timer() = default;
    Timer(Timer&&) = default;
    Timer& operator=(Timer&& other) noexcept;
    ~Timer() { stop(); }

    /// Calls back every `interval` seconds, or each frame for 0; never twice in a frame.
    void start(float interval, TimerCallback callback);
    void startOnce(float delay, TimerCallback callback);
    void stop();
    /// Time does not pass for a paused timer. Starting it again ends the pause.
    void setPaused(bool paused);
    /// Whether a call is still to come, paused or not.
    bool isActive() const;

private:
    class Countdown;

    std::shared_ptr<Countdown> m_countdown;
};

}  // namespace engine
