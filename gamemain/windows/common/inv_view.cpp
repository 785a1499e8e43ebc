#include "gamemain/windows/common/inv_view.h"

#include <utility>

#include "gamemain/data/item_property.h"
#include "gamemain/misc_utils.h"

namespace {

enum Tag { kRemoveCell = 100219, kFirstFormationMark = 1002102, kFirstWornMark = 1002103 };

/// A longer name shrinks to the width of this many characters.
constexpr int kFullSizeCharacters = 5;

void shrinkToFit(const LabelHandle& name) {
    const int characters = MiscUtils::utf8_calcCharCountPure(name.text());
    if (characters > kFullSizeCharacters)
        name.setFontSize(name.fontSize() * kFullSizeCharacters / static_cast<float>(characters));
}

}  // namespace

bool GWindowInvView::lists(const ItemObject& item, int, int) const {
    const bool filters = m_subType != 0 && (invType() == HERO_FIELD_EQUIP || invType() == HERO_FIELD_BOOK);
    const EquipProperty* piece = item.getProperty()->castEquip();
    return !filters || !piece || piece->subType == m_subType;
}

void GWindowInvView::onListed(PlacesByStar& places) {
    m_removeCellStar.reset();
    if (!std::exchange(m_removeCellRequested, false)) return;
    int top = Hero::kStarGroups - 1;
    while (top > 0 && places[top] == 0) --top;
    m_removeCellStar = top;
    ++places[top];
}

void GWindowInvView::buildPlace(const NodeHandle& row, int column, int star, size_t place) {
    if (m_removeCellStar == star && place-- == 0) {
        registerGridEventTarget(row.addCopy(rowTemplate().node(kRemoveCell)).asButton().setTag(0), nullptr,
                                0);
        return;
    }
    const GridEntry& entry = entriesOf(star)[place];
    const NodeHandle cell = addEntryCell(row, column, entry);
    shrinkToFit(cell.label(kFirstCellName + kColumnStride * column));
    if (m_marksInUse && hero().isCombatItem(entry.item))
        cell.addCopy(cellPart(showsCards() ? kFirstFormationMark : kFirstWornMark, column));
}
