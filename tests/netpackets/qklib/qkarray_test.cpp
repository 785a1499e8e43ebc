/*
 * Exercises the fixed-capacity array: adding, assigning and resizing stop at the capacity, while
 * indexing is checked against the capacity and not the size.
 */
#include "netpackets/qklib/include/qkarray.h"

#include <vector>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(WireArray, NeverGrowsPastItsCapacity) {
    qk::CArray<int, 2> array;
    // The result is the new item's index, or -1 when the array is full.
    EXPECT_EQ(array.AddOneItem(7), 0);
    EXPECT_EQ(array.AddOneItem(8), 1);
    EXPECT_EQ(array.AddOneItem(9), -1);
    EXPECT_THAT(array, ElementsAre(7, 8));

    // False reports the cut, yet the first two items are stored.
    EXPECT_FALSE(array.assign(std::vector{1, 2, 3}));
    EXPECT_THAT(array, ElementsAre(1, 2));
    array.resize(3);
    EXPECT_EQ(array.size(), 2);
}

TEST(WireArray, SlotsBeyondTheSizeReadAsDefaults) {
    qk::CArray<int, 3> array{1, 2, 3};
    array.resize(1);
    const std::span<const int> used = array;
    EXPECT_EQ(used.size(), 1U);
    // Slot 2 held 3 before the shrink, so resize must clear what it drops.
    EXPECT_EQ(array[2], 0);
}

TEST(WireArrayDeathTest, AnIndexOutsideTheCapacityStopsTheProgram) {
    const qk::CArray<int, 3> array;
    EXPECT_DEATH(array[3], "i < COUNT && i >= 0");
    EXPECT_DEATH(array[-1], "i < COUNT && i >= 0");
}

}  // namespace
