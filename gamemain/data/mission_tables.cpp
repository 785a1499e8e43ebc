/*
 * Loads the missions of each difficulty, the maps, the dialogs and the NPCs from CSV files and
 * answers lookups in them. A mission row is first read into a complete record, extra award
 * included, and then appended to the list of its difficulty; the other tables place their rows by
 * id. A difficulty out of range gives null, 0 or an empty path. The icon of a gate also draws on
 * the instance and item tables, so those need to be loaded before it is asked for.
 */
#include "gamemain/data/mission_tables.h"

#include "gamemain/data/award_cell.h"
#include "gamemain/data/csv.h"
#include "gamemain/data/format.h"
#include "gamemain/data/instance_table.h"
#include "gamemain/data/item_table.h"
#include "gamemain/shared/awards.h"
#include "netpackets/messages/records.h"

namespace {

constexpr int kFirstGateColumn = 9;
constexpr int kFirstScenarioAwardColumn = 35;
constexpr int kChestGate = 1;
/// A gate of this kind holds its real kind and its award row in its last two numbers.
constexpr int kNestedGate = 4;

/// Shows souls and the like under the item id that stands for them.
void takeAsPseudoItem(const AwardCell& cell, MissionProperty& mission) {
    // The cell is repacked as a server award because `parseQKCAward` takes that form and finds the
    // item id to show.
    qk::CAward award;
    award.m_Type = static_cast<uint16_t>(cell.kind);
    award.m_SubType = static_cast<uint16_t>(cell.subType);
    award.m_ItemID = static_cast<uint32_t>(cell.itemId);
    award.m_ItemCount = cell.count;
    const qkCAwardDataMap shown = MiscUtils::parseQKCAward(award, true);
    // No id stands for this award, so whatever an earlier award of the cell set is kept.
    if (shown.itemId == item::kNone) return;
    mission.awardItemId = shown.itemId;
    mission.awardItemCount = shown.itemCount;
}

/// The first item, money or experience ends the cell.
void readExtraAward(const CsvRow& row, MissionProperty& mission) {
    // Souls followed by 500 money and an item set the pseudo item and `awardMoney` to 500; the
    // item is not reached. Souls followed by an item leave only the item, which overwrites the
    // pseudo item.
    for (const AwardCell& award : readAwards<4>(row, 21)) {
        if (award.isItem()) {
            mission.awardItemId = award.itemId;
            mission.awardItemCount = award.count;
            return;
        }
        if (award.isMoney() || award.isExperience()) {
            (award.isMoney() ? mission.awardMoney : mission.awardExp) = award.count;
            return;
        }
        // Does not end the loop, so a later award can still add to this one or replace it.
        takeAsPseudoItem(award, mission);
    }
}

MissionProperty readMission(const CsvRow& row) {
    // C++ wants these initializers in the order the fields are declared, which is why the column
    // numbers jump.
    MissionProperty mission{.id = row.id(),
                            .name = row.string(2),
                            .description = row.string(3),
                            .iconName = row.string(24),
                            .energyCost = row.number(4),
                            .backgroundId = row.number(7),
                            .dialogId = row.number(8),
                            .scenarioExp = row.number(5),
                            .scenarioMoney = row.number(6),
                            .chapterExp = row.number(22),
                            .chapterMoney = row.number(23)};
    readExtraAward(row, mission);
    // Each scenario has one gate column and one award column: index 2 reads columns 11 and 37.
    for (int i = 0; i < MissionProperty::kScenarios; ++i) {
        mission.gates[i] = row.list<4>(kFirstGateColumn + i);
        mission.scenarioAwards[i] = row.number(kFirstScenarioAwardColumn + i);
    }
    return mission;
}

}  // namespace

// Splits the mission's energy into whole parts and lets the last scenarios pay what is left over.
// With 5 scenarios and a cost of 12, the remainder is 2, so scenarios 1 to 3 cost 2 and scenarios
// 4 and 5 cost 3, 12 in all. Scenarios count from 1.
int MissionProperty::scenarioEnergy(int scenario) const {
    const int remainder = energyCost % kScenarios;
    return energyCost / kScenarios + (remainder != 0 && scenario > kScenarios - remainder ? 1 : 0);
}

bool MissionTable::loadTable() {
    bool loadedAll = true;
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        const std::string path = formatText("config/etc/mission%d.csv", difficulty);
        const CsvFile file{.path = path,
                           .loadedLine = ".. load mission table ok.  total(%d) ...",
                           .failedLine = kMissionTableFailed};
        // `&=` still runs the load after an earlier failure, so one missing file costs only its
        // own difficulty, though the result is then false.
        loadedAll &=
            loadCsv(file, [&](const CsvRow& row) { m_chapters[difficulty].append(readMission(row)); });
    }
    return loadedAll;
}

// The one place where the difficulty is checked; the getters below index nothing before they have
// passed it.
const ListedRows<MissionProperty>* MissionTable::findList(int difficulty) const {
    return difficulty >= 0 && difficulty < kDifficulties ? &m_chapters[difficulty] : nullptr;
}

int MissionTable::getMissionCount(int difficulty) const {
    const auto* list = findList(difficulty);
    return list ? list->size() : 0;
}

const MissionProperty* MissionTable::getMissionbyIndex(int difficulty, int index) const {
    const auto* list = findList(difficulty);
    return list ? list->at(index) : nullptr;
}

const MissionProperty* MissionTable::getMission(int difficulty, int id) const {
    const auto* list = findList(difficulty);
    return list ? list->findById(id) : nullptr;
}

std::string MissionTable::getGateIconPath(int difficulty, int id, int gate) const {
    const MissionProperty* mission = getMission(difficulty, id);
    // Gates count from 1, while the array starts at 0.
    if (!mission || gate < 1 || gate > MissionProperty::kScenarios) return {};
    // The numbers 2, 15, 0, 0 lead to enemy award 15, and so do 4, 0, 2, 15, where kind 4 points
    // to the last two. With 4, 0, 1, 0 the nested kind is a chest, which has a fixed picture and
    // needs no award row.
    const auto [kind, awardId, nestedKind, nestedAwardId] = mission->gates[gate - 1];
    const bool nested = kind == kNestedGate;
    if ((nested ? nestedKind : kind) == kChestGate) return "image/icon/item/zbkjinxiang.png";
    const CarbonAward* enemy = InstanceTable::instance().getEnemyAwardItem(nested ? nestedAwardId : awardId);
    return enemy ? itemTable().getItemIconFilePath(enemy->iconItemId) : "";
}

bool MapTable::loadFromFile() {
    const CsvFile file{.path = "config/etc/maptable.csv", .failedLine = kMissionTableFailed};
    return loadCsv(file, [this](const CsvRow& row) {
        // A cell of "120,45" gives x 120 and y 45.
        const auto position = row.scan(6, "%d,%d");
        m_rows.place(row.id()) = {.id = row.id(),
                                  .inUse = row.number(3) != 0,
                                  .name = row.string(2),
                                  .iconName = row.string(4),
                                  .picName = row.string(5),
                                  .x = position[0],
                                  .y = position[1]};
    });
}

// Rows not in use are loaded all the same; they are held back here and look like missing ones.
const Map_Property* MapTable::getMap(int id) const {
    const Map_Property* map = m_rows.findLoaded(id);
    return map && map->inUse ? map : nullptr;
}

bool DialogTable::loadTable() {
    // Only the path is given, so the other members of `CsvFile` keep their defaults.
    return loadCsv({"config/etc/dialog.csv"}, [this](const CsvRow& row) {
        // `nextId` is stored without being looked up, so a line may name one that comes later in
        // the file.
        m_rows.place(row.id()) = {.id = row.id(),
                                  .speaker = row.string(2),
                                  .npcId = row.number(3),
                                  .position = row.number(4),
                                  .nextId = row.number(5),
                                  .text = row.string(6)};
    });
}

bool NpcTable::loadTable() {
    return loadCsv({"config/etc/npc.csv"}, [this](const CsvRow& row) {
        // The whole record is assigned, so a repeated id keeps nothing of the earlier row.
        m_rows.place(row.id()) = {.id = row.id(), .name = row.string(2), .animationName = row.string(3)};
    });
}
