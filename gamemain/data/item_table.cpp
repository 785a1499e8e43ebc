/*
 * Loads four item files into three row tables, for cards, equipment and all other items, and
 * answers questions about an item id. The range an id falls in picks the table, and its distance
 * from the start of the range is the row index. The finders and the name, star and icon getters go
 * through `getItemProperty`, which puts a shared placeholder in for an id without a row. The index
 * from fragments to books is derived from the equipment, so it is built after the loading.
 */
#include "gamemain/data/item_table.h"

#include "gamemain/data/award_cell.h"
#include "gamemain/data/csv.h"
#include "gamemain/data/format.h"

namespace {

/// The item ids that a file is meant to hold.
struct IdRange {
    int first;
    // The first id past the range; the next range starts there, so no id belongs to two.
    int end;
};
constexpr IdRange kCardIds{0, item::kFirstEquip};
constexpr IdRange kEquipIds{item::kFirstEquip, item::kFirstEtc};
constexpr IdRange kEtcIds{item::kFirstEtc, item::kEnd};

/// The row to fill for an id, or null. An id above the range wraps into it, but only into a place that no
/// id of the range holds: the real row skips a stray that comes after it and replaces one that came before.
template <class Row>
Row* placeItem(IndexedRows<Row>& rows, IdRange range, int id) {
    // Without this, the remainder below would be negative for such an id.
    if (id < range.first) return nullptr;
    // If the range were 1000 to 2000, id 1005 and the stray 2005 would both get index 5.
    const int index = (id - range.first) % (range.end - range.first);
    const Row* taken = rows.findLoaded(index);
    const bool isStray = id >= range.end;
    // This holds between strays too: the first to reach a free place keeps it until a row of the
    // range comes.
    if (taken && isStray) {
        logWarn(".. item %d is out of its file's range and would replace item %d: skipped", id,
                taken->itemId);
        return nullptr;
    }
    Row& row = rows.place(index);
    // The message reads the stray's id through `taken`, so it has to come before the row is
    // emptied.
    if (taken && taken->itemId >= range.end && !isStray) {
        logWarn(".. item %d replaces item %d, which is out of its file's range", id, taken->itemId);
        // The equipment reader appends its base attributes, so those of the stray would otherwise
        // stay in the list.
        row = Row{};
    }
    return &row;
}

// Gives each row's own item id, not its index, so a stray is listed under the id from its file.
template <class Row, class Matches>
std::vector<int> selectIds(const IndexedRows<Row>& rows, int star, Matches matches) {
    std::vector<int> ids;
    for (const auto& [index, row] : rows.loaded())
        if (row.star == star && matches(row)) ids.push_back(row.itemId);
    return ids;
}

}  // namespace

// Starts afresh on each call. When two books list the same fragment, the one met later wins.
void BookComposeIndexTable::generate(const IndexedRows<EquipProperty>& equipment) {
    m_bookOfFragment.clear();
    for (const auto& [index, row] : equipment.loaded()) {
        if (!row.isBook()) continue;
        for (const int fragmentId : row.fragmentIds) m_bookOfFragment[fragmentId] = row.itemId;
    }
}

int BookComposeIndexTable::findFragmentIndex(int fragmentId) const {
    const auto found = m_bookOfFragment.find(fragmentId);
    return found == m_bookOfFragment.end() ? item::kNone : found->second;
}

// The results of the single loads are dropped, so a missing file does not stop the others. The
// order matters twice: treasure items come after the etcitem rows they may replace, and the book
// index needs the finished equipment.
bool ItemTable::loadItemAll() {
    loadRoleCardTable();
    loadEquipTable();
    loadEtcTable();
    loadTreasureItemTable();
    m_bookIndex.generate(m_equipment);
    return true;
}

bool ItemTable::loadRoleCardTable() {
    const CsvFile file{.path = "config/item/rolecard.csv",
                       .loadedLine = ".. load item role card table ok.  item total(%d) ...",
                       .failedLine = ".. can not load item role card table  ..."};
    return loadCsv(file, [this](const CsvRow& row) {
        RoleCardProperty* card = placeItem(m_cards, kCardIds, row.id());
        // Null means a negative id or a stray whose place is taken; the row is then left out and
        // not counted.
        if (!card) return;
        card->initFromCSVRowText(row);
        if (card->qualityValue > RoleCardProperty::kQualityListLimit) ++m_qualityCount;
    });
}

bool ItemTable::loadEquipTable() {
    const CsvFile file{.path = "config/item/equip.csv",
                       .loadedLine = ".. load item equip table ok.  item total(%d) ...",
                       .failedLine = ".. can not load item equip table  ..."};
    return loadCsv(file, [this](const CsvRow& row) {
        if (EquipProperty* equip = placeItem(m_equipment, kEquipIds, row.id()))
            equip->initFromCSVRowText(row);
    });
}

bool ItemTable::loadEtcTable() {
    const CsvFile file{.path = "config/item/etcitem.csv",
                       .loadedLine = ".. load item etcitem table ok.  item total(%d) ...",
                       .failedLine = ".. can not load item gem table  ..."};
    return loadCsv(file, [this](const CsvRow& row) {
        if (EtcProperty* other = placeItem(m_others, kEtcIds, row.id())) other->initFromCSVRowText(row);
    });
}

// Shares the table and id range of the etcitem file. For an id of the range that is in both files,
// the row read here replaces the other one completely.
bool ItemTable::loadTreasureItemTable() {
    const CsvFile file{.path = "config/item/treasureitem.csv",
                       .loadedLine = ".. load item treasureitem table ok.  item total(%d) ...",
                       .failedLine = ".. can not load item treasureitem table  ..."};
    return loadCsv(file, [this](const CsvRow& row) {
        if (EtcProperty* other = placeItem(m_others, kEtcIds, row.id()))
            other->initFromCSVRowText_treasureitem(row);
    });
}

// Judges the number alone, not whether a row exists. Id 0 counts as a card here, so callers that
// treat it as no item must test for it first.
eItemType ItemTable::getItemType(int id) {
    // The kind goes by the id's thousands, which makes cards of the ids just below zero too.
    if (id <= -item::kFirstEquip || id >= item::kEnd) return ITEM_TYPE_INVALID;
    if (id < item::kFirstEquip) return ITEM_TYPE_ROLE_CARD;
    return id < item::kFirstEtc ? ITEM_TYPE_EQUIP : ITEM_TYPE_ETC;
}

// Id 0 has to leave before the switch, which would take it for a card. A stray is found under the
// id whose place it fills, so the `itemId` of the result can differ from the id asked for, as it
// does for the placeholder.
const ItemProperty* ItemTable::getItemProperty(int id) const {
    if (id == item::kNone) return nullptr;
    const ItemProperty* row = nullptr;
    switch (getItemType(id)) {
    case ITEM_TYPE_ROLE_CARD: row = m_cards.findLoaded(id); break;
    case ITEM_TYPE_EQUIP: row = m_equipment.findLoaded(id - item::kFirstEquip); break;
    case ITEM_TYPE_ETC: row = m_others.findLoaded(id - item::kFirstEtc); break;
    case ITEM_TYPE_INVALID: break;
    }
    return row ? row : &m_placeholder;
}

// The placeholder casts to every kind, so even an equipment id without a row gives a card here.
// Use `hasItem` to tell a real row. The same goes for the two finders below.
const RoleCardProperty* ItemTable::findCard(int id) const {
    const ItemProperty* property = getItemProperty(id);
    return property ? property->castRoleCard() : nullptr;
}

const EquipProperty* ItemTable::findEquip(int id) const {
    const ItemProperty* property = getItemProperty(id);
    return property ? property->castEquip() : nullptr;
}

const EtcProperty* ItemTable::findEtc(int id) const {
    const ItemProperty* property = getItemProperty(id);
    return property ? property->castEtc() : nullptr;
}

std::string ItemTable::getItemName(int id) const {
    const ItemProperty* property = getItemProperty(id);
    return property ? property->name : "";
}

int ItemTable::getItemStar(int id) const {
    const ItemProperty* property = getItemProperty(id);
    return property ? property->star : 0;
}

std::string ItemTable::getItemIconFilePath(int id) const {
    const ItemProperty* property = getItemProperty(id);
    if (!property) return {};
    // The folder goes by the id, not by the row. A card id without a row therefore gives
    // "image/icon/card/null.png", from the placeholder's picture name.
    const bool isCard = getItemType(id) == ITEM_TYPE_ROLE_CARD;
    return formatText(isCard ? "image/icon/card/%s.png" : "image/icon/item/%s.png", property->picName);
}

ServerItemType ItemTable::getServItemType(int id) const {
    constexpr int kCardSubType = 1;
    switch (getItemType(id)) {
    // The result needs no null check: an id of this range is not 0, and both an equipment row and
    // the placeholder pass the cast. The next case relies on the same.
    case ITEM_TYPE_EQUIP: return {qk::CAward::kEquipment, findEquip(id)->subType};
    case ITEM_TYPE_ETC: return {qk::CAward::kOtherItem, findEtc(id)->serverSubType};
    // Id 0 and ids outside all ranges are reported as cards too.
    default: return {qk::CAward::kCard, kCardSubType};
    }
}

// The level limits cards only, and the VIP level cards and equipment; other items are chosen by
// star alone. Limits include the value itself, so a card that needs level 30 is listed at level
// 30.
std::vector<int> ItemTable::selectItemList(eItemType kind, int level, int star, int vip) const {
    switch (kind) {
    case ITEM_TYPE_ROLE_CARD:
        return selectIds(m_cards, star, [=](const RoleCardProperty& card) {
            return card.needLevel <= level && card.needVip <= vip;
        });
    case ITEM_TYPE_EQUIP:
        return selectIds(m_equipment, star, [=](const EquipProperty& equip) { return equip.needVip <= vip; });
    case ITEM_TYPE_ETC: return selectIds(m_others, star, [](const EtcProperty&) { return true; });
    default: return {};
    }
}
