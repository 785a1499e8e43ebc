#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/action.h"
#include "engine/scene/geometry.h"

/// The builders: `node.run(sequence(delay(1), fadeOut(0.3f), call(fn)))`. Durations come first, in
/// seconds, and may be 0. Start values are read at a step's first tick; end values are exact.
namespace engine {

// Timed

Action delay(float seconds);
Action moveTo(float seconds, Point position);
Action moveBy(float seconds, Point distance);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float x, float y);
/// Multiplies the scale.
Action scaleBy(float seconds, float factor);
Action scaleBy(float seconds, float x, float y);
/// Takes the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
/// Turns about the vertical axis, as a card is turned over; see `Node::turn`.
Action turn(float seconds, float fromDegrees, float byDegrees);
/// From transparent to opaque, whatever the opacity was.
Action fadeIn(float seconds);
/// From opaque to transparent, whatever the opacity was.
Action fadeOut(float seconds);
/// Hides and shows the node so many times, and leaves it shown.
Action blink(float seconds, int times);
/// These two move a `ProgressBar`'s percentage; on another node they only take their time.
Action progressTo(float seconds, float percentage);
Action progressFromTo(float seconds, float from, float to);

// Instant

Action show();
Action hide();
Action place(Point position);
Action call(std::function<void()> callback);
/// The callback is given the node that runs the action.
Action call(const std::function<void(Node&)>& callback);
/// Removes the node with clean-up, which stops its actions: make this the last step.
Action removeSelf();

// Combined

/// One after the other. Time left over by a step goes to the next, so a long frame skips nothing.
Action sequence(std::vector<Action> steps);
template <std::same_as<Action>... Rest>
Action sequence(Action first, Rest... rest) {
    return sequence(std::vector<Action>{std::move(first), std::move(rest)...});
}

/// All at once, until the longest is complete.
Action parallel(std::vector<Action> actions);
template <std::same_as<Action>... Rest>
Action parallel(Action first, Rest... rest) {
    return parallel(std::vector<Action>{std::move(first), std::move(rest)...});
}

Action repeat(Action action, int times);
/// An action that takes no time is repeated once a frame.
Action forever(Action action);
/// Steps in the opposite order, each played backwards, with show and hide swapped. A step towards a fixed
/// value ("to") starts at that value and returns to the present one.
inline Action reverse(const Action& action) {
    return action.reversed();
}
/// Applies the action to another node, while it runs, pauses and stops with the node that runs it.
/// The target is not kept alive; when it is gone, the step is complete.
Action on(Node& target, Action action);

// Eases. Around a combined action, an ease bends each timed step.

/// Progress is time to the power of `rate`: a slow start for a rate above 1, a fast one below.
Action easeIn(const Action& action, float rate);
/// Progress is time to the power of 1 / `rate`: a slow end for a rate above 1, a fast one below.
Action easeOut(const Action& action, float rate);
/// Swings about the start, ever wider, before it leaves. The period is a share of the duration.
Action elasticIn(const Action& action, float period);
/// Overshoots, and swings about the end until it rests.
Action elasticOut(const Action& action, float period);

}  // namespace engine
