#pragma once

#include <map>
#include <string>
#include <vector>

#include "gamemain/data/item_ids.h"
#include "gamemain/data/item_property.h"
#include "gamemain/data/table_rows.h"
#include "gamemain/shared/singleton.h"

/// Leads from a book fragment to its book. `ItemTable` owns it.
class BookComposeIndexTable : public Singleton<BookComposeIndexTable> {
public:
    void generate(const IndexedRows<EquipProperty>& equipment);
    /// The item id of the book that lists the fragment; 0 when none does.
    int findFragmentIndex(int fragmentId) const;

private:
    std::map<int, int> m_bookOfFragment;
};

/// The award kind and sub-type under which the server knows an item id.
struct ServerItemType {
    int type = 0;
    int subType = 0;

    bool operator==(const ServerItemType&) const = default;
};

/// The definitions of everything a player can own. They stay where they are for as long as the table lives.
class ItemTable : public Singleton<ItemTable> {
public:
    /// Loads the four item files; one that is missing leaves its ids to the placeholder. Always true.
    bool loadItemAll();

    static eItemType getItemType(int id);

    /// Null only for id 0: any other id without a row gives the placeholder, "ErrorItem".
    const ItemProperty* getItemProperty(int id) const;
    /// Whether the id has a row of its own.
    bool hasItem(int id) const { return id != item::kNone && getItemProperty(id) != &m_placeholder; }
    /// The definition read as one kind; null for id 0 and for an item of another kind.
    const RoleCardProperty* findCard(int id) const;
    const EquipProperty* findEquip(int id) const;
    const EtcProperty* findEtc(int id) const;

    /// Empty for id 0.
    std::string getItemName(int id) const;
    /// 0 for id 0.
    int getItemStar(int id) const;
    /// Empty for id 0.
    std::string getItemIconFilePath(int id) const;
    ServerItemType getServItemType(int id) const;

    /// The ids of one kind and star that a role of that level and VIP level may have, in row order.
    std::vector<int> selectItemList(eItemType kind, int level, int star, int vip) const;

    /// Empty rows (item id 0) included.
    int getRoleCardListSize() const { return static_cast<int>(m_cards.size()); }
    const RoleCardProperty* getCardPropertyByIndex(int index) const { return m_cards.at(index); }
    /// How many card rows have a quality value above `RoleCardProperty::kQualityListLimit`.
    int getQualityCount() const { return m_qualityCount; }

private:
    static constexpr int kInitialRows = 500;

    bool loadRoleCardTable();
    bool loadEquipTable();
    bool loadEtcTable();
    bool loadTreasureItemTable();

    IndexedRows<RoleCardProperty> m_cards{kInitialRows};
    IndexedRows<EquipProperty> m_equipment{kInitialRows};
    IndexedRows<EtcProperty> m_others{kInitialRows};
    InvalidProperty m_placeholder;
    int m_qualityCount = 0;
    BookComposeIndexTable m_bookIndex;
};

inline ItemTable& itemTable() {
    return ItemTable::instance();
}
