#pragma once

#include "gamemain/ui/node_handle.h"

/// Shows the first `stars` of `count` marks whose tags run on from `firstTag`, and hides the rest.
inline void showStars(const NodeLookup& owner, int firstTag, int stars, int count = 10) {
    for (int mark = 0; mark < count; ++mark) owner.node(firstTag + mark).setVisible(mark < stars);
}
