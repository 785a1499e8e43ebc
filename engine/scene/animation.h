#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/service.h"
#include "engine/scene/sprite_frame.h"

namespace engine {

/// Frames that a sprite shows one after another (see `animate`). It may have none.
struct Animation {
    std::vector<SpriteFrame> frames;
    float secondsPerFrame = 0;
    /// Whether the sprite shows its former frame again at the end.
    bool restoresFrame = false;

    float duration() const { return secondsPerFrame * static_cast<float>(frames.size()); }
};

using AnimationPtr = std::shared_ptr<const Animation>;

/// Animations and single frames by name. A running animation outlives its entry.
class AnimationCache : public Service<AnimationCache> {
public:
    /// Replaces an animation of the same name.
    void add(std::string_view name, Animation animation);
    /// Null for an unknown name.
    AnimationPtr find(std::string_view name) const;
    void remove(std::string_view name);

    void addFrame(std::string_view name, SpriteFrame frame);
    /// Null for an unknown name.
    const SpriteFrame* findFrame(std::string_view name) const;

    void clear();

private:
    std::map<std::string, AnimationPtr, std::less<>> m_animations;
    std::map<std::string, SpriteFrame, std::less<>> m_frames;
};

inline AnimationCache& animations() {
    return AnimationCache::instance();
}

}  // namespace engine
