/*
 * Builds the ready-made actions for nodes out of tweens and instant calls. A timed change reads
 * the node's values when its run starts and returns a step that blends from them to the target, so
 * one action suits any node. Changes to a fixed target reverse by playing their steps backwards,
 * while relative changes supply the inverse change instead. The steps hold the node by reference
 * or pointer, so it must live as long as they are called. Eases only replace the curve and leave
 * the steps as they are.
 */
#include "engine/actions/actions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "engine/scene/node.h"
#include "engine/scene/progress_bar.h"

namespace engine {
namespace {

constexpr float kFullCircle = 360;

Point between(Point from, Point to, float progress) {
    // Lerp is exact at 0 and 1 and carries on beyond them: from 0 to 100, a progress of 1.1 gives
    // 110, which is how elastic eases overshoot.
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

TweenStep moving(Node& node, Point to) {
    return [&node, from = node.position(), to](float progress) {
        node.setPosition(between(from, to, progress));
    };
}

TweenStep scaling(Node& node, Point to) {
    return [&node, from = Point{node.scaleX(), node.scaleY()}, to](float progress) {
        const Point scale = between(from, to, progress);
        node.setScale(scale.x, scale.y);
    };
}

TweenStep rotating(Node& node, float from, float to) {
    return [&node, from, to](float progress) { node.setRotation(std::lerp(from, to, progress)); };
}

TweenStep fading(Node& node, float from, float to) {
    return [&node, from, to](float progress) {
        const long opacity = std::lround(std::lerp(from, to, progress));
        // An elastic ease can push the value out of range, and without the clamp the cast would
        // wrap: 260 would become 4, almost invisible.
        node.setOpacity(static_cast<uint8_t>(std::clamp<long>(opacity, 0, kOpaque)));
    };
}

TweenStep progressing(Node& node, std::optional<float> from, float to) {
    auto* bar = dynamic_cast<ProgressBar*>(&node);
    // On a node that is not a progress bar the action changes nothing, but still takes its time.
    if (!bar) return nullptr;
    return [bar, start = from.value_or(bar->percentage()), to](float progress) {
        bar->setPercentage(std::lerp(start, to, progress));
    };
}

TweenStart movingBy(Point distance) {
    // The target is worked out anew for each run, so running the action twice moves the node twice
    // as far.
    return [distance](Node& node) { return moving(node, node.position() + distance); };
}

TweenStart scalingBy(float x, float y) {
    return [x, y](Node& node) { return scaling(node, {node.scaleX() * x, node.scaleY() * y}); };
}

TweenStart rotatingBy(float degrees) {
    return [degrees](Node& node) { return rotating(node, node.rotation(), node.rotation() + degrees); };
}

float reciprocal(float value) {
    // Zero has no reciprocal; 1 stands in for it, so the reverse of a scaling by 0 leaves the
    // scale as it finds it.
    return value != 0 ? 1 / value : 1;
}

/// A swing about 0 that starts at 1 and has all but died away at time 1.
float dampedSwing(float time, float period) {
    constexpr float kHalvings = 10;
    // With a period of 0.3, time 0.15 is half a swing: the cosine is -1 and the decay 2^-1.5,
    // which gives about -0.35. At time 1 the decay is down to 2^-10, about a thousandth.
    return std::exp2(-kHalvings * time) * std::cos(2 * std::numbers::pi_v<float> * time * reciprocal(period));
}

}  // namespace

Action delay(float seconds) {
    return tween(seconds, [](Node&) { return TweenStep(); });
}

Action moveTo(float seconds, Point position) {
    return tween(seconds, [position](Node& node) { return moving(node, position); });
}

Action moveBy(float seconds, Point distance) {
    return tween(seconds, movingBy(distance), movingBy(-distance));
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float x, float y) {
    return tween(seconds, [x, y](Node& node) { return scaling(node, {x, y}); });
}

Action scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action scaleBy(float seconds, float x, float y) {
    // Scaling by 1.5 takes a scale of 2 to 3, and the reverse multiplies by 1/1.5 and brings it
    // back to 2.
    return tween(seconds, scalingBy(x, y), scalingBy(reciprocal(x), reciprocal(y)));
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) {
        // The remainder lies between -180 and 180, so the node turns the short way. From 350 to 10
        // it is 20, so the turn runs from -10, the same direction as 350, up to exactly 10.
        return rotating(node, degrees - std::remainder(degrees - node.rotation(), kFullCircle), degrees);
    });
}

Action rotateBy(float seconds, float degrees) {
    return tween(seconds, rotatingBy(degrees), rotatingBy(-degrees));
}

Action turn(float seconds, float fromDegrees, float byDegrees) {
    return tween(seconds, [=](Node& node) -> TweenStep {
        // Both angles come from the caller, so the node's present turn plays no part.
        return [=, &node](float progress) { node.setTurn(fromDegrees + byDegrees * progress); };
    });
}

Action fadeIn(float seconds) {
    // Starts from 0 whatever opacity the node has; its reverse, fadeOut(), likewise starts from
    // fully opaque.
    return tween(seconds, [](Node& node) { return fading(node, 0, kOpaque); });
}

Action fadeOut(float seconds) {
    return reverse(fadeIn(seconds));
}

Action blink(float seconds, int times) {
    const TweenStart start = [times](Node& node) -> TweenStep {
        return [&node, times](float progress) {
            const float phase = std::fmod(progress * static_cast<float>(times), 1.0f);
            // Each blink hides the node first and then shows it: with two blinks, progress 0.2 has
            // phase 0.4 and is hidden, 0.3 has phase 0.6 and is visible. At progress 1 the phase
            // is back at 0, so the end is forced to visible.
            node.setVisible(progress >= 1 || times <= 0 || phase >= 0.5f);
        };
    };
    // The same start serves as the reverse, because steps played backwards would end at progress 0
    // and leave the node hidden.
    return tween(seconds, start, start);
}

Action progressTo(float seconds, float percentage) {
    return tween(seconds, [percentage](Node& node) { return progressing(node, std::nullopt, percentage); });
}

Action progressFromTo(float seconds, float from, float to) {
    return tween(seconds, [from, to](Node& node) { return progressing(node, from, to); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); }, [](Node& node) { node.setVisible(false); });
}

Action hide() {
    return reverse(show());
}

Action place(Point position) {
    // The reverse sets the same position again; the earlier one is not remembered.
    return call([position](Node& node) { node.setPosition(position); });
}

Action call(std::function<void()> callback) {
    // Wrapped in the lambda below, an empty callback would no longer look empty, and would throw
    // when the action runs.
    if (!callback) return {};
    return call([callback = std::move(callback)](Node&) { callback(); });
}

Action call(const std::function<void(Node&)>& callback) {
    // The callback runs in both directions, so reversing a sequence does not lose it.
    return instant(callback, callback);
}

Action removeSelf() {
    return call([](Node& node) { node.removeFromParent(); });
}

Action easeIn(const Action& action, float rate) {
    // An elastic ease around this one can hand it a negative time, for which a fractional power is
    // NaN. A rate of 2 turns time 0.5 into 0.25 of the way.
    return action.eased([rate](float time) { return std::pow(std::max(time, 0.0f), rate); });
}

Action easeOut(const Action& action, float rate) {
    // A rate of 2 becomes the power 0.5, so a quarter of the time already covers half of the way.
    return easeIn(action, reciprocal(rate));
}

Action elasticIn(const Action& action, float period) {
    // Runs the swing backwards in time, so it builds up towards the end.
    return action.eased([period](float time) { return dampedSwing(1 - time, period); });
}

Action elasticOut(const Action& action, float period) {
    // Overshoots early and then settles: with a period of 0.3, time 0.15 gives about 1.35 of the
    // way.
    return action.eased([period](float time) { return 1 - dampedSwing(time, period); });
}

}  // namespace engine
