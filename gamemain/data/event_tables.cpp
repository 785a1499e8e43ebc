/*
 * Fills six lookup tables from CSV files, with one callback per row, and answers queries for the
 * shooting game's lines. Rows are appended to a list, placed under their id, or stored in a map by
 * id. Each loader passes on the result of `loadCsv`.
 */
#include "gamemain/data/event_tables.h"

#include "gamemain/data/award_cell.h"
#include "gamemain/data/csv.h"
#include "gamemain/data/item_ids.h"

namespace {

constexpr size_t kLineBytes = 63;
constexpr size_t kPicNameBytes = 15;

// Gives money, experience and souls an item id too, so that a screen can show every award as an
// item. Soul ids must run in the same order as the soul sub-types: the sub-type one above
// `AwardCell::kBlueSoul` gives `item::kBlueSoul + 1`.
int shownItemId(const AwardCell& award) {
    if (award.isItem()) return award.itemId;
    if (award.isMoney()) return item::kMoney;
    if (award.isExperience()) return item::kExperience;
    if (award.isSoul()) return item::kBlueSoul + award.subType - AwardCell::kBlueSoul;
    return item::kNone;
}

}  // namespace

bool BossAwardTable::loadFromFile() {
    return loadCsv({"config/etc/bossawardexplain.csv"}, [this](const CsvRow& row) {
        const AwardCell award = readAwards<1>(row, 3)[0];
        m_rows.append(
            {.description = row.string(2, kLineBytes), .itemId = shownItemId(award), .count = award.count});
    });
}

bool ActiveBarTable::loadFromFile() {
    return loadCsv({"config/etc/activebar.csv"}, [this](const CsvRow& row) {
        m_rows.append({.id = row.id(),
                       .normalPicName = row.string(7, kPicNameBytes),
                       .selectedPicName = row.string(6, kPicNameBytes)});
    });
}

bool ShootTable::loadFromFile() {
    return loadCsv({"config/etc/shoot.csv"}, [this](const CsvRow& row) {
        // A repeated id replaces the lines stored before.
        m_lines[row.id()] = {row.string(4, kLineBytes), row.string(5, kLineBytes), row.string(6, kLineBytes)};
    });
}

const std::string* ShootTable::getNpcAppointSayByCardId(int cardId, int line) const {
    logInfo("--------getNpcAppointSayByCardId(cardid = %d,field = %d)-----------", cardId, line);
    const auto found = m_lines.find(cardId);
    if (found == m_lines.end() || line < 1 || line > std::ssize(found->second)) return nullptr;
    return &found->second[static_cast<size_t>(line - 1)];
}

bool JiuguanBetTable::loadTable() {
    return loadCsv({"config/etc/jiuguan_bet.csv"}, [this](const CsvRow& row) {
        m_rows.place(row.id()) = {.id = row.id(), .odds = row.number(2), .betPlace = row.number(3)};
    });
}

bool TreasureTable::loadTable() {
    return loadCsv({"config/etc/treasure.csv"}, [this](const CsvRow& row) {
        m_rows.place(row.id()) = {
            .id = row.id(), .name = row.string(2), .picName = row.string(3), .description = row.string(4)};
    });
}

bool AchivementTable::loadFromFile() {
    const CsvFile file{.path = "config/etc/achivement.csv", .failedLine = kMissionTableFailed};
    return loadCsv(file, [this](const CsvRow& row) {
        // One cell holds both numbers: "[2,50]" gives kind 2 and amount 50.
        const auto condition = row.scan(3, "[%d,%d]");
        m_rows.place(row.id()) = {.id = row.id(),
                                  .name = row.string(2),
                                  .conditionKind = condition[0],
                                  .conditionAmount = condition[1],
                                  .reward = row.number(4),
                                  .description = row.string(5)};
    });
}
