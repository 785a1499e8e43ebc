#pragma once

#include <string>

#include "engine/scene/geometry.h"

struct CombatCardGrid;

/// How many of a card's skills the screens have room for.
inline constexpr int kShownSkills = 5;

/// One of a card's skills as a screen lists it.
struct SkillLine {
    /// The texts are empty for id 0 and for a skill that the table lacks. One that is active in `slot`, which
    /// is null for a card outside the formation, is red.
    static SkillLine of(int skillId, const CombatCardGrid* slot, engine::Color plainColour);

    std::string name;
    std::string description;
    engine::Color colour;
};
