#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "gamemain/ui/node_handle.h"

class LazyRows;

/// Rebuilds the rows of a vertical scroll view. The list grows upwards: what is added first lies lowest. A
/// row keeps its template's x and has a gap of a tenth of its height below it. Make one for each rebuild, and
/// end with one of the calls that set the scroll position. A list shorter than its view shows from the view's
/// top: those calls lift all that the view holds by the room left above it.
///
///     RowList list(scrollView(kList));
///     list.addRows(node(kRow), shop.goods(), [this](const NodeHandle& row, const Goods& goods) {
///         row.label(kName).setText(goods.name);
///         onTap(row.button(kBuy), &Listener::btnBuyCallback, goods.id);
///     });
///     list.showTop();
class RowList {
public:
    /// Removes the old rows, remembering where the reader was.
    explicit RowList(ScrollHandle view, float startHeight = 0);

    /// Adds one copy of the template above what is there, and returns it.
    NodeHandle addRow(const NodeRef& rowTemplate, std::optional<float> gap = {});
    /// The same for a row that was made or resized in code.
    NodeHandle addRow(engine::NodePtr row, std::optional<float> gap = {});
    void addSpace(float space) { m_height += space; }

    /// Adds a row for each item, the first on top. A row is copied and filled only when it comes near the
    /// view, perhaps many frames later: the items are kept for that, and `fill` must capture no local by
    /// reference. It is called with the row and the item, and with the item's index if it takes a third.
    template <class Item, class Fill>
    void addRows(const NodeRef& rowTemplate, std::vector<Item> items, Fill fill,
                 std::optional<float> gap = {}) {
        const size_t count = items.size();
        addRowsByIndex(
            rowTemplate, count,
            [items = std::move(items), fill = std::move(fill)](const NodeHandle& row, size_t index) {
                if constexpr (std::is_invocable_v<const Fill&, const NodeHandle&, const Item&>)
                    fill(row, items[index]);
                else
                    fill(row, items[index], index);
            },
            gap);
    }
    /// The same by index, 0 on top. What the index points into may have shrunk by the time `fill` runs.
    using FillRow = std::function<void(const NodeHandle& row, size_t index)>;
    void addRowsByIndex(const NodeRef& rowTemplate, size_t count, FillRow fill,
                        std::optional<float> gap = {});

    /// The height that a row takes with its usual gap.
    static float pitchOf(const NodeRef& row);
    /// The height of what has been added.
    float height() const { return m_height; }
    /// The offset's y and the height before this rebuild.
    float previousOffset() const { return m_previousOffset; }
    float previousHeight() const { return m_previousHeight; }
    /// How far the scroll position's call lifted a short list, so that the rows' places read before it can be
    /// corrected.
    float lift() const { return m_lift; }

    void showTop();
    /// Stays as far from the top as before, so that a refresh or new rows at the bottom move nothing.
    void keepPlace();
    /// Scrolls to this offset, or to the nearest that the content allows.
    void showAt(float offsetY);

private:
    void liftShortList();

    ScrollHandle m_view;
    float m_height;
    float m_previousOffset;
    float m_previousHeight;
    float m_lift = 0;
    std::vector<std::shared_ptr<LazyRows>> m_lazyRows;
};

/// Builds every row below a node that still waits to come into view.
void buildPendingRows(engine::Node& subtree);
