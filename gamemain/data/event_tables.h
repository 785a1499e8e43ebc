#pragma once

#include <array>
#include <map>
#include <string>

#include "gamemain/data/table_rows.h"
#include "gamemain/shared/singleton.h"

/// One line of the list that explains the world boss's awards.
struct sBossAward {
    std::string description;
    int itemId = 0;
    int count = 0;
};

class BossAwardTable : public Singleton<BossAwardTable> {
public:
    bool loadFromFile();
    int getBossAwardSize() const { return m_rows.size(); }
    const sBossAward* getBossAwardByIndex(int index) const { return m_rows.at(index); }

private:
    ListedRows<sBossAward> m_rows;
};

/// The icon of an activity; the pictures lie under "activebar/".
struct sActiveBar {
    int id = 0;
    std::string normalPicName;
    std::string selectedPicName;
};

class ActiveBarTable : public Singleton<ActiveBarTable> {
public:
    bool loadFromFile();
    /// The row of an activity id; it has nothing to do with the boss.
    const sActiveBar* getBossAwardById(int activityId) const { return m_rows.findById(activityId); }

private:
    ListedRows<sActiveBar> m_rows;
};

/// The three lines of a target in the shooting game; the first is its cry when it is hit.
using NpcSayUnit = std::array<std::string, 3>;

class ShootTable : public Singleton<ShootTable> {
public:
    bool loadFromFile();
    /// Line 1 to 3 of a card; null when there is no such line.
    const std::string* getNpcAppointSayByCardId(int cardId, int line) const;

private:
    std::map<int, NpcSayUnit> m_lines;
};

/// A place on the ring of the tavern's game.
struct JiuguanBetData {
    int id = 0;  ///< 1 to 24
    int odds = 0;
    int betPlace = 0;  ///< the bet that wins here, from 1
};

class JiuguanBetTable : public Singleton<JiuguanBetTable> {
public:
    bool loadTable();
    const JiuguanBetData* get(int id) const { return m_rows.findLoaded(id); }

private:
    IndexedRows<JiuguanBetData> m_rows{32};
};

struct TreasureData {
    int id = 0;
    std::string name;
    std::string picName;
    std::string description;
};

/// Loaded with the others, though nothing asks for it.
class TreasureTable : public Singleton<TreasureTable> {
public:
    bool loadTable();

private:
    IndexedRows<TreasureData> m_rows{128};
};

/// An achievement, whose name is also the title that it grants.
struct Achivement_Property {
    int id = 0;  ///< 0 in an empty row
    std::string name;
    int conditionKind = 0;  ///< 1 to 5 are named by localized texts 100 to 104
    int conditionAmount = 0;
    int reward = 0;
    std::string description;
};

class AchivementTable : public Singleton<AchivementTable> {
public:
    bool loadFromFile();
    /// May be an empty row, which callers treat as none.
    const Achivement_Property* getAchiveId(int id) const { return m_rows.at(id); }

private:
    IndexedRows<Achivement_Property> m_rows{300};
};
