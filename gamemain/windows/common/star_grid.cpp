/*
 * Builds a scrolled grid out of two templates, one for section headers and one for rows of cells.
 * The templates and the view have to be set before a rebuild, which first adds up the height of
 * all sections and then stacks them from the bottom upwards. Headers are made at once, whereas
 * rows are left to the row list, which calls back for their cells later. Derived screens supply
 * the cells, the header's contents and the rows of an empty grid.
 */
#include "gamemain/windows/common/star_grid.h"

#include <algorithm>

#include "gamemain/data/item_table.h"
#include "gamemain/ui/node_copy.h"
#include "gamemain/ui/placeholder.h"
#include "gamemain/ui/row_list.h"
#include "gamemain/ui/tap_area.h"
#include "gamemain/windows/common/award_cell.h"

namespace {

enum Tag { kStarRow = 100201, kFirstStar = 1002010 };
enum TipPart { kTipPicture = 0, kTipText = 1, kTipArea = 9, kTipParts = 10 };

/// Above and below the rows of an empty grid.
constexpr float kEmptyMargin = 20;

// A missing original gives an empty node instead of null, so callers can use the result unchecked.
engine::NodePtr copyAlone(const NodeRef& original) {
    return original ? copyNodeAlone(*original.get()) : std::make_shared<engine::Node>();
}

}  // namespace

void StarGridWindow::loadGrid() {
    setTempletWindow(kHeaderTemplate, kRowTemplate);
    setScrollView(scrollView(kGridView));
}

void StarGridWindow::setTempletWindow(int headerTag, int rowTag) {
    m_headerTemplate = detachTemplate(headerTag);
    m_rowTemplate = detachTemplate(rowTag);
    // Rows made from the former templates are out of date, so the next reset has to rebuild.
    needResetView();
}

void StarGridWindow::setScrollView(const ScrollHandle& view) {
    m_view = view.setVertical().setBounces(false).setScrolledSize({view.viewSize().width, 0});
}

void StarGridWindow::rebuild(const PlacesByStar& places, GridScroll scroll) {
    // Cleared before anything is built, so that a request made during the rebuild stands for the
    // next reset.
    m_resetRequested = false;
    const bool isEmpty = places == PlacesByStar{};
    const Rows emptyRows = isEmpty ? makeEmptyRows() : Rows();
    // The start height applies to a grid with sections; the tip rows of an empty grid get the same
    // margin above and below instead.
    const float bottom = emptyRows.empty() ? m_startHeight : kEmptyMargin;
    const float top = emptyRows.empty() ? 0 : kEmptyMargin;

    // The total must be known before the list is made, because the list starts with the space at
    // the bottom. With 400 of content in a view of 600, 200 more goes below it and the content
    // touches the top.
    float height = bottom + top;
    for (const engine::NodePtr& row : emptyRows) height += RowList::pitchOf(NodeHandle(row.get()));
    for (int star = 0; star < Hero::kStarGroups; ++star) height += sectionHeight(star, places[star]);

    // A grid that is shorter than its view hangs from the top.
    RowList list(m_view, bottom + std::max(0.0f, m_view.viewSize().height - height));
    for (const engine::NodePtr& row : emptyRows) list.addRow(row);
    // Stars go from low to high because each row is put above the one before, which leaves the
    // highest section on top.
    for (int star = 0; star < Hero::kStarGroups; ++star) addSection(list, star, places[star]);
    list.addSpace(top);

    // The place is kept only if the new grid is at least as high as the old one; in a shorter one
    // it might lie past the end.
    if (scroll == GridScroll::KeepPlace && list.previousHeight() <= list.height())
        list.keepPlace();
    else
        list.showTop();
}

float StarGridWindow::sectionHeight(int star, size_t places) const {
    if (places == 0) return 0;
    return static_cast<float>(rowsFor(places)) * RowList::pitchOf(m_rowTemplate) +
           (hasHeader(star) ? RowList::pitchOf(m_headerTemplate) : 0);
}

void StarGridWindow::addSection(RowList& list, int star, size_t places) {
    if (places == 0) return;
    const engine::NodePtr blankRow = copyAlone(m_rowTemplate);
    list.addRowsByIndex(NodeHandle(blankRow.get()), rowsFor(places),
                        [this, star, places](const NodeHandle& row, size_t index) {
                            row.setX(0).setTag(star * static_cast<int>(index));
                            const size_t first = index * m_columns;
                            // The last row may be partly filled: 12 places in 5 columns make 3
                            // rows, and row 2 builds only places 10 and 11.
                            for (size_t place = first; place < std::min(first + m_columns, places); ++place)
                                buildPlace(row, static_cast<int>(place - first), star, place);
                        });
    // Added after its rows, which puts it above them.
    if (hasHeader(star)) m_headers[star] = list.addRow(makeHeader(star));
}

engine::NodePtr StarGridWindow::makeHeader(int star) {
    engine::NodePtr made = copyAlone(m_headerTemplate);
    const NodeHandle header = NodeHandle(made.get()).setX(0).setTag(0);
    fillHeader(header, star);
    const NodeHandle starRow = m_headerTemplate.node(kStarRow);
    const NodeHandle stars = header.add(copyAlone(starRow));
    // A section of star 3 copies the marks 1002010 to 1002012; star 0 copies none.
    for (int i = 0; i < star; ++i) stars.addCopy(starRow.node(kFirstStar + i));
    return made;
}

NodeHandle StarGridWindow::headerOf(int star) const {
    return star >= 0 && star < Hero::kStarGroups ? m_headers[star] : NodeHandle();
}

void StarGridWindow::scrollToSection(int star) const {
    // Positions count from the bottom and scrolling up makes the offset negative. In a view of
    // 600, a header at 1500 with a height of 50 gives -950, so the view shows 950 to 1550 and the
    // header's top edge meets its own.
    if (const NodeHandle header = headerOf(star))
        m_view.setOffset({0, m_view.viewSize().height - header.position().y - header.size().height});
}

NodeHandle StarGridWindow::cellPart(int firstTag, int column) const {
    // The name in column 2 is 1002101 + 10 * 2 = 1002121.
    return m_rowTemplate.node(firstTag + kColumnStride * column);
}

NodeHandle StarGridWindow::addCell(const NodeHandle& row, int column, engine::NodePtr icon,
                                   int itemId) const {
    NodeHandle cell = row.add(copyAlone(m_rowTemplate.node(kFirstCell + column))).setTag(engine::kNoTag);
    // Has to come before the next line, which moves the icon away into the cell.
    placeLike(*icon, cellPart(kFirstCellButton, column));
    // The button lets touches through, so that a drag which begins on an icon can still scroll the
    // view.
    showItemIcon(cell.add(std::move(icon)).asButton().setTag(itemId).setSwallowsTouches(false), itemId);
    cell.addCopy(cellPart(kFirstCellName, column)).asLabel().setText(itemTable().getItemName(itemId));
    return cell;
}

engine::NodePtr StarGridWindow::makeTipRow(int templateTag, std::function<void()> action) const {
    // The model is only copied from, so each call gives a fresh row to a new grid.
    const NodeHandle model = node(templateTag);
    engine::NodePtr made = copyAlone(model);
    const NodeHandle row(made.get());
    const int firstPart = templateTag * kTipParts;
    row.addCopy(model.node(firstPart + kTipPicture));
    row.addCopy(model.node(firstPart + kTipText));
    addTapAreaLike(row, model.node(firstPart + kTipArea)).onClick(std::move(action));
    return made;
}
