/*
 * Implements the timed step from which the actions here are built. A tween is an unchanging
 * description, and each play makes a separate run that holds the elapsed time and the step, so one
 * action can run on many nodes at once. On its first tick a run asks the tween's start for a step,
 * then feeds it the curved progress and leaves unused time in the tick for whatever follows.
 * Instant actions are tweens of zero seconds.
 */
#include "engine/actions/action.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scheduler.h"

namespace engine {
namespace {

class Tween : public Action::Kind, public std::enable_shared_from_this<Tween> {
public:
    Tween(float seconds, TweenStart start, TweenStart opposite, Curve curve)
        : m_seconds(seconds > 0 ? seconds : 0),
          m_start(std::move(start)),
          m_opposite(std::move(opposite)),
          m_curve(std::move(curve)) {}

    // The run shares ownership, so it outlives the action that began it. This needs a tween that
    // is itself held by a shared pointer.
    std::unique_ptr<Playback> play() const override { return std::make_unique<Run>(shared_from_this()); }

    Action reversed() const override {
        // Mirrors the curve in time and in way, so the reverse retraces the same course. With time
        // squared, the mirror gives 0.4375 at 0.25; that leaves 0.5625 of the way, just where the
        // forward run is at 0.75.
        Curve mirrored = [curve = m_curve](float time) { return 1 - curve(1 - time); };
        return Action(std::make_shared<Tween>(m_seconds, m_opposite, m_start, std::move(mirrored)));
    }

    Action eased(const Curve& curve) const override {
        // The new curve bends the time before the existing one sees it, so the ease applied last
        // is the outermost.
        Curve both = [inner = m_curve, curve](float time) { return inner(curve(time)); };
        return Action(std::make_shared<Tween>(m_seconds, m_start, m_opposite, std::move(both)));
    }

private:
    class Run : public Playback {
    public:
        explicit Run(std::shared_ptr<const Tween> tween) : m_tween(std::move(tween)) {}

        bool advance(Node& node, Tick& tick) override {
            // The start values are read at the first tick and not when play() is called, so they
            // include what earlier actions did to the node.
            if (!std::exchange(m_started, true)) m_step = m_tween->m_start(node);
            m_elapsed += tick.seconds;
            const double surplus = m_elapsed - m_tween->m_seconds;
            // Frame times add up with rounding errors; the tolerance keeps a run from needing one
            // more frame for a tiny remainder.
            const bool complete = surplus >= -kTimeTolerance;
            // A tween of 0.5 s that reaches 0.515 s leaves 0.015 s to the next step.
            tick.seconds = std::max(surplus, 0.0);
            // The end bypasses the curve, so the node lands exactly on its target. A tween of zero
            // seconds completes here at once and never reaches the division in progress().
            if (m_step) m_step(complete ? 1 : progress());
            return complete;
        }

    private:
        float progress() const {
            return m_elapsed > 0 ? m_tween->m_curve(static_cast<float>(m_elapsed / m_tween->m_seconds)) : 0;
        }

        std::shared_ptr<const Tween> m_tween;
        TweenStep m_step;
        double m_elapsed = 0;
        bool m_started = false;
    };

    float m_seconds;
    TweenStart m_start;
    TweenStart m_opposite;
    Curve m_curve;
};

TweenStart atStart(std::function<void(Node&)> effect) {
    return [effect = std::move(effect)](Node& node) {
        if (effect) effect(node);
        return TweenStep();
    };
}

}  // namespace

Action::Action() : Action(instant(nullptr, nullptr)) {}

Action tween(float seconds, TweenStart start) {
    TweenStart backwards = [start](Node& node) -> TweenStep {
        TweenStep step = start(node);
        // An empty step must stay empty: wrapped in the lambda below it would look callable, and
        // throw when run.
        if (!step) return nullptr;
        return [step = std::move(step)](float progress) { step(1 - progress); };
    };
    return tween(seconds, std::move(start), std::move(backwards));
}

Action tween(float seconds, TweenStart start, TweenStart opposite) {
    Curve even = [](float time) { return time; };
    return Action(std::make_shared<Tween>(seconds, std::move(start), std::move(opposite), std::move(even)));
}

Action instant(std::function<void(Node&)> effect, std::function<void(Node&)> opposite) {
    return tween(0, atStart(std::move(effect)), atStart(std::move(opposite)));
}

}  // namespace engine
