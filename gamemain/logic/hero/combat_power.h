#pragma once

#include <cstdint>

#include "gamemain/data/saturate.h"

/// A card's combat power. Each step rounds to single precision; the build forbids fused multiply-adds.
constexpr int combatPower(int life, int attack, int defence) {
    const float power =
        static_cast<float>(life) * 0.1f + static_cast<float>(attack) + static_cast<float>(defence) * 0.7f;
    return saturate(static_cast<int64_t>(power));
}
