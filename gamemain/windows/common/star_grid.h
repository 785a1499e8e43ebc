#pragma once

#include <array>
#include <functional>
#include <vector>

#include "gamemain/data/hero.h"
#include "gamemain/ui/game_window.h"

class RowList;

/// Where a rebuilt grid is scrolled to.
enum class GridScroll {
    Top,
    KeepPlace,  ///< As far from the top as before, unless the grid has shrunk.
};

/// A scrolled grid of item icons in sections by star, the highest on top. A row is built when it nears the
/// view, so a full bag opens as fast as a small one. Screens derive from `GWindowInvView` to browse or from
/// `GWindowSelectView` to pick.
class StarGridWindow : public GameWindow {
public:
    /// The next reset rebuilds the grid, even if nothing seems to have changed.
    void needResetView() { m_resetRequested = true; }

protected:
    /// The nodes of every grid's layout.
    enum GridTag { kGridView = 1002, kHeaderTemplate = 10020, kRowTemplate = 10021 };

    /// The children of the templates. Cells follow each other by 1 and their parts by `kColumnStride`.
    enum TemplateTag {
        kSectionTitle = 100200,
        kFirstCell = 100210,
        kFirstCellButton = 1002100,
        kFirstCellName = 1002101,
        kColumnStride = 10,
    };

    using PlacesByStar = std::array<size_t, Hero::kStarGroups>;
    /// Rows in the order in which they are stacked: the lowest first.
    using Rows = std::vector<engine::NodePtr>;

    StarGridWindow(const WindowInfo& info, size_t columns) : GameWindow(info), m_columns(columns) {}

    /// For `onLoad`: takes the two templates and the scroll view from the layout.
    void loadGrid();
    void setTempletWindow(int headerTag, int rowTag);
    void setScrollView(const ScrollHandle& view);
    /// The room below the lowest section, from the next rebuild on.
    void setStartHeight(float height) { m_startHeight = height; }
    const NodeHandle& headerTemplate() const { return m_headerTemplate; }
    const NodeHandle& rowTemplate() const { return m_rowTemplate; }

    bool isResetRequested() const { return m_resetRequested; }
    /// Replaces the grid by one with this many places in each section.
    void rebuild(const PlacesByStar& places, GridScroll scroll);
    /// Empty for a section that shows none.
    NodeHandle headerOf(int star) const;
    /// Brings the section's header to the top of the view, as far as the grid scrolls.
    void scrollToSection(int star) const;

    /// Adds an item's cell to a row: its frame, `icon` as its button, and its name.
    NodeHandle addCell(const NodeHandle& row, int column, engine::NodePtr icon, int itemId) const;
    /// A part of the column's cell template, by its tag in the first column.
    NodeHandle cellPart(int firstTag, int column) const;

    /// A row for an empty grid, from a detached template T with the picture T * 10, the text T * 10 + 1 and
    /// the tap area T * 10 + 9.
    engine::NodePtr makeTipRow(int templateTag, std::function<void()> action) const;
    /// What a grid without any place shows.
    virtual Rows makeEmptyRows() { return {}; }

    /// Builds one place of a section, counted from its top left; perhaps many frames after `rebuild`.
    virtual void buildPlace(const NodeHandle& row, int column, int star, size_t place) = 0;
    virtual bool hasHeader(int /*star*/) const { return true; }
    /// Gives a new header its title, and whatever else it has beside the stars.
    virtual void fillHeader(const NodeHandle& header, int star) = 0;

private:
    size_t rowsFor(size_t places) const { return (places + m_columns - 1) / m_columns; }
    float sectionHeight(int star, size_t places) const;
    void addSection(RowList& list, int star, size_t places);
    engine::NodePtr makeHeader(int star);

    size_t m_columns;
    ScrollHandle m_view;
    NodeHandle m_headerTemplate;
    NodeHandle m_rowTemplate;
    std::array<NodeHandle, Hero::kStarGroups> m_headers;
    float m_startHeight = 0;
    bool m_resetRequested = true;
};
