#pragma once

#include <array>
#include <cstddef>

#include "gamemain/data/csv.h"
#include "netpackets/messages/records.h"

/// One award as a table writes it: the four numbers of a `qk::CAward` in a list cell.
struct AwardCell {
    enum SubType { kMoney = 1, kExperience = 2, kBlueSoul = 7, kOrangeSoul = 9 };

    int kind = 0;  ///< a `qk::CAward::Kind`
    int subType = 0;
    int itemId = 0;
    int count = 0;

    bool isItem() const { return qk::CAward::isItem(kind); }
    bool isMoney() const { return kind == qk::CAward::kAmount && subType == kMoney; }
    bool isExperience() const { return kind == qk::CAward::kAmount && subType == kExperience; }
    bool isSoul() const {
        return kind == qk::CAward::kAmount && subType >= kBlueSoul && subType <= kOrangeSoul;
    }
};

/// The first awards of a list cell; those that it lacks are of kind 0.
template <size_t Count>
std::array<AwardCell, Count> readAwards(const CsvRow& row, int column) {
    const auto numbers = row.list<Count * 4>(column);
    std::array<AwardCell, Count> awards;
    for (size_t i = 0; i < Count; ++i)
        awards[i] = {numbers[i * 4], numbers[i * 4 + 1], numbers[i * 4 + 2], numbers[i * 4 + 3]};
    return awards;
}
