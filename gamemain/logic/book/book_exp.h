#pragma once

#include <algorithm>
#include <cstdint>

#include "gamemain/data/saturate.h"

/// The experience that takes a book of these stars from `level` to the next.
inline int bookNeedExp(int star, int level) {
    return saturate(int64_t{level} * saturate(int64_t{star} * 60 - 150));
}

/// The experience, counted from zero, at which such a book reaches `level`.
inline int bookTotalExp(int star, int level) {
    const int64_t reached = std::max(level, 1);
    return bookNeedExp(star, saturate(reached * (reached - 1) / 2));
}
