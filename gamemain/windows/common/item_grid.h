#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "gamemain/windows/common/star_grid.h"

/// An entry of a grid. The item is a copy: `Hero::findItem` tells where it lies by now.
struct GridEntry {
    static constexpr int kPositionsPerStar = 10'000;

    ItemObject item;
    /// The star times `kPositionsPerStar`, plus the position in the sorted view.
    int index = 0;

    int star() const { return index / kPositionsPerStar; }
};

/// What the two grids of the player's own things share: three to a row, from one of `Hero`'s sorted views.
class ItemGridWindow : public StarGridWindow {
public:
    void setInvType(eHeroItemFieldType field) { m_field = field; }
    eHeroItemFieldType invType() const { return m_field; }
    /// Whether the formation's cards and the worn pieces follow those of the bag; they do unless told.
    void setCombatVisible(bool visible) { m_withInUse = visible; }

    /// Rebuilds the grid if the bag was sorted anew or a reset is requested; else everything stays.
    void resetInvScrollView(GridScroll scroll = GridScroll::Top);

protected:
    explicit ItemGridWindow(const WindowInfo& info);

    /// Binds a cell's button as its row is built, with `onClick` and a copy of the item. The button's tag is
    /// `index * 100` already. The item is null for the remove cell.
    virtual void registerGridEventTarget(const ButtonHandle& button, const ItemObject* item, int index) = 0;

    /// The listed entries of a star from 0 to 10.
    const std::vector<GridEntry>& entriesOf(int star) const { return m_entries[star]; }
    /// The entry that `item` is a copy of; null when it is not listed.
    const GridEntry* findEntry(const ItemObject& item) const;
    bool isGridEmpty() const;
    bool showsCards() const { return m_field == HERO_FIELD_CARD; }

    virtual bool lists(const ItemObject& item, int star, int position) const = 0;
    /// Runs between the listing of the entries and the building of the grid, and may add places.
    virtual void onListed(PlacesByStar& places) = 0;
    /// Adds the cell and has its button bound.
    NodeHandle addEntryCell(const NodeHandle& row, int column, const GridEntry& entry, int element = 0);
    void fillHeader(const NodeHandle& header, int star) override;

private:
    eHeroItemFieldType m_field = HERO_FIELD_CARD;
    bool m_withInUse = true;
    uint32_t m_sortStamp = 0;
    std::array<std::vector<GridEntry>, Hero::kStarGroups> m_entries;
};
