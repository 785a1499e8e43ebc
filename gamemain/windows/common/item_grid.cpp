/*
 * Lists the player's things star by star from the sorted view and turns each entry into a cell
 * with an icon and a bound button. The derived window filters the items, may change the counts
 * before the rows are built, and binds the buttons. The entries stay in memory between rebuilds,
 * because the cells are built from them.
 */
#include "gamemain/windows/common/item_grid.h"

#include <algorithm>

#include "engine/scene/sprite.h"
#include "gamemain/data/l10n.h"
#include "gamemain/ui/widgets/card_button.h"
#include "gamemain/ui/widgets/number_image_button.h"
#include "gamemain/ui/window_manager.h"

namespace {

constexpr size_t kColumns = 3;
constexpr int kTagsPerEntry = 100;

/// The text that names the title picture of star 0.
TextId firstTitleOf(eHeroItemFieldType field) {
    switch (field) {
    case HERO_FIELD_EQUIP: return {1320};
    case HERO_FIELD_ITEM: return {1340};
    case HERO_FIELD_BOOK: return {1360};
    default: return {1300};
    }
}

// Items of the item bag show their count, while cards, equipment and books show an element and a
// level.
engine::NodePtr makeIcon(eHeroItemFieldType field, const ItemObject& item, int element) {
    if (field == HERO_FIELD_ITEM) {
        auto stack = std::make_shared<NumberImageButton>();
        stack->setNumberValue(item.count);
        return stack;
    }
    auto card = std::make_shared<CardButton>();
    card->setWuxingValue(element);
    card->setCardLev(item.getLevel());
    return card;
}

}  // namespace

ItemGridWindow::ItemGridWindow(const WindowInfo& info) : StarGridWindow(info, kColumns) {}

void ItemGridWindow::resetInvScrollView(GridScroll scroll) {
    const uint32_t stamp = hero().getInvSortStamp(m_field);
    // Without a new sort or a requested reset, the entries, the cells and the scroll position all
    // stay as they are.
    if (stamp == m_sortStamp && !isResetRequested()) return;
    m_sortStamp = stamp;

    PlacesByStar places{};
    for (int star = 0; star < Hero::kStarGroups; ++star) {
        std::vector<GridEntry>& entries = m_entries[star];
        entries.clear();
        for (int position = 0; position < hero().getItemSortedCount(m_field, star, m_withInUse); ++position) {
            const ItemObject& item = *hero().getItemSorted(m_field, star, position);
            // The index keeps the position in the sorted view, not in the filtered list: star 4,
            // position 12 gives 40012, also when earlier items were left out.
            if (lists(item, star, position))
                entries.push_back({item, star * GridEntry::kPositionsPerStar + position});
        }
        places[star] = entries.size();
    }
    // Must follow the loop, since an override may read the entries of every star, and must precede
    // the rebuild, which uses the counts it may raise.
    onListed(places);
    rebuild(places, scroll);
}

const GridEntry* ItemGridWindow::findEntry(const ItemObject& item) const {
    for (const std::vector<GridEntry>& section : m_entries) {
        for (const GridEntry& entry : section)
            if (entry.item.isSameInstance(item)) return &entry;
    }
    return nullptr;
}

bool ItemGridWindow::isGridEmpty() const {
    return std::ranges::all_of(m_entries, &std::vector<GridEntry>::empty);
}

NodeHandle ItemGridWindow::addEntryCell(const NodeHandle& row, int column, const GridEntry& entry,
                                        int element) {
    const engine::NodePtr icon = makeIcon(m_field, entry.item, element);
    NodeHandle cell = addCell(row, column, icon, entry.item.itemId);
    // The tag leaves two digits free below the index: 40012 becomes 4001200. The item pointer
    // leads into the listed entry, which the next listing clears, so a binding has to copy the
    // item.
    registerGridEventTarget(ButtonHandle(icon.get()).setTag(entry.index * kTagsPerEntry), &entry.item,
                            entry.index);
    return cell;
}

void ItemGridWindow::fillHeader(const NodeHandle& header, int star) {
    // The titles of a kind have consecutive text ids: equipment of star 3 uses 1323. If the
    // picture can't be loaded, the header stays without a title.
    const std::string file = localized(firstTitleOf(m_field) + star, WindowManager::getImagePath());
    if (engine::NodePtr title = engine::Sprite::fromFile(file))
        header.add(std::move(title)).setPosition(headerTemplate().node(kSectionTitle).position());
}
