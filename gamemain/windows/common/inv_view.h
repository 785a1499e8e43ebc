#pragma once

#include <optional>

#include "gamemain/windows/common/item_grid.h"

/// The grid to browse: a button for each entry. windows/bag/bags.cpp is a whole example.
class GWindowInvView : public ItemGridWindow {
public:
    /// Lists only this `EquipKind` of equipment or books; 0 lists all.
    void setFilterEquipSubType(int subType) { m_subType = subType; }
    /// The next rebuild puts the remove cell first in the top section.
    void needRemoveBtn() { m_removeCellRequested = true; }
    /// Marks the entries that are in the formation.
    void showEquiped() { m_marksInUse = true; }

protected:
    explicit GWindowInvView(const WindowInfo& info) : ItemGridWindow(info) {}

private:
    bool lists(const ItemObject& item, int star, int position) const override;
    void onListed(PlacesByStar& places) override;
    bool hasHeader(int star) const override { return !entriesOf(star).empty(); }
    void buildPlace(const NodeHandle& row, int column, int star, size_t place) override;

    int m_subType = 0;
    bool m_removeCellRequested = false;
    bool m_marksInUse = false;
    /// The section that begins with the remove cell.
    std::optional<int> m_removeCellStar;
    /// The one size of every name in the grid.
    float m_nameSize = 0;
};
