/*
 * Lays out the browsing grid on top of the listing that the base class does. The base asks for
 * each item whether it is listed, then hands over the counts for each star, and here the common
 * name size is worked out and a place for the remove cell is added. The places are built after
 * that, so they rely on both results.
 */
#include "gamemain/windows/common/inv_view.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/fonts.h"
#include "engine/text/label.h"
#include "gamemain/data/item_property.h"
#include "gamemain/data/item_table.h"

namespace {

enum Tag { kRemoveCell = 100219, kFirstFormationMark = 1002102, kFirstWornMark = 1002103 };

/// A name keeps a margin at either side of its tile.
constexpr float kNameShare = 0.92f;

/// The layout's size, or the smaller one at which the widest name fits the label: tiles side by side show
/// their names alike.
float sizeThatFitsAll(const LabelHandle& model, const std::vector<std::string>& names) {
    const auto* label = model.as<engine::Label>();
    if (!label) return 0;
    const engine::TextStyle& style = label->style();
    const float room = model.size().width * kNameShare;
    float size = style.fontSize;
    for (const std::string& name : names) {
        const float width = engine::measureText(name, style.fontName, style.fontSize).width;
        // Measured at the layout's size: with room for 92, a name 115 wide at size 20 brings the
        // size down to 20 * 92 / 115 = 16.
        if (width > room) size = std::min(size, style.fontSize * room / width);
    }
    return size;
}

}  // namespace

// The filter touches only lists of equipment and books, and an item that is no equipment passes
// it.
bool GWindowInvView::lists(const ItemObject& item, int, int) const {
    const bool filters = m_subType != 0 && (invType() == HERO_FIELD_EQUIP || invType() == HERO_FIELD_BOOK);
    const EquipProperty* piece = item.getProperty()->castEquip();
    return !filters || !piece || piece->subType == m_subType;
}

void GWindowInvView::onListed(PlacesByStar& places) {
    std::vector<std::string> names;
    for (int star = 0; star < Hero::kStarGroups; ++star)
        for (const GridEntry& entry : entriesOf(star))
            names.push_back(itemTable().getItemName(entry.item.itemId));
    m_nameSize = sizeThatFitsAll(rowTemplate().label(kFirstCellName), names);

    m_removeCellStar.reset();
    // The request serves one rebuild. It stays pending while the base class finds nothing to
    // rebuild.
    if (!std::exchange(m_removeCellRequested, false)) return;
    // Finds the highest star that has entries, or star 0 when the whole grid is empty, so the
    // remove cell has a section in either case.
    int top = Hero::kStarGroups - 1;
    while (top > 0 && places[top] == 0) --top;
    m_removeCellStar = top;
    ++places[top];
}

void GWindowInvView::buildPlace(const NodeHandle& row, int column, int star, size_t place) {
    // In its section the remove cell takes place 0, and the decrement shifts the rest: place 3
    // shows entry 2. Other sections stop at the first test and keep their numbering.
    if (m_removeCellStar == star && place-- == 0) {
        registerGridEventTarget(row.addCopy(rowTemplate().node(kRemoveCell)).asButton().setTag(0), nullptr,
                                0);
        return;
    }
    const GridEntry& entry = entriesOf(star)[place];
    const NodeHandle cell = addEntryCell(row, column, entry);
    if (m_nameSize > 0) cell.label(kFirstCellName + kColumnStride * column).setFontSize(m_nameSize);
    if (m_marksInUse && hero().isCombatItem(entry.item))
        cell.addCopy(cellPart(showsCards() ? kFirstFormationMark : kFirstWornMark, column));
}
