/*
 * Advances the listed tasks once per update, and builds `Timer` on top of that. The lists hold
 * weak pointers, and a flag in each task keeps it from being listed twice. A `Timer` owns a
 * countdown, which is the task that gets listed; stopping or pausing only sets a flag, and the
 * countdown leaves the list when it is next advanced.
 */
#include "engine/scene/scheduler.h"

#include <utility>

namespace engine {

Scheduler::~Scheduler() {
    for (const TaskList* tasks : {&m_timers, &m_actions}) {
        for (const auto& entry : *tasks) {
            // A task may outlive this scheduler, and with the flag still set no later one would
            // accept it.
            if (const auto task = entry.lock()) task->m_listed = false;
        }
    }
}

void Scheduler::add(Phase phase, const std::shared_ptr<Task>& task) {
    if (std::exchange(task->m_listed, true)) return;
    (phase == Phase::Timers ? m_timers : m_actions).push_back(task);
}

void Scheduler::update(float seconds) {
    advanceAll(m_timers, seconds);
    advanceAll(m_actions, seconds);
}

void Scheduler::advanceAll(TaskList& tasks, float seconds) {
    // By index: a task may add others.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        // The lock keeps a task alive through its own call, even when its callback destroys the
        // owner.
        const auto task = tasks[i].lock();
        if (!task || task->advance(seconds)) continue;
        task->m_listed = false;
        // The entry is only emptied, so that the indexes stay valid; the sweep after the loop
        // removes it.
        tasks[i].reset();
    }
    std::erase_if(tasks, [](const auto& entry) { return entry.expired(); });
}

class Timer::Countdown : public Scheduler::Task {
public:
    Countdown(float interval, TimerCallback callback)
        : m_callback(std::move(callback)), m_interval(interval), m_remaining(interval) {}

    bool advance(float seconds) override {
        if (!active || paused) return false;
        m_elapsed += seconds;
        m_remaining -= seconds;
        if (m_remaining > kTimeTolerance) return true;

        // A late call shortens the next wait, but calls that were missed altogether are not made up for.
        m_remaining += m_interval;
        // With an interval of 1, a call 0.2 late leaves a wait of 0.8, while one 2.5 late would
        // leave -1.5 and waits a full 1 instead.
        if (m_remaining <= 0) m_remaining = m_interval;
        // Set before the callback, so that a one-shot timer already counts as inactive there and a
        // `stop` made inside it is what gets returned.
        active = repeats;
        m_callback(static_cast<float>(std::exchange(m_elapsed, 0)));
        return active;
    }

    bool repeats = true;
    bool active = true;
    bool paused = false;

private:
    TimerCallback m_callback;
    double m_interval;
    double m_remaining;
    double m_elapsed = 0;
};

Timer& Timer::operator=(Timer&& other) noexcept {
    if (this != &other) {
        stop();
        m_countdown = std::move(other.m_countdown);
    }
    return *this;
}

void Timer::start(float interval, TimerCallback callback) {
    stop();
    m_countdown = std::make_shared<Countdown>(interval, std::move(callback));
    // This is also what lists the new countdown with the scheduler.
    setPaused(false);
}

void Timer::startOnce(float delay, TimerCallback callback) {
    start(delay, std::move(callback));
    m_countdown->repeats = false;
}

void Timer::stop() {
    if (const auto countdown = std::exchange(m_countdown, nullptr)) countdown->active = false;
}

void Timer::setPaused(bool paused) {
    if (!isActive()) return;
    m_countdown->paused = paused;
    if (!paused && Scheduler::exists()) scheduler().add(Scheduler::Phase::Timers, m_countdown);
}

bool Timer::isActive() const {
    return m_countdown && m_countdown->active;
}

}  // namespace engine
