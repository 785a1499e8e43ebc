/*
 * Loads two CSV tables and answers lookups that always give a value: a combat type with a number
 * gives a background id, and a file name gives a picture's untrimmed size and its offset. Each
 * loader passes `loadCsv` a row filter and a lambda that stores one row in a map, so a key that
 * comes again replaces the earlier entry.
 */
#include "gamemain/data/picture_tables.h"

#include "gamemain/data/csv.h"

namespace {

constexpr int kCombatTypes = 32;
constexpr int kDefaultBackground = 1;

/// Type 0 is a row too, so the header is told apart by its first character.
bool namesCombatType(const CsvRow& row) {
    const std::string_view cell = row.text(1);
    // An id outside 0 to 31 is dropped even when its cell starts with a digit.
    return !cell.empty() && cell[0] >= '0' && cell[0] <= '9' && row.id() >= 0 && row.id() < kCombatTypes;
}

bool namesFile(const CsvRow& row) {
    return !row.text(1).empty();
}

}  // namespace

bool CombatBackgroundTable::loadTable() {
    const CsvFile file{.path = "config/etc/combatbg.csv", .takesRow = namesCombatType};
    return loadCsv(file, [this](const CsvRow& row) {
        const auto [from, to, backgroundId] = row.scan(3, "[%d,%d,%d]");
        m_byCombatType[row.id()] = {from, to, backgroundId};
    });
}

int CombatBackgroundTable::getCombatBackgroundID(int combatType, int value) const {
    const auto found = m_byCombatType.find(combatType);
    if (found == m_byCombatType.end()) return kDefaultBackground;
    const CombatTypeBGAssign& range = found->second;
    // Both ends belong to the range: with 10 to 20, a value of 20 gets the row's background and 21
    // gets the default.
    return value >= range.from && value <= range.to ? range.backgroundId : kDefaultBackground;
}

bool PictureOffsetSet::loadFromFile() {
    const CsvFile file{.path = "config/etc/pic_offset.csv", .takesRow = namesFile};
    return loadCsv(file, [this](const CsvRow& row) {
        const auto points = [&row](int column) { return static_cast<float>(row.number(column)); };
        m_files[row.string(1)] = {.origSize = {points(3), points(4)}, .offset = {points(5), points(6)}};
    });
}

PictureOffsetSet::FileInfo PictureOffsetSet::infoOf(std::string_view fileName) const {
    const auto found = m_files.find(fileName);
    return found == m_files.end() ? FileInfo{} : found->second;
}
