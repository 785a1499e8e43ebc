// What growing a card or a piece costs, and how far it can go.

#include "gamemain/logic/hero/growth_costs.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "gamemain/data/item_table.h"
#include "gamemain/data/level_tables.h"
#include "gamemain/data/saturate.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/shared/logger.h"

namespace {

// Indexed by grade, 0 to 2, so the grade must pass `isGrade` first.
constexpr std::array kStoneMoney{40, 110, 600};
// Indexed by the piece's kind, counted from `EQUIP_KIND_CHARM`; `canIntensify` guards that index.
constexpr std::array kKindFactors{9, 10, 7};
constexpr std::array kPillMoney{300, 900, 4000};
// These are floats, as on the server: widened to double, 1.45f is a little more than 1.45.
constexpr float kIntensifyBase = 1.45F;
constexpr float kCultivateBase = 1.5F;
// Applied after the limit has been chosen, so it isn't reported as a limit of its own.
constexpr int kMostAtOnce = 999;

bool isGrade(int grade) {
    return grade >= VITALITY_LITTLE && grade <= VITALITY_GREAT;
}

bool canIntensify(const EquipProperty& piece) {
    return piece.subType >= EQUIP_KIND_CHARM && piece.subType <= EQUIP_KIND_ARMOUR;
}

int scaledByStar(int money, float base, int star) {
    // One star leaves the price as it is, because the power is 0. A price of 1100 at three stars
    // gives 1100 * 1.45 * 1.45, about 2312.75, and is cut to 2312.
    const double cost = money * std::pow(static_cast<double>(base), star - 1.0);
    // The cap must come before the cast: converting a double that doesn't fit in an int is
    // undefined.
    return static_cast<int>(std::min<double>(cost, std::numeric_limits<int>::max()));
}

// Null stands for no item, an empty one, one that isn't equipment and one of a kind that can't be
// intensified, so callers need a single test.
const EquipProperty* pieceOf(const ItemObject* item) {
    const EquipProperty* piece = item && !item->isEmpty() ? itemTable().findEquip(item->itemId) : nullptr;
    return piece && canIntensify(*piece) ? piece : nullptr;
}

const RoleCardProperty* cardOf(const ItemObject* item) {
    return item && !item->isEmpty() ? itemTable().findCard(item->itemId) : nullptr;
}

/// The experience of one stone or pill; 0 for an item that is not defined as one of the other items.
int expOfOne(int itemId) {
    // An item without a definition ends up as 0 experience, which makes `maxUseOf` allow no use by
    // experience.
    const EtcProperty* definition = itemTable().hasItem(itemId) ? itemTable().findEtc(itemId) : nullptr;
    if (definition) return definition->effectAmount;
    logInfo("---------etcprop error!----------");
    return 0;
}

/// A card or piece, and the means to grow it.
struct Growth {
    int level;
    // A running total, not the progress within the level, as it is compared with totals from the
    // level tables.
    int exp;
    int nextLevelExp;
    // The total needed for the hero's own level, which a card or piece may reach but not be fed
    // far beyond.
    int roleLevelExp;
    int owned;
    int expEach;
    int costEach;
};

// Takes the smallest of what experience, stock and money allow, and names which of them was
// decisive.
MaxUse maxUseOf(const Growth& growth) {
    if (growth.level >= hero().getRoleLevel()) return {0, USE_LIMIT_LEVEL};
    // The total already reaches the next level. One use is returned before stock and money are
    // looked at.
    if (const int64_t need = int64_t{growth.nextLevelExp} - growth.exp; need <= 0) {
        logInfo("---------need = %d,level = %d,exp = %d----------", need, growth.level, growth.exp);
        return {1, USE_LIMIT_NONE};
    }
    const int64_t cap = int64_t{growth.roleLevelExp} - 1 - growth.exp;
    // The smallest count that reaches the role level's total. With 1000 needed, 400 held and 100
    // each, the cap is 599 and 599 / 100 + 1 = 6, which ends at exactly 1000. A cap of 0 or less
    // gives 0.
    const int byExp = cap > 0 && growth.expEach > 0 ? saturate(cap / growth.expEach + 1) : 0;
    // The cost is raised to at least 1 to avoid dividing by zero when a use is free.
    const uint64_t affordable = hero().getMoney() / static_cast<uint64_t>(std::max(growth.costEach, 1));
    // Cut to the int range before narrowing, so that a very rich hero doesn't get a wrapped count.
    const auto byMoney = static_cast<int>(std::min<uint64_t>(affordable, std::numeric_limits<int>::max()));

    const int count = std::min({byExp, growth.owned, byMoney});
    // On a tie, stock is named before level, and level before money: 6 owned and 6 by experience
    // reports stock.
    const UseLimit limit = count == growth.owned ? USE_LIMIT_STOCK
                           : count == byExp      ? USE_LIMIT_LEVEL
                                                 : USE_LIMIT_MONEY;
    return {std::min(count, kMostAtOnce), limit};
}

}  // namespace

int stoneUseCost(const EquipProperty& piece, int grade) {
    if (!isGrade(grade) || !canIntensify(piece)) return 0;
    // For grade 1 and the second kind this is 110 * 10 = 1100, before the stars are applied.
    const int money = kStoneMoney[grade] * kKindFactors[piece.subType - EQUIP_KIND_CHARM];
    return scaledByStar(money, kIntensifyBase, piece.star);
}

int pillUseCost(const RoleCardProperty& card, int grade) {
    // Grade 1 at three stars costs 900 * 1.5 * 1.5 = 2025.
    return isGrade(grade) ? scaledByStar(kPillMoney[grade], kCultivateBase, card.star) : 0;
}

int GameLogic_Hero::getIntensifyCostMoney(const ItemObject* piece, int count, eVitalityType grade) {
    const EquipProperty* definition = pieceOf(piece);
    if (!definition) return 0;
    const int each = stoneUseCost(*definition, grade);
    logInfo("-------------getIntensifyCostMoney:costMoneyPerStone = %d-----------", each);
    // Multiplied in 64 bits, so a large count saturates instead of overflowing.
    return saturate(int64_t{count} * each);
}

int GameLogic_Hero::getCultivateCostMoney(const ItemObject* card, int count, eVitalityType grade) {
    const RoleCardProperty* definition = cardOf(card);
    if (!definition) return 0;
    const int each = pillUseCost(*definition, grade);
    logInfo("------------getCultivateCostMoney costMoneyOne = %d---------------", each);
    return saturate(int64_t{count} * each);
}

// A piece that `pieceOf` rejects, or an unknown grade, gives a default `MaxUse`. The remaining
// inputs are gathered here, and `maxUseOf` applies the same rule as for cards.
MaxUse GameLogic_Hero::getIntensifyMaxUseNum(const ItemObject* piece, eVitalityType grade) {
    const EquipProperty* definition = pieceOf(piece);
    if (!definition || !isGrade(grade)) return {};
    const EquipExpTable& levels = EquipExpTable::instance();
    const EquipAttributes& now = piece->getEquipAttrEx();
    const int kind = definition->subType;
    // The stone's item id is the little stone's plus the grade, so the ids of the grades must be
    // consecutive. Experience totals depend on the piece's kind.
    return maxUseOf({.level = now.level,
                     .exp = now.exp,
                     .nextLevelExp = levels.getNeedTotalExp(saturate(int64_t{now.level} + 1), kind),
                     .roleLevelExp = levels.getNeedTotalExp(hero().getRoleLevel(), kind),
                     .owned = hero().getStoneNum(grade),
                     .expEach = expOfOne(item::kLittleStone + grade),
                     .costEach = stoneUseCost(*definition, grade)});
}

MaxUse GameLogic_Hero::getCultivateMaxUseNum(const ItemObject* card, eVitalityType grade) {
    const RoleCardProperty* definition = cardOf(card);
    if (!definition || !isGrade(grade)) return {};
    const CardExpTable& levels = CardExpTable::instance();
    const CardAttributes& now = card->getCardAttrEx();
    // As with stones, the pill ids must follow each other by grade. Card totals need no kind.
    return maxUseOf({.level = now.level,
                     .exp = now.exp,
                     .nextLevelExp = levels.getNeedTotalExp(saturate(int64_t{now.level} + 1)),
                     .roleLevelExp = levels.getNeedTotalExp(hero().getRoleLevel()),
                     .owned = hero().getVitalityNum(grade),
                     .expEach = expOfOne(item::kLittlePill + grade),
                     .costEach = pillUseCost(*definition, grade)});
}
