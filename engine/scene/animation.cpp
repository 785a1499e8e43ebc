/*
 * Stores animations and frames in two separate maps, so the same name may stand in both.
 * Animations are handed out as shared pointers, frames as plain pointers into the map.
 */
#include "engine/scene/animation.h"

namespace engine {

void AnimationCache::add(std::string_view name, Animation animation) {
    m_animations.insert_or_assign(std::string(name), std::make_shared<const Animation>(std::move(animation)));
}

AnimationPtr AnimationCache::find(std::string_view name) const {
    const auto found = m_animations.find(name);
    return found == m_animations.end() ? nullptr : found->second;
}

void AnimationCache::remove(std::string_view name) {
    m_animations.erase(std::string(name));
}

void AnimationCache::addFrame(std::string_view name, SpriteFrame frame) {
    m_frames.insert_or_assign(std::string(name), std::move(frame));
}

// The pointer survives the adding of other frames, shows the new content if its own name is
// replaced, and dangles after `clear`.
const SpriteFrame* AnimationCache::findFrame(std::string_view name) const {
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : &found->second;
}

void AnimationCache::clear() {
    m_animations.clear();
    m_frames.clear();
}

}  // namespace engine
