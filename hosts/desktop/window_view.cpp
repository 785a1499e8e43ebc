/*
 * Answers questions about what a game window shows, by walking its node tree. A WindowView finds
 * the window's root once; each query then collects the visible nodes, narrows them by the Where,
 * filters them by tag or text and sorts them into reading order. visibleNodes first has waiting
 * list rows built, which changes the tree, while countTexts and pose look only at what is built
 * already. The free functions give a node's text and centre and list the open windows.
 */
#include "hosts/desktop/window_view.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "engine/controls/button.h"
#include "engine/controls/scroll_view.h"
#include "gamemain/ui/game_window.h"
#include "gamemain/ui/row_list.h"
#include "gamemain/ui/widgets/rich_label.h"
#include "gamemain/ui/window_manager.h"

namespace desktop {
namespace {

using engine::Node;
using Nodes = WindowView::Nodes;

/// Whether the child only draws a part of its parent's text.
bool isPartOfText(const Node& parent, const Node& child) {
    // A button's title would otherwise be found a second time as a node with the same text. In a
    // text holder only untagged children are skipped; a tagged one counts as a node of its own.
    if (const auto* button = dynamic_cast<const engine::Button*>(&parent))
        return &child == &button->titleLabel();
    return dynamic_cast<const engine::TextHolder*>(&parent) && child.tag() == engine::kNoTag;
}

void collectVisible(Node& node, Nodes& found) {
    // A hidden node hides its whole subtree. Visible parents are listed before their children.
    if (!node.isSelfVisible()) return;
    found.push_back(&node);
    for (const engine::NodePtr& child : node.children()) {
        if (!isPartOfText(node, *child)) collectVisible(*child, found);
    }
}

// Sorts from the top, where y is largest, then cuts the result into lines and sorts each by x. A
// line reaches 12 points below its highest node: with y at 100, 95 and 80 the limit is 88, so the
// first two share a line and 80 starts the next. The limit is measured from the highest node and
// not from neighbour to neighbour, so a slanting column does not merge into one line.
void sortAsOneReads(Nodes& nodes) {
    constexpr float kLineTolerance = 12;
    std::ranges::stable_sort(nodes, std::greater(), [](Node* node) { return centreOf(*node).y; });
    for (auto line = nodes.begin(); line != nodes.end();) {
        const float lowest = centreOf(**line).y - kLineTolerance;
        const auto next =
            std::find_if(line + 1, nodes.end(), [lowest](Node* node) { return centreOf(*node).y < lowest; });
        std::ranges::stable_sort(line, next, {}, [](Node* node) { return centreOf(*node).x; });
        line = next;
    }
}

int depthOf(const Node& node) {
    return node.parent() ? depthOf(*node.parent()) + 1 : 0;
}

Nodes showing(Nodes nodes, std::string_view text) {
    std::erase_if(nodes, [text](Node* node) { return textOf(*node).find(text) == std::string::npos; });
    const auto differs = [text](Node* node) { return textOf(*node) != text; };
    // One exact match is enough to drop the partial ones: "Sell" finds only "Sell" where "Sell
    // all" is shown too, but finds "Sell all" where that stands alone.
    if (!std::ranges::all_of(nodes, differs)) std::erase_if(nodes, differs);
    return nodes;
}

/// Rows lie directly in a scroll view, or are copies of one template and so share its tag.
bool isRow(const Node& node) {
    // The node must have a parent. The test looks at the grandparent, as a container lies between
    // a scroll view and its rows; a null grandparent simply fails the cast.
    const Node* list = node.parent();
    if (dynamic_cast<const engine::ScrollView*>(list->parent())) return true;
    // The node counts itself, so more than one means that a sibling shares its tag.
    return node.tag() != engine::kNoTag && std::ranges::count(list->children(), node.tag(), &Node::tag) > 1;
}

// Climbs from the text towards the root and returns the first row on the way, so in nested lists
// the innermost row wins. Without a row it returns the text's parent. The text must lie in the
// root's subtree, or the climb would run past the top of the tree.
const Node& rowAround(const Node& text, const Node& root) {
    if (&text == &root) return root;
    // A button can be a row by itself; a label cannot.
    const Node* first = dynamic_cast<const engine::Button*>(&text) ? &text : text.parent();
    for (const Node* node = first; node != &root; node = node->parent()) {
        if (isRow(*node)) return *node;
    }
    return *text.parent();
}

/// Keeps the nodes that lie below one of the scopes.
void keepBelow(Nodes& nodes, const std::vector<const Node*>& scopes) {
    // A scope keeps itself as well. With no scopes every node is erased, so a parent tag or row
    // text that matches nothing gives an empty result and not the whole window.
    std::erase_if(nodes, [&scopes](Node* node) {
        return std::ranges::none_of(scopes, [node](const Node* scope) { return isBelow(*node, *scope); });
    });
}

}  // namespace

std::string textOf(const Node& node) {
    // Asked first, so that a rich label gives its text without markup even if it is a text holder
    // too.
    if (const auto* rich = dynamic_cast<const RichLabelTTF*>(&node)) return rich->plainText();
    if (const auto* label = dynamic_cast<const engine::TextHolder*>(&node)) return label->text();
    if (const auto* button = dynamic_cast<const engine::Button*>(&node)) return button->titleLabel().text();
    return {};
}

engine::Point centreOf(const Node& node) {
    // A label's frame loses the blank rows of its box, but a text field is touched within its frame.
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    const bool byPicture = label && !dynamic_cast<const engine::TouchHandler*>(&node);
    return node.toWorld((byPicture ? label->pictureSize() : node.frameSize()).center());
}

bool isBelow(const Node& node, const Node& ancestor) {
    return &node == &ancestor || (node.parent() && isBelow(*node.parent(), ancestor));
}

WindowView::WindowView(WindowId id) {
    // When there is no window manager or the window is not open, m_root stays null and the queries
    // come back empty.
    const GameWindow* window = WindowManager::exists() ? windows().getWindow(id) : nullptr;
    if (window && window->isOpen()) m_root = window->root().get();
}

bool WindowView::holds(const Node& node) const {
    return m_root && isBelow(node, *m_root);
}

Nodes WindowView::builtNodes() const {
    Nodes nodes;
    if (m_root) collectVisible(*m_root, nodes);
    return nodes;
}

Nodes WindowView::visibleNodes(const Where& where) const {
    // Has to come before the nodes are collected, or rows that wait to scroll into view would be
    // missing.
    if (m_root) buildPendingRows(*m_root);
    Nodes nodes = builtNodes();
    if (where.parentTag != engine::kNoTag) {
        // A copy, since keepBelow erases from `nodes` while it reads the scopes.
        std::vector<const Node*> parents(nodes.begin(), nodes.end());
        std::erase_if(parents, [&where](const Node* node) { return node->tag() != where.parentTag; });
        keepBelow(nodes, parents);
    }
    if (!where.rowText.empty()) {
        std::vector<const Node*> rows;
        // The row text is sought only among the nodes that the parent tag has left. where.index is
        // not applied here, so callers get all matches in order.
        for (const Node* text : showing(nodes, where.rowText)) rows.push_back(&rowAround(*text, *m_root));
        keepBelow(nodes, rows);
    }
    return nodes;
}

Nodes WindowView::withTag(int tag, const Where& where) const {
    Nodes nodes = visibleNodes(where);
    std::erase_if(nodes, [tag](Node* node) { return node->tag() != tag; });
    sortAsOneReads(nodes);
    // A stable sort, so nodes of equal depth keep the reading order from the line before.
    std::ranges::stable_sort(nodes, {}, [](Node* node) { return depthOf(*node); });
    return nodes;
}

Nodes WindowView::withText(std::string_view text, const Where& where) const {
    Nodes nodes = showing(visibleNodes(where), text);
    sortAsOneReads(nodes);
    return nodes;
}

std::vector<std::string> WindowView::texts(const Where& where) const {
    Nodes nodes = visibleNodes(where);
    std::erase_if(nodes, [](Node* node) { return textOf(*node).empty(); });
    sortAsOneReads(nodes);
    std::vector<std::string> found;
    for (const Node* node : nodes) found.push_back(textOf(*node));
    return found;
}

size_t WindowView::countTexts() const {
    return static_cast<size_t>(
        std::ranges::count_if(builtNodes(), [](Node* node) { return !textOf(*node).empty(); }));
}

size_t WindowView::pose() const {
    constexpr size_t kMultiplier = 31;
    size_t sum = 0;
    for (const Node* node : builtNodes()) {
        const engine::Transform& place = node->toParentTransform();
        // Multiplying before each addition makes the order count, so two nodes that swap places
        // normally change the sum. Overflow just wraps, as size_t is unsigned.
        for (const float value : {place.a, place.d, place.tx, place.ty, static_cast<float>(node->opacity())})
            sum = sum * kMultiplier + std::hash<float>()(value);
    }
    return sum;
}

std::vector<WindowId> openWindows() {
    return WindowManager::exists() ? windows().openWindowIds() : std::vector<WindowId>();
}

std::string describeScreen() {
    constexpr size_t kMostTexts = 60;
    std::string lines;
    for (const WindowId id : openWindows()) {
        // The id comes from the list of open windows, so the pointer is used without a check.
        const GameWindow& window = *windows().getWindow(id);
        lines += fmt::format("  {} {}{}:", static_cast<int>(id), window.getTypeName(),
                             window.getModalState() ? " (modal)" : "");
        const std::vector<std::string> shown = WindowView(id).texts();
        for (size_t i = 0; i < std::min(shown.size(), kMostTexts); ++i)
            lines += fmt::format(" \"{}\"", shown[i]);
        // With 61 texts, 60 are printed and the dots stand for the last.
        lines += shown.size() > kMostTexts ? " ...\n" : "\n";
    }
    return lines.empty() ? "  no window\n" : lines;
}

}  // namespace desktop
