#pragma once

#include <cstdint>

#include "gamemain/shared/award_item.h"

/// What a range of arena ranks earns. An award that no item stands for keeps its place, with item 0.
struct ArenaRankAward {
    int32_t rankBegin = 0;
    int32_t rankEnd = 0;
    AwardList awards = {};
};
