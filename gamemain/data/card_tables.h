#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "gamemain/data/attributes.h"
#include "gamemain/data/table_rows.h"
#include "gamemain/shared/singleton.h"

/// A skill that a card can have. The server decides when it is active.
struct CardSkill_Property {
    int id = 0;  ///< 0 in an empty row
    std::string name;
    int unlockKind = 0;
    int unlockValue = 0;
    std::array<AttributeBonus, 2> bonuses;  ///< a type below 1 is none
    std::string description;
};

class CardSkillTable : public Singleton<CardSkillTable> {
public:
    bool loadFromFile();
    /// May be an empty row, which callers treat as none.
    const CardSkill_Property* getSkill(int id) const { return m_rows.at(id); }

private:
    IndexedRows<CardSkill_Property> m_rows{200};
};

/// What raising a card's quality costs and gives.
class QualityTable : public Singleton<QualityTable> {
public:
    bool loadFromFile();
    /// The souls that a card of that star needs to reach the quality; -1 when the table does not say.
    int getQualityByStarAndQuality(int star, int quality) const;
    /// The bonus of the n-th row of the file, counted from 1; 0 when there is none.
    int getAddPropByQuality(int quality) const;

private:
    std::map<int64_t, int> m_soulsNeeded;
    ListedRows<int> m_bonuses;
};

/// A level of internal force, and what it adds to a card.
struct LieliXiuLian_Property {
    int id = 0;  ///< stage * 100 + step
    int life = 0;
    int attack = 0;
    int defence = 0;
    int moneyCost = 0;
    int needCardLevel = 0;
};
using NeiliLevData = LieliXiuLian_Property;

/// The internal-force levels as the card screens read them.
class NeiliTable : public Singleton<NeiliTable> {
public:
    bool loadTable();
    const NeiliLevData* get(int id) const { return m_rows.findById(id); }

private:
    ListedRows<NeiliLevData> m_rows;
};

/// The same file as the internal-force modules read it.
class LieliXiuLianTable : public Singleton<LieliXiuLianTable> {
public:
    bool loadFromFile();
    /// Level 0, a card without internal force, gives an empty row.
    const LieliXiuLian_Property* getCurrLieLiXiuLian(int id) const;
    /// The first row in file order with a greater id.
    const LieliXiuLian_Property* getNextLieLiXiuLian(int id) const;

private:
    ListedRows<LieliXiuLian_Property> m_rows;
    LieliXiuLian_Property m_untrained;
};
