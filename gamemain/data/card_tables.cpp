/*
 * Turns the skill, quality and internal-force files into rows that the card code looks up. Each
 * load hands `loadCsv` a function that maps numbered columns to fields, and the lookups then only
 * read. Two tables read the internal-force file through the same `readInternalForce`, so a change
 * of its columns reaches both.
 */
#include "gamemain/data/card_tables.h"

#include "gamemain/data/csv.h"

namespace {

constexpr std::string_view kInternalForceFile = "config/etc/neili.csv";
constexpr int kQualityStars = 6;

// Quality 3 with star 2 gives 32. Keys stay distinct only while the star is a single digit.
int64_t qualityKey(int star, int quality) {
    return int64_t{quality} * 10 + star;
}

LieliXiuLian_Property readInternalForce(const CsvRow& row) {
    return {.id = row.id(),
            .life = row.number(2),
            .attack = row.number(3),
            .defence = row.number(4),
            .moneyCost = row.number(5),
            .needCardLevel = row.number(6)};
}

}  // namespace

bool CardSkillTable::loadFromFile() {
    return loadCsv({"config/etc/skill.csv"}, [this](const CsvRow& row) {
        const auto cell = row.list<6>(6);
        // The list cell holds type, value kind and value for each bonus, in an order unlike the
        // struct's: [1,1,20,2,0,300] gives 20 percent of type 1 and a plain 300 of type 2.
        m_rows.place(row.id()) = {.id = row.id(),
                                  .name = row.string(3),
                                  .unlockKind = row.number(4),
                                  .unlockValue = row.number(5),
                                  .bonuses = {{{.type = cell[0], .value = cell[2], .valueKind = cell[1]},
                                               {.type = cell[3], .value = cell[5], .valueKind = cell[4]}}},
                                  .description = row.string(7)};
    });
}

bool QualityTable::loadFromFile() {
    return loadCsv({"config/etc/qualitylevel.csv"}, [this](const CsvRow& row) {
        // Stars 1 to 6 stand in columns 2 to 7. An empty cell is stored as well, so only a row or
        // star that is absent yields -1 later.
        for (int star = 1; star <= kQualityStars; ++star)
            m_soulsNeeded[qualityKey(star, row.id())] = row.number(star + 1);
        m_bonuses.append(row.number(11));
    });
}

int QualityTable::getQualityByStarAndQuality(int star, int quality) const {
    const auto found = m_soulsNeeded.find(qualityKey(star, quality));
    return found == m_soulsNeeded.end() ? -1 : found->second;
}

int QualityTable::getAddPropByQuality(int quality) const {
    const int* bonus = quality > 0 ? m_bonuses.at(quality - 1) : nullptr;
    return bonus ? *bonus : 0;
}

bool NeiliTable::loadTable() {
    return loadCsv({kInternalForceFile},
                   [this](const CsvRow& row) { m_rows.append(readInternalForce(row)); });
}

bool LieliXiuLianTable::loadFromFile() {
    return loadCsv({.path = kInternalForceFile, .failedLine = kMissionTableFailed},
                   [this](const CsvRow& row) { m_rows.append(readInternalForce(row)); });
}

const LieliXiuLian_Property* LieliXiuLianTable::getCurrLieLiXiuLian(int id) const {
    // The untrained row has id 0, which no loaded row can have, because `loadCsv` takes positive
    // ids only here.
    return id == m_untrained.id ? &m_untrained : m_rows.findById(id);
}

const LieliXiuLian_Property* LieliXiuLianTable::getNextLieLiXiuLian(int id) const {
    // Ids jump between stages, so adding 1 would not find the next level: after the last step of
    // stage 1 comes 201. This relies on the file being sorted by id; the last level gives null.
    for (const LieliXiuLian_Property& row : m_rows)
        if (row.id > id) return &row;
    return nullptr;
}
