/*
 * Plays a frame animation as a tween: the start function remembers the sprite's present frame, and
 * the step it returns turns each progress value into a frame, counted from either end.
 */
#include "engine/actions/animate.h"

#include <algorithm>

#include "engine/scene/sprite.h"

namespace engine {
namespace {

enum class Direction { Forward, Backward };

const SpriteFrame& frameAt(const Animation& animation, float progress, Direction direction) {
    const size_t last = animation.frames.size() - 1;
    const float place = progress * static_cast<float>(animation.frames.size());
    // With 4 frames, progress 0.5 gives place 2 and so index 2, while progress 1 gives place 4,
    // which is cut to index 3. An ease that swings below the start makes the place negative, and
    // that must not reach the unsigned cast.
    const size_t index = place > 0 ? static_cast<size_t>(std::min(place, static_cast<float>(last))) : 0;
    return animation.frames[direction == Direction::Forward ? index : last - index];
}

TweenStart playFrames(const AnimationPtr& animation, Direction direction) {
    return [animation, direction](Node& node) -> TweenStep {
        auto* const sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || animation->frames.empty()) return nullptr;
        return [animation, direction, sprite, former = sprite->spriteFrame()](float progress) {
            const bool restores = progress == 1 && animation->restoresFrame;
            sprite->setSpriteFrame(restores ? former : frameAt(*animation, progress, direction));
        };
    };
}

}  // namespace

Action animate(const AnimationPtr& animation) {
    if (!animation) return {};
    return tween(animation->duration(), playFrames(animation, Direction::Forward),
                 playFrames(animation, Direction::Backward));
}

}  // namespace engine
