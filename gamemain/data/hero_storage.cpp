// The part of Hero that keeps the formation, the bags and their sorted views.

#include <algorithm>
#include <functional>
#include <span>

#include "gamemain/data/grid_id.h"
#include "gamemain/data/hero.h"
#include "gamemain/data/item_table.h"
#include "gamemain/data/saturate.h"
#include "gamemain/shared/logger.h"
#include "netpackets/messages/player_data.h"

namespace {

constexpr uint32_t kPositionsPerField = 10000;
constexpr int kWornPlaces = Hero::kFormationSlots * Hero::kEquipSlots;

bool isBelow(int index, int size) {
    return index >= 0 && index < size;
}

/// A negative index wraps as the unsigned number of the same bits.
size_t wrap(int index, int size) {
    // The size has to be above 0. With a size of 5, index 7 gives 2, and -1, read as 4294967295,
    // gives 0.
    return static_cast<uint32_t>(index) % static_cast<uint32_t>(size);
}

int positionCount(eHeroItemFieldType field) {
    switch (field) {
    case HERO_FIELD_COMBAT_CARD: return Hero::kFormationSlots;
    case HERO_FIELD_COMBAT_EQUIP: return kWornPlaces;
    case HERO_FIELD_ITEM:
    case HERO_FIELD_EQUIP:
    case HERO_FIELD_CARD:
    case HERO_FIELD_BOOK: return Hero::kBagSize;
    }
    return 0;
}

bool hasView(eHeroItemFieldType field) {
    return field >= HERO_FIELD_ITEM && field <= HERO_FIELD_BOOK;
}

/// Equipment and books share their storage, and each has a view of its own.
bool belongsInView(eHeroItemFieldType field, const ItemObject& entry) {
    // Empty entries have to drop out here: rebuildView reads the star through getProperty, which
    // is null for item id 0.
    if (entry.isEmpty()) return false;
    if (field != HERO_FIELD_EQUIP && field != HERO_FIELD_BOOK) return true;
    return (entry.getEquipSubType() == EQUIP_KIND_BOOK) == (field == HERO_FIELD_BOOK);
}

/// Fills a bag from the top with one entry for each record.
template <class Records, class Fill>
void fillBag(std::span<ItemObject> bag, const Records& records, Fill fill) {
    auto entry = bag.begin();
    for (const auto& record : records) {
        if (entry == bag.end()) return;
        fill(*entry++, record);
    }
}

/// The new skills that a slot has once `next` replaces `stored`: those not yet seen, then those just gained.
CombatCardGrid::SkillIds collectNewSkills(const CombatCardGrid& stored, const CombatCardGrid& next) {
    // Starts from next's own list, so places that nothing below overwrites keep its values. If
    // stored has skills 11 and 12 with 12 still unseen, and next has 11, 12 and 15 with no new
    // ones of its own, the result is 12, 15 and zeros.
    CombatCardGrid::SkillIds ids = next.newValidSkillId;
    size_t placed = 0;
    for (const int id : stored.newValidSkillId)
        if (id > 0) ids[placed++] = id;
    for (const int id : next.validSkillId) {
        const bool known = std::ranges::find(stored.validSkillId, id) != stored.validSkillId.end();
        if (!known && placed < ids.size()) ids[placed++] = id;
    }
    return ids;
}

}  // namespace

void Hero::cleanStorage() {
    mCombatCard.fill({});
    m_worn.fill({});
    m_items.fill({});
    m_equipment.fill({});
    m_cards.fill({});
    m_views.fill({});
    // 0 marks the views as not built. m_rebuilds is left alone, so stamps go on counting after a
    // reload and do not repeat one that a caller may remember.
    m_sortStamp = 0;
}

// Bag entries take the order of the records, while formation and worn records name their own
// position and are skipped when it is out of range. The views stay empty until updateSortInv runs.
void Hero::initStorage(const qk::CAnsGetMineInfo& data) {
    cleanStorage();
    fillBag(m_items, data.m_ItemData.m_Items,
            [](ItemObject& entry, const qk::CItem& record) { entry.initFromCAward(record.m_Self); });
    fillBag(m_equipment, data.m_EquipData.m_Equips, std::mem_fn(&ItemObject::initFromCEquip));
    fillBag(m_cards, data.m_HeroData.m_Heros, std::mem_fn(&ItemObject::initFromCHero));
    for (const qk::CCombatHeroEx& record : data.m_HeroCombatData) {
        const int slot = positionOf(record.m_gridId);
        // Fills the slot directly, because setCombatCardGrid would compare it with the emptied
        // slot and mark all its skills as new.
        if (isBelow(slot, kFormationSlots)) mCombatCard[slot].initFromCCombatHeroInfo(record);
    }
    for (const qk::CCombatEquip& record : data.m_CombatEquipData.m_CombatEquips) {
        const int position = positionOf(record.m_GridID);
        if (isBelow(position, kWornPlaces)) m_worn[position].initFromCCombatEquip(record);
    }
    m_profile.usableSlots = static_cast<int>(data.m_HeroCombatData.size());
}

// Cards and bags wrap a position beyond their size, while a worn place out of range gives null.
// The pointer leads into the storage itself, so it shows whatever entry later lands at that
// position.
const ItemObject* Hero::getItem(eHeroItemFieldType field, int position) const {
    // Has to come before the switch, since wrap would turn it into a real entry.
    if (position == kNoPosition) return nullptr;
    switch (field) {
    case HERO_FIELD_COMBAT_CARD: return &mCombatCard[wrap(position, kFormationSlots)].card;
    case HERO_FIELD_COMBAT_EQUIP: return isBelow(position, kWornPlaces) ? &m_worn[position] : nullptr;
    case HERO_FIELD_ITEM: return &m_items[wrap(position, kBagSize)];
    case HERO_FIELD_EQUIP:
    case HERO_FIELD_BOOK: return &m_equipment[wrap(position, kBagSize)];
    case HERO_FIELD_CARD: return &m_cards[wrap(position, kBagSize)];
    }
    return nullptr;
}

const ItemObject* Hero::getCombatEquip(int slot, int equipSlot) const {
    // Computed in 64 bits, so that a huge slot cannot overflow before getItem checks the range.
    return getItem(HERO_FIELD_COMBAT_EQUIP, saturate(int64_t{slot} * kEquipSlots + equipSlot));
}

const ItemObject* Hero::getItemByUnifiedIdx(int unifiedIndex) const {
    const ItemPlace place = convert2ItemTypeIndex(unifiedIndex);
    return getItem(place.field, place.position);
}

const CombatCardGrid* Hero::getCombatCardGrid(int slot) const {
    return isBelow(slot, kFormationSlots) ? &mCombatCard[slot] : nullptr;
}

int Hero::convert2ItemUnifiedIndex(eHeroItemFieldType field, int position) {
    // Field 3 and position 25 give 30025, which convert2ItemTypeIndex splits into 3 and 25 again.
    // This works for positions from 0 to 9999 only; a larger one would spill into the field.
    return static_cast<int>(static_cast<uint32_t>(field) * kPositionsPerField +
                            static_cast<uint32_t>(position));
}

ItemPlace Hero::convert2ItemTypeIndex(int unifiedIndex) {
    const auto index = static_cast<uint32_t>(unifiedIndex);
    return {static_cast<eHeroItemFieldType>(index / kPositionsPerField),
            static_cast<int>(index % kPositionsPerField)};
}

template <class Matches>
int Hero::findPosition(eHeroItemFieldType field, Matches matches) const {
    for (int position = 0; position < positionCount(field); ++position)
        if (matches(*getItem(field, position))) return position;
    return kNoPosition;
}

int Hero::findItem(eHeroItemFieldType field, const ItemObject& item) const {
    return findPosition(field, [&](const ItemObject& entry) { return entry.isSameInstance(item); });
}

int Hero::findFirstItem(eHeroItemFieldType field, int itemId) const {
    return findPosition(field, [&](const ItemObject& entry) { return entry.itemId == itemId; });
}

bool Hero::isCombatItem(const ItemObject& item) const {
    return findItem(HERO_FIELD_COMBAT_CARD, item) != kNoPosition ||
           findItem(HERO_FIELD_COMBAT_EQUIP, item) != kNoPosition;
}

bool Hero::isHaveCard(int cardId) const {
    return findFirstItem(HERO_FIELD_COMBAT_CARD, cardId) != kNoPosition ||
           findFirstItem(HERO_FIELD_CARD, cardId) != kNoPosition;
}

// Counts the three bags only; formation cards and worn equipment are left out. The sum is kept in
// 64 bits, since several large stacks could overflow an int.
int Hero::countInvItem(int itemId) const {
    int64_t total = 0;
    for (const Bag* bag : {&m_cards, &m_equipment, &m_items})
        for (const ItemObject& entry : *bag)
            if (entry.itemId == itemId) total += entry.count;
    return saturate(total);
}

// Goes by address, so a copy is not found, nor is an entry of the views; findItem compares
// instances instead. A book in the bag is reported under HERO_FIELD_EQUIP. Null gives no place.
std::optional<ItemPlace> Hero::getPostionByItem(const ItemObject* item) const {
    for (const eHeroItemFieldType field : {HERO_FIELD_COMBAT_EQUIP, HERO_FIELD_EQUIP}) {
        const int position = findPosition(field, [&](const ItemObject& entry) { return &entry == item; });
        if (position != kNoPosition) return ItemPlace{field, position};
    }
    return std::nullopt;
}

std::vector<sInheritInfo> Hero::getUnifiedIndexItems(eItemType eType, int iLowLmtLv, int iHighLmtLv,
                                                     bool lowestFirst) const {
    logInfo("----------getUnifiedIndexItems----eType = %d,iLowLmtLv =%d,iHighLmtLv = %d------", eType,
            iLowLmtLv, iHighLmtLv);
    std::vector<sInheritInfo> cards;
    const auto appendSorted = [&](eHeroItemFieldType field) {
        // Only the part that this call appends is sorted, so bag cards stay ahead of formation
        // cards whatever their levels.
        const auto first = std::ssize(cards);
        for (int position = 0; position < positionCount(field); ++position) {
            const ItemObject* card = getItem(field, position);
            const int level = card->getCardAttrEx().level;
            if (!card->isEmpty() && level >= iLowLmtLv && level <= iHighLmtLv)
                cards.push_back({card, field == HERO_FIELD_COMBAT_CARD, position});
        }
        // LevelCmpDesc is the one that puts the lower level first. Equal levels keep their order
        // of position.
        std::stable_sort(cards.begin() + first, cards.end(), lowestFirst ? LevelCmpDesc : LevelCmpAsc);
    };
    if (eType == ITEM_TYPE_ROLE_CARD) {
        appendSorted(HERO_FIELD_CARD);
        appendSorted(HERO_FIELD_COMBAT_CARD);
    }
    logInfo("----------getUnifiedIndexItems----size = %d------", cards.size());
    return cards;
}

bool Hero::LevelCmpAsc(const sInheritInfo& a, const sInheritInfo& b) {
    return a.item->getLevel() > b.item->getLevel();
}

bool Hero::LevelCmpDesc(const sInheritInfo& a, const sInheritInfo& b) {
    return a.item->getLevel() < b.item->getLevel();
}

// A count of 0 clears the place, and in the formation also the slot's extra values and skills. A
// new card replaces only the card and leaves those as they were. A bag field changes nothing.
void Hero::resetCombatItem(eHeroItemFieldType field, const ItemObject& item, int position) {
    if (!isBelow(position, positionCount(field))) return;
    if (field == HERO_FIELD_COMBAT_CARD) {
        if (item.count != 0)
            mCombatCard[position].card = item;
        else
            mCombatCard[position].setNull();
    } else if (field == HERO_FIELD_COMBAT_EQUIP) {
        if (item.count != 0)
            m_worn[position] = item;
        else
            m_worn[position].setNull();
    }
}

Hero::Bag* Hero::bagOf(eItemType kind) {
    switch (kind) {
    case ITEM_TYPE_ROLE_CARD: return &m_cards;
    case ITEM_TYPE_EQUIP: return &m_equipment;
    case ITEM_TYPE_ETC: return &m_items;
    default: return nullptr;
    }
}

void Hero::resetInvItem(const ItemObject& item, int position) {
    // The bag goes by the item's id, so one that names no item names no bag either: its id would pass for a
    // card's and move the card bag away from the server's.
    Bag* bag = item.itemId == item::kNone ? nullptr : bagOf(item.getType());
    if (!bag || !isBelow(position, kBagSize)) return;
    if (item.count != 0) {
        (*bag)[position] = item;
        return;
    }
    // A count of 0 removes the entry and closes the gap: A, B, C, D without position 1 becomes A,
    // C, D and an empty place. Positions kept for later entries are then one too high.
    std::shift_left(bag->begin() + position, bag->end(), 1);
    // The shift does not empty the last place, so in a full bag the last entry would otherwise
    // stand there twice.
    bag->back() = {};
}

void Hero::setCombatCardGrid(int slot, const CombatCardGrid& grid) {
    if (!isBelow(slot, kFormationSlots)) return;
    CombatCardGrid& stored = mCombatCard[slot];
    // Has to happen before stored is overwritten, because gains are found by comparing with the
    // old skills.
    const CombatCardGrid::SkillIds newSkills = collectNewSkills(stored, grid);
    stored = grid;
    stored.newValidSkillId = newSkills;
    for (size_t i = 0; i < newSkills.size(); ++i) {
        logInfo("-----------mCombatCard[%d].newValidSkillId[%d] = %d-----------------", slot, i,
                newSkills[i]);
        logInfo("-----------mCombatCard[%d].validSkillId[%d] = %d-----------------", slot, i,
                stored.validSkillId[i]);
    }
}

// Until this is called, setCombatCardGrid carries unseen skills over from one update to the next.
void Hero::clearNewActiveSkill() {
    for (CombatCardGrid& grid : mCombatCard) grid.newValidSkillId = {};
}

// The card gets a new instance id, so copies made earlier, such as those in the views, no longer
// match it in findItem.
void Hero::updateHeroInfo(eHeroItemFieldType field, const qk::CCombatHeroEx& record) {
    const int position = positionOf(record.m_gridId);
    if (field == HERO_FIELD_COMBAT_CARD && isBelow(position, kFormationSlots)) {
        CombatCardGrid grid;
        grid.initFromCCombatHeroInfo(record);
        setCombatCardGrid(position, grid);
    } else if (field == HERO_FIELD_CARD) {
        ItemObject card;
        card.initFromCHero(record.m_heroBase);
        resetInvItem(card, position);
    }
}

// The views hold copies, so changes to the storage show up only after this call. Pointers from
// getItemSorted must not be kept across it, because the groups are emptied and filled again.
void Hero::updateSortInv() {
    rebuildView(HERO_FIELD_ITEM, std::nullopt);
    rebuildView(HERO_FIELD_EQUIP, HERO_FIELD_COMBAT_EQUIP);
    rebuildView(HERO_FIELD_CARD, HERO_FIELD_COMBAT_CARD);
    rebuildView(HERO_FIELD_BOOK, HERO_FIELD_COMBAT_EQUIP);
    m_sortStamp = ++m_rebuilds;
}

void Hero::rebuildView(eHeroItemFieldType field, std::optional<eHeroItemFieldType> inUseField) {
    View& view = m_views[field - HERO_FIELD_ITEM];
    const auto append = [&](eHeroItemFieldType source) {
        for (int position = 0; position < positionCount(source); ++position) {
            const ItemObject& entry = *getItem(source, position);
            if (belongsInView(field, entry))
                view[wrap(entry.getProperty()->getStar(), kStarGroups)].entries.push_back(entry);
        }
    };
    for (StarGroup& group : view) group.entries.clear();
    append(field);
    // Taken between the two appends, so that the first fromBag entries are those of the bag. With
    // 3 in the bag and 2 in use, fromBag is 3, and indices 3 and 4 are in use.
    for (StarGroup& group : view) group.fromBag = static_cast<int>(group.entries.size());
    if (inUseField) append(*inUseField);
}

uint32_t Hero::getInvSortStamp(eHeroItemFieldType field) const {
    return hasView(field) ? m_sortStamp : 0;
}

// Wraps the star just as rebuildView does, so a star beyond the groups still leads to the group
// that holds its entries.
const Hero::StarGroup* Hero::findStarGroup(eHeroItemFieldType field, int star) const {
    return hasView(field) ? &m_views[field - HERO_FIELD_ITEM][wrap(star, kStarGroups)] : nullptr;
}

int Hero::getItemSortedCount(eHeroItemFieldType field, int star, bool withInUse) const {
    const StarGroup* group = findStarGroup(field, star);
    if (!group) return 0;
    return withInUse ? static_cast<int>(group->entries.size()) : group->fromBag;
}

const ItemObject* Hero::getItemSorted(eHeroItemFieldType field, int star, int index) const {
    // The count is 0 for a field without views, so past this test the group is not null.
    if (!isBelow(index, getItemSortedCount(field, star, true))) return nullptr;
    return &findStarGroup(field, star)->entries[index];
}
