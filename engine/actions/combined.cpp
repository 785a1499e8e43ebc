/*
 * Builds the actions that are made of other actions. `Combined` is the lasting description: it
 * holds the parts and makes a new run from them for each `play`, so playing never changes the
 * action itself. The runs hold what changes from frame to frame, and hand a `Tick` down to their
 * parts, whose unused seconds are passed on. Repeating, for a number of times or for ever, is a
 * sequence of one step with another count of rounds.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include "engine/actions/actions.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

using Actions = std::vector<Action>;

/// An action made of others. `Run` plays them, given the parts and the kind's own `Setting`.
template <class Run>
class Combined : public Action::Kind {
public:
    using Setting = typename Run::Setting;

    static Action make(Actions parts, Setting setting = {}) {
        return Action(std::make_shared<Combined>(std::move(parts), std::move(setting)));
    }

    Combined(Actions parts, Setting setting) : m_parts(std::move(parts)), m_setting(std::move(setting)) {}

    std::unique_ptr<Playback> play() const override { return std::make_unique<Run>(m_parts, m_setting); }

    // The setting is kept as it is, so a reversed repeat has the same number of rounds and a
    // reversed aimed action the same target.
    Action reversed() const override {
        Actions parts(m_parts.rbegin(), m_parts.rend());
        for (Action& part : parts) part = part.reversed();
        return make(std::move(parts), m_setting);
    }

    Action eased(const Curve& curve) const override {
        Actions parts = m_parts;
        for (Action& part : parts) part = part.eased(curve);
        return make(std::move(parts), m_setting);
    }

private:
    Actions m_parts;
    Setting m_setting;
};

class SequenceRun : public Playback {
public:
    /// How often the steps are played; none for ever.
    using Setting = std::optional<int>;

    SequenceRun(Actions steps, Setting rounds) : m_steps(std::move(steps)), m_roundsLeft(rounds) {}

    // True means complete, with the unused time left in the tick. A count of 0 or less is complete
    // at once, and no step is played.
    bool advance(Node& node, Tick& tick) override {
        while (!m_roundsLeft || *m_roundsLeft > 0) {
            const double before = tick.seconds;
            if (!advanceRound(node, tick)) return false;
            // A round took no time if it began and ended in this call and left the tick's seconds
            // as they were. An endless run must then wait for the next frame, or this loop would
            // never end; a counted one may go on.
            const bool tookNoTime = !std::exchange(m_roundSpansFrames, false) && tick.seconds >= before;
            if (m_roundsLeft) {
                --*m_roundsLeft;
            } else if (tookNoTime) {
                return false;
            }
        }
        return true;
    }

private:
    bool advanceRound(Node& node, Tick& tick) {
        for (; m_index < m_steps.size(); ++m_index) {
            if (!m_current) m_current = m_steps[m_index].play();
            // The stop is looked at before each step, so nothing after a step that stopped the run
            // is carried out.
            if (tick.stopped || !m_current->advance(node, tick)) {
                m_roundSpansFrames = true;
                return false;
            }
            m_current.reset();
        }
        m_index = 0;
        return true;
    }

    Actions m_steps;
    Setting m_roundsLeft;
    size_t m_index = 0;
    std::unique_ptr<Playback> m_current;
    bool m_roundSpansFrames = false;
};

class ParallelRun : public Playback {
public:
    struct Setting {};

    ParallelRun(const Actions& actions, Setting) {
        for (const Action& action : actions) m_running.push_back(action.play());
    }

    bool advance(Node& node, Tick& tick) override {
        const double seconds = tick.seconds;
        for (auto& playback : m_running) {
            // Each part gets the full time, and the least remainder is passed on. If parts with
            // 0.3 and 0.8 seconds to go share a tick of 1 second, they leave 0.7 and 0.2, and 0.2
            // remains.
            Tick share{seconds, tick.stopped};
            if (!tick.stopped && playback->advance(node, share)) playback.reset();
            tick.seconds = std::min(tick.seconds, share.seconds);
        }
        std::erase(m_running, nullptr);
        return m_running.empty();
    }

private:
    std::vector<std::unique_ptr<Playback>> m_running;
};

class AimedRun : public Playback {
public:
    using Setting = std::weak_ptr<Node>;

    // Needs at least one part; `on` gives exactly one, and reversing or easing keeps the number.
    AimedRun(const Actions& actions, Setting target)
        : m_playback(actions.front().play()), m_target(std::move(target)) {}

    bool advance(Node&, Tick& tick) override {
        // The lock keeps the target alive through this tick, even if the action removes it from
        // the scene.
        const NodePtr target = m_target.lock();
        return !target || m_playback->advance(*target, tick);
    }

private:
    std::unique_ptr<Playback> m_playback;
    Setting m_target;
};

}  // namespace

Action sequence(std::vector<Action> steps) {
    return Combined<SequenceRun>::make(std::move(steps), 1);
}

Action parallel(std::vector<Action> actions) {
    return Combined<ParallelRun>::make(std::move(actions));
}

Action repeat(Action action, int times) {
    return Combined<SequenceRun>::make({std::move(action)}, times);
}

Action forever(Action action) {
    return Combined<SequenceRun>::make({std::move(action)}, std::nullopt);
}

Action on(Node& target, Action action) {
    return Combined<AimedRun>::make({std::move(action)}, target.weak_from_this());
}

}  // namespace engine
