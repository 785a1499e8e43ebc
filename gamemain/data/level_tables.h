#pragma once

#include <array>
#include <limits>
#include <map>

#include "gamemain/shared/singleton.h"

/// The experience needed for a level that no table row describes. Mind overflow when computing with it.
constexpr int kUnreachableExp = std::numeric_limits<int>::max();

struct CsvFile;

/// One curve of experience by level.
class ExpCurve {
public:
    /// From the level before to this one; `kUnreachableExp` for a level without a row.
    int getNeedExp(int level) const;
    /// From zero to this level; `kUnreachableExp` for a level without a row.
    int getNeedTotalExp(int level) const;
    int getMaxLevel() const { return m_levels.empty() ? 0 : m_levels.rbegin()->first; }

protected:
    bool load(const CsvFile& file);

private:
    friend class EquipExpTable;

    struct Level {
        int needExp = 0;
        int totalExp = 0;
    };
    std::map<int, Level> m_levels;
};

/// The levels of the player's role.
class PlayerExpTable : public ExpCurve, public Singleton<PlayerExpTable> {
public:
    bool loadFromFile();
};

/// The levels of cards.
class CardExpTable : public ExpCurve, public Singleton<CardExpTable> {
public:
    bool loadFromFile();
};

/// The levels of equipment: a curve for each `EquipKind` but books, for which all is `kUnreachableExp`.
class EquipExpTable : public Singleton<EquipExpTable> {
public:
    bool loadFromFile();
    int getNeedExp(int level, int kind) const;
    int getNeedTotalExp(int level, int kind) const;

private:
    const ExpCurve* findCurve(int kind) const;

    std::array<ExpCurve, 3> m_curves;
};
