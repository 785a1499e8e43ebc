/*
 * Loads curves of experience by level and answers what a level needs, counted from the level
 * before or from zero. The role and the cards have a file each, while one equipment file holds
 * three curves side by side.
 */
#include "gamemain/data/level_tables.h"

#include "gamemain/data/attributes.h"
#include "gamemain/data/csv.h"

int ExpCurve::getNeedExp(int level) const {
    const auto found = m_levels.find(level);
    return found == m_levels.end() ? kUnreachableExp : found->second.needExp;
}

int ExpCurve::getNeedTotalExp(int level) const {
    const auto found = m_levels.find(level);
    return found == m_levels.end() ? kUnreachableExp : found->second.totalExp;
}

bool ExpCurve::load(const CsvFile& file) {
    // The row id is the level; column 2 is the step to it and column 3 the total. A repeated level
    // replaces the earlier one.
    return loadCsv(file, [this](const CsvRow& row) { m_levels[row.id()] = {row.number(2), row.number(3)}; });
}

bool PlayerExpTable::loadFromFile() {
    return load({.path = "config/etc/levelexptbl.csv",
                 .loadedLine = ".. load level exp table ok.  lev total(%d) ...",
                 .failedLine = ".. can not load level exp table  ..."});
}

bool CardExpTable::loadFromFile() {
    return load({.path = "config/etc/cardlevelexptbl.csv",
                 .loadedLine = ".. load card exp table ok.  lev total(%d) ...",
                 .failedLine = ".. can not load card exp table  ...",
                 .failedLevel = LOG_ERROR});
}

bool EquipExpTable::loadFromFile() {
    const CsvFile file{.path = "config/etc/equiplevelexptbl.csv",
                       .loadedLine = ".. load equip exp table ok.  lev total(%d) ...",
                       .failedLine = ".. can not load equip exp table  ...",
                       .failedLevel = LOG_ERROR};
    return loadCsv(file, [this](const CsvRow& row) {
        // Columns 2 and 3 fill the first curve, 4 and 5 the second, 6 and 7 the third.
        int column = 2;
        for (ExpCurve& curve : m_curves) {
            curve.m_levels[row.id()] = {row.number(column), row.number(column + 1)};
            column += 2;
        }
    });
}

int EquipExpTable::getNeedExp(int level, int kind) const {
    const ExpCurve* curve = findCurve(kind);
    return curve ? curve->getNeedExp(level) : kUnreachableExp;
}

int EquipExpTable::getNeedTotalExp(int level, int kind) const {
    const ExpCurve* curve = findCurve(kind);
    return curve ? curve->getNeedTotalExp(level) : kUnreachableExp;
}

const ExpCurve* EquipExpTable::findCurve(int kind) const {
    // The kinds from charm to armour index the curves, so they must stay three consecutive numbers
    // in the order of the column pairs. Any other kind has no curve.
    if (kind < EQUIP_KIND_CHARM || kind > EQUIP_KIND_ARMOUR) return nullptr;
    return &m_curves[static_cast<size_t>(kind - EQUIP_KIND_CHARM)];
}
