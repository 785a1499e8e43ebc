/*
 * Adds picking to the item grid: a set of entry indexes says what is picked, and the marks on the
 * cells only mirror it. Listing the items anew drops both and picks the record's entry again.
 * Headers and cells are then built from copies of the template's parts, and a cell reads its pick
 * as it is built.
 */
#include "gamemain/windows/common/select_view.h"

#include "gamemain/data/item_property.h"
#include "gamemain/ui/tap_area.h"

namespace {

enum Tag {
    kBoxBehindMark = 100202,
    kSelectAllArea = 100203,
    kSectionMarkModel = 100204,
    kSelectAllCaption = 100205,
    kFirstPickMarkModel = 1002103,
    kSectionMark = 66666,
    kPickMark = 99999,
    kHeaderPerStar = 10'000'000,
};

}  // namespace

void GWindowSelectView::setUserData(const ItemObject& picked) {
    TakesRecord::setUserData(picked);
    // The record becomes a pick only in `onListed`, so a new one needs a rebuild to show.
    needResetView();
}

void GWindowSelectView::setPicked(int index, bool picked) {
    if (picked)
        m_picks.insert(index);
    else
        m_picks.erase(index);
    // A cell that is not built yet has no mark here; `buildPlace` will read the pick from
    // `m_picks`.
    if (const auto mark = m_marks.find(index); mark != m_marks.end()) mark->second.setVisible(picked);
}

bool GWindowSelectView::togglePick(int index) {
    // The limit holds back only new picks: with 12 picked, a thirteenth is refused but any of the
    // 12 can still be dropped. `setPicked` does not check it.
    if (!isPicked(index) && pickedCount() >= kMostPicks) return false;
    setPicked(index, !isPicked(index));
    return true;
}

std::vector<ItemObject> GWindowSelectView::pickedItems() const {
    std::vector<ItemObject> items;
    // Runs from the highest star down, as the sections stand on the screen.
    for (int star = Hero::kStarGroups - 1; star >= 0; --star) {
        for (const GridEntry& entry : entriesOf(star))
            if (isPicked(entry.index)) items.push_back(entry.item);
    }
    return items;
}

bool GWindowSelectView::isSectionMarked(int star) const {
    return headerOf(star).node(kSectionMark).isVisible();
}

void GWindowSelectView::markSection(int star, bool marked) const {
    headerOf(star).node(kSectionMark).setVisible(marked);
}

bool GWindowSelectView::lists(const ItemObject& item, int star, int position) const {
    const EquipProperty* piece = item.getProperty()->castEquip();
    // Only equipment is held to the filter; an item that is no equipment goes straight on to
    // `canInsertItemToList`.
    if (piece && !m_subTypes.empty() && !m_subTypes.contains(piece->subType)) return false;
    return canInsertItemToList(item, star, position);
}

void GWindowSelectView::onListed(PlacesByStar&) {
    // Indexes and marks belong to the previous listing, so both go before the record's entry is
    // looked up in the new one.
    m_picks.clear();
    m_marks.clear();
    if (const GridEntry* entry = findEntry(getUserData())) m_picks.insert(entry->index);
}

void GWindowSelectView::fillHeader(const NodeHandle& header, int star) {
    const NodeHandle& model = headerTemplate();
    header.setTag(star * kHeaderPerStar).addCopy(model.node(kBoxBehindMark));
    registerStarEventTarget(addTapAreaLike(header, model.node(kSelectAllArea)).setTag(star).asLayer());
    // Starts hidden, and since it is a node of the header, a rebuilt header loses its mark.
    header.addCopy(model.node(kSectionMarkModel)).setTag(kSectionMark).hide();
    header.addCopy(model.node(kSelectAllCaption));
    ItemGridWindow::fillHeader(header, star);
}

void GWindowSelectView::buildPlace(const NodeHandle& row, int column, int star, size_t place) {
    const GridEntry& entry = entriesOf(star)[place];
    const int element = showsCards() ? entry.item.getCardAttrEx().nature : 0;
    const NodeHandle cell = addEntryCell(row, column, entry, element).setTag(star);
    // Kept by entry index so that `setPicked` can reach it. A pick made before this row was built
    // shows from the start.
    m_marks[entry.index] = cell.addCopy(cellPart(kFirstPickMarkModel, column))
                               .setTag(kPickMark)
                               .setVisible(isPicked(entry.index));
}
