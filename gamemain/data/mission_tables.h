#pragma once

#include <array>
#include <string>
#include <string_view>

#include "gamemain/data/table_rows.h"
#include "gamemain/shared/singleton.h"

/// One chapter of the story at one difficulty.
struct MissionProperty {
    static constexpr int kScenarios = 10;
    /// One of the ten gates as its cell has it; `MissionTable::getGateIconPath` says what the numbers mean.
    using Gate = std::array<int, 4>;

    /// A tenth of `energyCost`; the chapter's last scenarios pay the remainder.
    int scenarioEnergy(int scenario) const;

    int id = 0;  ///< the chapter number
    std::string name;
    std::string description;
    std::string iconName;  ///< under "image/icon/card/"; may be empty
    int energyCost = 0;    ///< of the whole chapter
    int backgroundId = 0;
    int dialogId = 0;  ///< the first line of the opening dialogue
    // The two numbers shown with every scenario.
    int scenarioExp = 0;
    int scenarioMoney = 0;
    // The two numbers of the mission box.
    int chapterExp = 0;
    int chapterMoney = 0;
    // The extra award: an item, else experience, else money.
    int awardItemId = 0;
    int awardItemCount = 0;
    int awardExp = 0;
    int awardMoney = 0;
    std::array<Gate, kScenarios> gates{};
    /// What each scenario promises: an item id, 0 for nothing, or 1000000 or 1000001 for a fixed text.
    std::array<int, kScenarios> scenarioAwards{};
};

/// The chapters of the five difficulties, 0 to 4.
class MissionTable : public Singleton<MissionTable> {
public:
    static constexpr int kDifficulties = 5;

    /// False when any of the five files is missing; the others load all the same.
    bool loadTable();

    int getMissionCount(int difficulty) const;
    const MissionProperty* getMissionbyIndex(int difficulty, int index) const;
    const MissionProperty* getMission(int difficulty, int id) const;
    /// The icon of the chest or enemy at gate 1 to 10; empty when there is none.
    std::string getGateIconPath(int difficulty, int id, int gate) const;

private:
    const ListedRows<MissionProperty>* findList(int difficulty) const;

    std::array<ListedRows<MissionProperty>, kDifficulties> m_chapters;
};

/// The place of an instance on the world map; the two share their id.
struct Map_Property {
    int id = 0;
    bool inUse = false;
    std::string name;
    std::string iconName;  ///< under "combatmap/", like `picName`
    std::string picName;
    int x = 0;
    int y = 0;
};

class MapTable : public Singleton<MapTable> {
public:
    bool loadFromFile();
    /// Null also for a map that is not in use.
    const Map_Property* getMap(int id) const;
    int getMaxId() const { return m_rows.largestId(); }

private:
    IndexedRows<Map_Property> m_rows{300};
};

/// One line of a dialogue.
struct DialogUnit {
    /// The speaker name that stands for the player's role name.
    static constexpr std::string_view kPlayerName = "<nicheng>";

    int id = 0;  ///< 0 in an empty row
    std::string speaker;
    int npcId = 0;     ///< 0 is the player's own figure; below 0 is nobody
    int position = 0;  ///< 1 to 6 on the stage
    int nextId = 0;    ///< 0 after the last line
    std::string text;
};

class DialogTable : public Singleton<DialogTable> {
public:
    bool loadTable();
    /// May be an empty row, which callers treat as none.
    const DialogUnit* getDialog(int id) const { return m_rows.at(id); }

private:
    IndexedRows<DialogUnit> m_rows{512};
};

/// A figure of the story.
struct NpcData {
    int id = 0;  ///< 0 in an empty row
    std::string name;
    std::string animationName;  ///< fills "npc_%s.ani.xml"
};

class NpcTable : public Singleton<NpcTable> {
public:
    bool loadTable();
    /// May be an empty row, which callers treat as none.
    const NpcData* get(int id) const { return m_rows.at(id); }

private:
    IndexedRows<NpcData> m_rows{128};
};
