#include "gamemain/ui/row_list.h"

#include <algorithm>
#include <limits>

#include "engine/controls/scroll_view.h"
#include "engine/input/touch_dispatcher.h"
#include "gamemain/ui/node_copy.h"

namespace {

constexpr float kGapsPerRow = 10;
/// Rows are built this far beyond the view, in views, so that a fling never outruns them.
constexpr float kLookAhead = 0.5f;

float gapBelow(const NodeRef& row, std::optional<float> gap) {
    return gap.value_or(row.size().height / kGapsPerRow);
}

}  // namespace

/// Stands in a scroll view's container for a run of equal rows, and adds each beside itself once it nears
/// the view. Built rows stay, so that they keep their state.
class LazyRows : public engine::Node {
public:
    struct Run {
        engine::NodePtr rowTemplate;
        RowList::FillRow fill;
        size_t count = 0;
        float lowestY = 0;
        float pitch = 0;
    };

    LazyRows(ScrollHandle view, Run rows)
        : m_view(std::move(view)), m_run(std::move(rows)), m_built(m_run.count) {
        schedule("build", 0, [this](float) { buildNearView(); });
    }

    void buildNearView() {
        const float viewHeight = m_view.viewSize().height;
        const float bottom = -m_view.offset().y - kLookAhead * viewHeight - m_run.pitch;
        const float top = -m_view.offset().y + (1 + kLookAhead) * viewHeight + m_run.pitch;
        buildBetween(bottom, top);
    }

    void lift(float distance) { m_run.lowestY += distance; }

    void buildBetween(float bottom, float top) {
        const auto keepAlive = shared_from_this();
        for (size_t index = m_run.count; index-- > 0 && parent();) {
            const float y = m_run.lowestY + m_run.pitch * static_cast<float>(m_run.count - 1 - index);
            if (!m_built[index] && y >= bottom && y <= top) build(index, y);
        }
    }

private:
    void onEnter() override { m_rules = engine::touches().rules(); }

    // A late row must register like the rest of its screen, whatever has been opened or closed since.
    void build(size_t index, float y) {
        m_built[index] = true;
        const engine::TouchRules present = engine::touches().rules();
        engine::touches().setRules(m_rules);
        const engine::NodePtr row = copyNode(*m_run.rowTemplate);
        row->setPositionY(y);
        // Filled before it enters, since a touch layer registers only if it is visible by then.
        m_run.fill(NodeHandle(row.get()), index);
        m_view.add(row);
        engine::touches().setRules(present);
    }

    ScrollHandle m_view;
    Run m_run;
    std::vector<bool> m_built;
    engine::TouchRules m_rules = engine::touches().rules();
};

RowList::RowList(ScrollHandle view, float startHeight)
    : m_view(std::move(view)),
      m_height(startHeight),
      m_previousOffset(m_view.offset().y),
      m_previousHeight(m_view.scrolledSize().height) {
    m_view.removeAllChildren();
}

NodeHandle RowList::addRow(const NodeRef& rowTemplate, std::optional<float> gap) {
    return rowTemplate ? addRow(copyNode(*rowTemplate.get()), gap) : NodeHandle();
}

NodeHandle RowList::addRow(engine::NodePtr row, std::optional<float> gap) {
    NodeHandle added = m_view.add(std::move(row));
    if (added) {
        m_height += gapBelow(added, gap);
        added.setY(m_height);
        m_height += added.size().height;
    }
    return added;
}

void RowList::addRowsByIndex(const NodeRef& rowTemplate, size_t count, FillRow fill,
                             std::optional<float> gap) {
    if (!rowTemplate || !m_view || count == 0) return;
    const float space = gapBelow(rowTemplate, gap);
    const float pitch = space + rowTemplate.size().height;
    LazyRows::Run run{engine::shared(*rowTemplate.get()), std::move(fill), count, m_height + space, pitch};
    m_lazyRows.push_back(std::make_shared<LazyRows>(m_view, std::move(run)));
    m_view.add(m_lazyRows.back());
    m_height += pitch * static_cast<float>(count);
}

float RowList::pitchOf(const NodeRef& row) {
    return gapBelow(row, {}) + row.size().height;
}

void RowList::showTop() {
    showAt(-m_height);
}

void RowList::keepPlace() {
    // Short content rests at the bottom of the view, yet its reader is at the top.
    const bool couldScroll = m_previousHeight > m_view.viewSize().height;
    showAt(couldScroll ? m_previousHeight + m_previousOffset - m_height : -m_height);
}

void RowList::liftShortList() {
    auto* scroll = m_view.as<engine::ScrollView>();
    const float room = m_view.viewSize().height - m_height;
    if (!scroll || room <= 0) return;
    // The engine rests short content at the bottom of the view; the reader starts at the top.
    for (const engine::NodePtr& child : scroll->container().children())
        child->setPositionY(child->position().y + room);
    for (const auto& rows : m_lazyRows) rows->lift(room);
    m_height += room;
    m_lift += room;
}

void RowList::showAt(float offsetY) {
    liftShortList();
    m_view.setScrolledSize({m_view.scrolledSize().width, m_height});
    m_view.setOffset({0, std::clamp(offsetY, m_view.topOffset(), 0.0f)});
    for (const auto& rows : m_lazyRows) rows->buildNearView();
}

void buildPendingRows(engine::Node& subtree) {
    constexpr float kEndless = std::numeric_limits<float>::max();
    if (auto* rows = dynamic_cast<LazyRows*>(&subtree)) rows->buildBetween(-kEndless, kEndless);
    const std::vector<engine::NodePtr> children = subtree.children();
    for (const engine::NodePtr& child : children) buildPendingRows(*child);
}
