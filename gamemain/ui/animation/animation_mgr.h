#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "gamemain/shared/singleton.h"
#include "gamemain/ui/animation/animation_loader.h"

namespace engine {
struct Animation;
}

/// Knows which animation files are loaded, and lets go of those that are no longer asked for.
/// A file is named without its folder: "npc01.ani.xml".
class AnimationMgr : public Singleton<AnimationMgr> {
public:
    /// The one animation of an effect's file.
    static constexpr std::string_view kAction = "Action";

    ~AnimationMgr();

    /// An animation of a file, which is loaded when need be; null when either is missing.
    std::shared_ptr<const engine::Animation> findAnimation(std::string_view file,
                                                           std::string_view name = kAction);

    /// True when the file is loaded already or holds at least one animation. Counts as a use.
    bool loadAnimateEntity(std::string_view file, bool permanent = false);
    /// Counts as a use.
    bool isAnimateEntityLoaded(std::string_view file);
    /// Empty for a file that is not loaded.
    std::string getAnimateEntityName(std::string_view file) const;
    static std::string getAnimateEntityFullPath(std::string_view file);

    /// Drops the entities that are not permanent and were not used for 30 s. What is playing plays on.
    void releaseAnimateEntityTemporary();
    /// Also empties the engine's whole animation cache.
    void releaseAnimateEntityAll();

private:
    struct AnimationData {
        AnimateEntity entity;
        bool permanent = false;
        uint32_t lastUse = 0;
    };

    std::map<std::string, AnimationData, std::less<>> m_files;
};

inline AnimationMgr& animationMgr() {
    return AnimationMgr::instance();
}
