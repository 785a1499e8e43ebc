#pragma once

#include <cstdint>

/// A level of internal force is one number: stage * 100 + step.
namespace force_level {

inline constexpr int kPerStage = 100;
/// From this step, only a break-through leads on.
inline constexpr int kLastStep = 10;
/// From this level on, a card can pass its force to another.
inline constexpr int kLeastToGive = 5 * kPerStage;

constexpr int64_t stageOf(int64_t level) {
    return level / kPerStage;
}

constexpr int64_t stepOf(int64_t level) {
    return level % kPerStage;
}

/// What is left of a level that passes to another card.
constexpr int64_t inherited(int64_t level, bool withGold) {
    return level - (withGold ? 2 : 4) * kPerStage;
}

}  // namespace force_level
