#pragma once

#include <functional>
#include <memory>

namespace engine {

class Node;

/// The time that one frame gives to a running action.
struct Tick {
    /// What is left of it; each step takes its share and leaves the rest to the next.
    double seconds;
    /// Turns true when a callback stops the action: no further step may run.
    const bool& stopped;
};

/// One run of an action.
class Playback {
public:
    virtual ~Playback() = default;
    /// Returns true when the run is complete, and is not called again after that.
    virtual bool advance(Node& node, Tick& tick) = 0;
};

/// Maps the share of the time that has passed to the share of the way; 0 and 1 are never asked.
using Curve = std::function<float(float)>;

/// A description of a change over time. It is a cheap, unchanging value: keep it, copy it, and run it on
/// any number of nodes at once. The builders are in actions.h.
class Action {
public:
    /// What a kind of action implements.
    class Kind {
    public:
        virtual ~Kind() = default;
        virtual std::unique_ptr<Playback> play() const = 0;
        virtual Action reversed() const = 0;
        virtual Action eased(const Curve& curve) const = 0;
    };

    /// Does nothing, and takes no time.
    Action();
    explicit Action(std::shared_ptr<const Kind> kind) : m_kind(std::move(kind)) {}

    std::unique_ptr<Playback> play() const { return m_kind->play(); }
    Action reversed() const { return m_kind->reversed(); }
    /// Bends the course of each timed step in the action.
    Action eased(const Curve& curve) const { return m_kind->eased(curve); }

private:
    std::shared_ptr<const Kind> m_kind;
};

/// Applies a share of the way to the node: exactly 1 at the end, and beyond 0 to 1 under an elastic ease.
using TweenStep = std::function<void(float progress)>;
/// Runs at a timed action's first tick, reads the start values, and returns the step (or none).
using TweenStart = std::function<TweenStep(Node&)>;

/// A timed action of any kind. Its reverse runs the same steps from 1 to 0.
Action tween(float seconds, TweenStart start);
/// A timed action whose reverse is another change, as that of a move is the opposite move.
Action tween(float seconds, TweenStart start, TweenStart opposite);
/// An action that takes no time. Its reverse runs `opposite`.
Action instant(std::function<void(Node&)> effect, std::function<void(Node&)> opposite);

}  // namespace engine
