#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "gamemain/ui/window_ids.h"

namespace desktop {

/// Narrows a search in a window that has a tag or a text more than once. Calls chain:
/// `inside(kLeftPanel).nth(2)`.
struct Where {
    int parentTag = engine::kNoTag;
    std::string rowText = {};
    size_t index = 0;

    Where inRowOf(std::string_view text) const { return {parentTag, std::string(text), index}; }
    Where nth(size_t place) const { return {parentTag, rowText, place}; }
};

/// Below a node with this tag.
inline Where inside(int tag) {
    return {.parentTag = tag};
}
/// In the row or cell of a list that shows this text; outside a list, under the text's parent.
inline Where inRowOf(std::string_view text) {
    return Where().inRowOf(text);
}
/// Counted from 0 as one reads: from the top, then from the left.
inline Where nth(size_t place) {
    return Where().nth(place);
}

/// What a node reads as: a label's text without markup, or a button's title. Empty for other nodes.
std::string textOf(const engine::Node& node);
/// The middle of the node on the screen, also while it is scrolled out of view.
engine::Point centreOf(const engine::Node& node);
/// Whether the node is `ancestor` or lies in its subtree.
bool isBelow(const engine::Node& node, const engine::Node& ancestor);

/// What a player can see of a window, scrolling included. A closed window shows nothing.
/// Make one for each question: it does not outlast a frame.
class WindowView {
public:
    using Nodes = std::vector<engine::Node*>;

    explicit WindowView(WindowId id);

    bool isOpen() const { return m_root != nullptr; }
    bool holds(const engine::Node& node) const;

    /// The visible nodes with this tag: the outermost first, then as one reads.
    Nodes withTag(int tag, const Where& where = {}) const;
    /// The visible nodes that read exactly so; without any, those that contain the text.
    Nodes withText(std::string_view text, const Where& where = {}) const;
    /// Every text that is not empty, as one reads.
    std::vector<std::string> texts(const Where& where = {}) const;
    // Unlike the above, these two leave rows unbuilt that wait to come into view.
    size_t countTexts() const;
    /// Changes whenever something in the window moves, grows or fades.
    size_t pose() const;

private:
    Nodes builtNodes() const;
    Nodes visibleNodes(const Where& where) const;

    engine::Node* m_root = nullptr;
};

/// The open windows' ids in ascending order; none while the game is not running.
std::vector<WindowId> openWindows();
/// A line for each open window with the texts that it shows.
std::string describeScreen();

}  // namespace desktop
