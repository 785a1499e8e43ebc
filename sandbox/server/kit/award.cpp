/*
 * Builds the records that say what is gained or spent, and reworks lists of them. The currency
 * helpers set a type and, except for gold, a sub-type; goods() picks the right helper or item kind
 * from an id. The list functions add up equal entries or read entries from plain numbers.
 */
#include "sandbox/server/kit/award.h"

#include <algorithm>

#include "gamemain/data/item_ids.h"

namespace sandbox::award {

qk::CAward amount(Amount what, int64_t count) {
    return {.m_Type = kAmount, .m_SubType = what, .m_ItemCount = count};
}

qk::CAward silver(int64_t count) {
    return amount(kSilver, count);
}

qk::CAward gold(int64_t count) {
    return {.m_Type = kGold, .m_ItemCount = count};
}

qk::CAward experience(int64_t count) {
    return amount(kExperience, count);
}

qk::CAward health(int64_t count) {
    return amount(kHealth, count);
}

qk::CAward stamina(int64_t count) {
    return amount(kStamina, count);
}

qk::CAward souls(int grade, int64_t count) {
    // The soul sub-types follow one another, so grade 2 gives 7 + 2 = 9, the orange souls.
    return amount(static_cast<Amount>(kBlueSouls + grade), count);
}

qk::CAward goods(int itemId, int64_t count) {
    switch (itemId) {
    case item::kMoney: return silver(count);
    case item::kIngots: return gold(count);
    case item::kExperience: return experience(count);
    case item::kPoints: return amount(kPoints, count);
    case item::kBlueSoul:
    case item::kPurpleSoul:
    // This relies on the three soul item ids being consecutive in the order of the grades.
    case item::kOrangeSoul: return souls(itemId - item::kBlueSoul, count);
    default: break;
    }
    // Ids are split by range, and currencies must be caught above, or they would be taken for
    // goods. Content::anyItem splits at the same two bounds.
    const Kind kind = itemId < item::kFirstEquip ? kCard : itemId < item::kFirstEtc ? kEquip : kItem;
    return {.m_Type = kind, .m_ItemID = static_cast<uint32_t>(itemId), .m_ItemCount = count};
}

Awards merged(std::span<const qk::CAward> awards) {
    Awards sums;
    for (const qk::CAward& next : awards) {
        // Two awards are the same when type, sub-type and item id all match. Sums keep the order
        // of first appearance: 100 silver, 5 gold and 50 silver become 150 silver and 5 gold.
        const auto sum = std::ranges::find_if(sums, [&](const qk::CAward& known) {
            return known.m_Type == next.m_Type && known.m_SubType == next.m_SubType &&
                   known.m_ItemID == next.m_ItemID;
        });
        if (sum == sums.end())
            sums.push_back(next);
        else
            sum->m_ItemCount += next.m_ItemCount;
    }
    return sums;
}

Awards fromNumbers(std::span<const int> numbers) {
    constexpr size_t kNumbersEach = 4;
    Awards awards;
    // Fewer than four numbers left at the end are ignored.
    for (; numbers.size() >= kNumbersEach; numbers = numbers.subspan(kNumbersEach)) {
        // An entry of type 0 is an empty place in the list; the loop still steps past its four
        // numbers.
        if (numbers[0] == 0) continue;
        awards.push_back({.m_Type = static_cast<uint16_t>(numbers[0]),
                          .m_SubType = static_cast<uint16_t>(numbers[1]),
                          .m_ItemID = static_cast<uint32_t>(numbers[2]),
                          .m_ItemCount = numbers[3]});
    }
    return awards;
}

}  // namespace sandbox::award
