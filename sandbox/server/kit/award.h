#pragma once

#include <span>
#include <vector>

#include "netpackets/messages/records.h"

namespace sandbox {

using Awards = std::vector<qk::CAward>;

/// Makes what the player gains or spends, in the form in which answers list it:
///
///     player().spend(award::gold(10));
///     answer.m_Awards = {player().gain(award::goods(3026, 2))};
namespace award {

enum Kind : uint16_t { kAmount = 1, kItem = 2, kCard = 3, kEquip = 4, kGold = 5 };
/// The sub-types of `kAmount`.
enum Amount : uint16_t {
    kSilver = 1,
    kExperience = 2,
    kHealth = 3,
    kStamina = 4,
    kAttainment = 6,
    kBlueSouls = 7,
    kPurpleSouls = 8,
    kOrangeSouls = 9,
    kTruceSeconds = 14,
    kPoints = 15,
};

qk::CAward amount(Amount what, int64_t count);
qk::CAward silver(int64_t count);
qk::CAward gold(int64_t count);
qk::CAward experience(int64_t count);
qk::CAward health(int64_t count);
qk::CAward stamina(int64_t count);
/// Grade 0 is blue, 1 purple and 2 orange.
qk::CAward souls(int grade, int64_t count);
/// A card, a piece of equipment or another item, as the id says. An id that stands for a currency, such as
/// `item::kMoney`, gives that currency.
qk::CAward goods(int itemId, int64_t count = 1);

/// The same awards, with those of one kind added up.
Awards merged(std::span<const qk::CAward> awards);

/// The awards of a table's list cell, which has four numbers for each.
Awards fromNumbers(std::span<const int> numbers);

}  // namespace award
}  // namespace sandbox
