#pragma once

#include <map>
#include <set>
#include <vector>

#include "gamemain/ui/window_record.h"
#include "gamemain/windows/common/item_grid.h"

/// The grid to pick from. It keeps the picks itself, by `GridEntry::index`, since a cell may not be built
/// yet; a rebuild drops them. The entry that is its record starts picked. windows/bag/resolve.cpp is an
/// example.
class GWindowSelectView : public ItemGridWindow, public TakesRecord<ItemObject> {
public:
    static constexpr int kMostPicks = 12;

    void setUserData(const ItemObject& picked) override;
    /// Adds an `EquipKind` to those that are listed; without any, all are.
    void setFilterEquipSubType(int subType) { m_subTypes.insert(subType); }

    using ItemGridWindow::entriesOf;
    bool isPicked(int index) const { return m_picks.contains(index); }
    void setPicked(int index, bool picked);
    /// False, and nothing changes, when that would pick more than `kMostPicks`.
    bool togglePick(int index);
    int pickedCount() const { return static_cast<int>(m_picks.size()); }
    /// Copies, from the top left.
    std::vector<ItemObject> pickedItems() const;

    /// The select-all mark of a section's header; it does not follow the picks.
    bool isSectionMarked(int star) const;
    void markSection(int star, bool marked) const;

protected:
    explicit GWindowSelectView(const WindowInfo& info) : ItemGridWindow(info) {}

    /// Binds a header's select-all area, whose tag is the star.
    virtual void registerStarEventTarget(const LayerHandle& area) = 0;
    virtual bool canInsertItemToList(const ItemObject& /*item*/, int /*star*/, int /*position*/) const {
        return true;
    }

private:
    bool lists(const ItemObject& item, int star, int position) const override;
    void onListed(PlacesByStar& places) override;
    void fillHeader(const NodeHandle& header, int star) override;
    void buildPlace(const NodeHandle& row, int column, int star, size_t place) override;

    std::set<int> m_subTypes;
    std::set<int> m_picks;
    /// Of the cells that are built.
    std::map<int, NodeHandle> m_marks;
};
