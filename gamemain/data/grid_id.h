#pragma once

constexpr int kNoPosition = -1;

/// Records count slots and bag positions from 1, and 0 or less is none.
constexpr int positionOf(int gridId) {
    return gridId > 0 ? gridId - 1 : kNoPosition;
}
