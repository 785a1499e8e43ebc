#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gamemain/shared/singleton.h"

/// What an animation file has put into the engine's animation cache.
struct AnimateEntity {
    std::string name;
    /// The keys of its animations, each made by `animationFullName`.
    std::vector<std::string> animationNames;
};

/// The key of an entity's animation in the engine's cache.
std::string animationFullName(std::string_view entityName, std::string_view animationName);

/// Reads ".ani.xml" files (docs/layouts.md) into the engine's animation cache.
class AnimationLoader : public Singleton<AnimationLoader> {
public:
    /// An entity without animations when the file is missing or beyond repair.
    static AnimateEntity loadAnimationFromXmlFile(const std::string& path);
};
