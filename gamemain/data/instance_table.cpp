/*
 * Loads instances, enemy awards and chest awards from three CSV files and answers lookups on them.
 * Instances are placed by id, while awards are appended one by one and found by id. Enemy and
 * chest rows fill the same award type, fixed gains before chance drops; as it has room for two
 * drops, that order decides which ones are kept.
 */
#include "gamemain/data/instance_table.h"

#include <span>

#include "gamemain/data/award_cell.h"
#include "gamemain/data/csv.h"

namespace {

using Drop = CarbonAward::AwardItem;

constexpr int kCertain = 100;

/// Only the first two drops are kept.
void addDrop(CarbonAward& award, const Drop& drop) {
    for (Drop& place : award.mDropItem) {
        if (place.kind != Drop::kNone) continue;
        place = drop;
        return;
    }
}

void addFixed(CarbonAward& award, std::span<const AwardCell> cells) {
    for (const AwardCell& cell : cells) {
        // A later money cell replaces an earlier one; the amounts are not added up.
        if (cell.isMoney()) award.money = cell.count;
        if (cell.isExperience()) award.exp = cell.count;
        if (cell.isItem()) addDrop(award, {Drop::kFixed, cell.itemId, cell.count, kCertain});
    }
}

CarbonAward readEnemy(const CsvRow& row) {
    CarbonAward award{.id = row.id(), .iconItemId = row.number(11)};
    addFixed(award, readAwards<3>(row, 8));

    const auto random = row.list<10>(9);
    // Five numbers describe one drop: kind, one that is not read, item id, count and chance.
    for (size_t at = 0; at < random.size(); at += 5) {
        const AwardCell cell{.kind = random[at], .itemId = random[at + 2], .count = random[at + 3]};
        if (cell.isItem() && cell.itemId > 0 && cell.count > 0)
            addDrop(award, {Drop::kRandom, cell.itemId, cell.count, random[at + 4]});
    }
    const auto extra = row.list<4>(10);
    for (size_t at = 0; at < extra.size(); at += 2)
        if (extra[at] > 0) addDrop(award, {Drop::kExtra, extra[at], 1, extra[at + 1]});
    return award;
}

CarbonAward readChest(const CsvRow& row) {
    CarbonAward award{.id = row.id()};
    addFixed(award, readAwards<2>(row, 3));
    const auto [itemId, chance] = row.list<2>(4);
    addDrop(award, {Drop::kExtra, itemId, 1, chance});
    return award;
}

}  // namespace

bool InstanceTable::loadTable() {
    const bool instances = loadCsv({"config/etc/carbon.csv"}, [this](const CsvRow& row) {
        m_instances.place(row.id()) = {.id = row.id(),
                                       .name = row.string(2),
                                       .chapter = row.number(5),
                                       .description = row.string(6),
                                       .bossItemId = row.number(7)};
    });
    const bool enemies = loadCsv({"config/etc/enemyaward.csv"},
                                 [this](const CsvRow& row) { m_enemies.append(readEnemy(row)); });
    const bool chests =
        loadCsv({"config/etc/boxaward.csv"}, [this](const CsvRow& row) { m_chests.append(readChest(row)); });
    // The results are stored first, because && between the calls themselves would skip the
    // remaining files after a failure.
    return instances && enemies && chests;
}

int InstanceTable::findOpenInstByChapNo(int chapter) const {
    // 0 is the default chapter of a row, so searching for it could return an instance that no
    // chapter opens.
    if (chapter == 0) return 0;
    for (const auto& [id, row] : m_instances.loaded())
        if (row.chapter == chapter) return id;
    return 0;
}
