#pragma once

/// An equipment place of the formation, which screens pass to each other as one number.
struct EquipTarget {
    static constexpr int kPlacesPerSlot = 100;
    /// The place of the secret book; those before it take equipment, those after it are not in use.
    static constexpr int kBookPlace = 3;

    static constexpr EquipTarget fromNumber(int number) {
        return {number / kPlacesPerSlot, number % kPlacesPerSlot};
    }
    constexpr int number() const { return slot * kPlacesPerSlot + place; }

    int slot = 0;
    int place = 0;
};
