#pragma once

#include <array>
#include <string>

#include "gamemain/data/table_rows.h"
#include "gamemain/shared/singleton.h"

/// An instance: a side dungeon of ten units.
struct Carbon {
    int id = 0;  ///< 0 in an empty row
    std::string name;
    int chapter = 0;  ///< the story chapter that opens it
    std::string description;
    int bossItemId = 0;
};

/// What an enemy or a chest gives.
struct CarbonAward {
    /// An item that it may drop.
    struct AwardItem {
        enum Kind { kNone = 0, kFixed = 1, kRandom = 2, kExtra = 3 };

        Kind kind = kNone;
        int itemId = 0;
        int count = 0;
        int chance = 0;  ///< in percent

        bool operator==(const AwardItem&) const = default;
    };

    int id = 0;
    int exp = 0;
    int money = 0;
    int iconItemId = 0;  ///< enemies only: the item whose icon stands for the enemy
    std::array<AwardItem, 2> mDropItem{};
};

class InstanceTable : public Singleton<InstanceTable> {
public:
    /// False when any of the three files is missing; the others load all the same.
    bool loadTable();

    /// May be an empty row, which callers treat as none.
    const Carbon* getCardData(int id) const { return m_instances.at(id); }
    const CarbonAward* getEnemyAwardItem(int id) const { return m_enemies.findById(id); }
    const CarbonAward* getBoxAwardItem(int id) const { return m_chests.findById(id); }
    /// The id of the first instance that the chapter opens; 0 when it opens none.
    int findOpenInstByChapNo(int chapter) const;

private:
    IndexedRows<Carbon> m_instances{50};
    ListedRows<CarbonAward> m_enemies;
    ListedRows<CarbonAward> m_chests;
};
