#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "gamemain/data/saturate.h"

// What one book costs and brings when it is fed to another. The figures must match the server's to the last
// digit, so mind where single precision is used.

/// In silver.
inline int bookFeedPrice(int bookStar, int materialStar) {
    constexpr double kBaseStar = 3;
    constexpr double kBasePrice = 5000;
    constexpr double kPerBookStar = 1.2f;
    constexpr double kPerMaterialStar = 1.1f;
    const double price = std::pow(kPerBookStar, bookStar - kBaseStar) * kBasePrice *
                         std::pow(kPerMaterialStar, materialStar - kBaseStar);
    return static_cast<int>(std::fmin(price, std::numeric_limits<int>::max()));
}

inline int bookFeedExp(int materialStar, int materialExp) {
    constexpr float kKeptShare = 0.7f;
    const int base = materialStar == 3 ? 20 : materialStar == 4 ? 30 : materialStar == 5 ? 45 : 0;
    return saturate(static_cast<int64_t>(static_cast<float>(materialExp) * kKeptShare) + base);
}
