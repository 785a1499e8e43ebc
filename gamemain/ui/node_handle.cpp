// Finding nodes, and what all handles share. Each kind's own operations are in node_handle_kinds.cpp.

#include "gamemain/ui/node_handle.h"

#include <fmt/core.h>

#include "engine/controls/button.h"
#include "engine/controls/scroll_view.h"
#include "engine/platform/misses.h"
#include "engine/scene/sprite.h"
#include "gamemain/ui/node_copy.h"
#include "gamemain/ui/ui_event_listener.h"
#include "gamemain/ui/widgets/layer_event.h"
#include "gamemain/ui/widgets/touch_text_field.h"

// The parent itself is not tested. Direct children win over deeper nodes, but below them the
// search finishes one child's subtree before it enters the next: with children A and B, a match
// three levels down in A is returned before a direct child of B.
engine::Node* getNodeByID_impl(const engine::Node& parent, int tag) {
    if (engine::Node* child = parent.childByTag(tag)) return child;
    for (const engine::NodePtr& child : parent.children()) {
        if (engine::Node* found = getNodeByID_impl(*child, tag)) return found;
    }
    return nullptr;
}

NodeHandle NodeLookup::node(int tag) const {
    return NodeHandle(require<engine::Node>(tag));
}

LabelHandle NodeLookup::label(int tag) const {
    // TextHolder is not itself a node type here, so a second dynamic cast crosses over to the
    // node. A null from a failed lookup stays null and gives an empty handle.
    return LabelHandle(dynamic_cast<engine::Node*>(require<engine::TextHolder>(tag)));
}

SpriteHandle NodeLookup::sprite(int tag) const {
    return SpriteHandle(require<engine::Sprite>(tag));
}

ButtonHandle NodeLookup::button(int tag) const {
    return ButtonHandle(require<engine::Button>(tag));
}

LayerHandle NodeLookup::layer(int tag) const {
    return LayerHandle(require<LayerEvent>(tag));
}

ScrollHandle NodeLookup::scrollView(int tag) const {
    return ScrollHandle(require<engine::ScrollView>(tag));
}

TextFieldHandle NodeLookup::textField(int tag) const {
    return TextFieldHandle(require<TouchTextFieldTTF>(tag));
}

NodeHandle NodeLookup::optionalNode(int tag) const {
    // Goes past `require`, which is what would report the miss.
    return NodeHandle(findNode(tag));
}

void NodeLookup::showOnly(int shownTag, std::initializer_list<int> tags) const {
    for (const int tag : tags) node(tag).setVisible(tag == shownTag);
}

void NodeLookup::reportMissing(int tag) const {
    const std::string place = lookupPlace();
    // Keeps a chain to one report: if node 1 is missing, `node(1).label(2)` reports 1, and the
    // lookup of 2 on the empty handle ends here.
    if (place.empty()) return;
    // Searches again to tell absence from a wrong kind: "7 in node 3" against "7 in node 3 is of
    // another kind". Only the first node with the tag counts, even if a later one would have the
    // right kind.
    engine::reportMiss(engine::MissKind::Node,
                       fmt::format("{} in {}{}", tag, place, findNode(tag) ? " is of another kind" : ""));
}

NodeRef::NodeRef(engine::Node* target) : m_node(engine::keepAlive(target)) {}

bool NodeRef::isVisible() const {
    return *this && get()->isVisible();
}

int NodeRef::tag() const {
    return *this ? get()->tag() : 0;
}

engine::Point NodeRef::position() const {
    return *this ? get()->position() : engine::Point{};
}

engine::Size NodeRef::size() const {
    return *this ? get()->contentSize() : engine::Size{};
}

NodeHandle NodeRef::parent() const {
    return NodeHandle(*this ? get()->parent() : nullptr);
}

NodeHandle NodeRef::addCopy(const NodeRef& original) const {
    // The z is passed on because `add` would otherwise use 0. The copy is complete before it is
    // attached, so a node can also receive a copy of itself.
    return *this && original ? add(copyNode(*original.get()), original.get()->zOrder()) : NodeHandle();
}

NodeHandle NodeRef::add(engine::NodePtr child, int z) const {
    if (!*this) return {};
    // Must be made before the move below, which leaves `child` null.
    NodeHandle added(child.get());
    get()->addChild(std::move(child), z);
    return added;
}

void NodeRef::removeAllChildren() const {
    if (const engine::NodePtr target = m_node.lock()) target->removeAllChildren();
}

void NodeRef::remove() const {
    // The locked pointer keeps the node alive until the call returns, even if its parent held the
    // last other reference.
    if (const engine::NodePtr target = m_node.lock()) target->removeFromParent();
}

void NodeRef::bind(int events, std::function<TapSound(engine::Node&)> handler) const {
    const auto bits = [events](unsigned tap, unsigned click) {
        if (events == kTapEvent) return tap;
        return events == kClickEvent ? click : static_cast<unsigned>(events);
    };
    auto listener = [react = std::move(handler)](engine::Node& sender) {
        // The sound comes after the handler, and the sender is not touched again, so the handler
        // may remove it.
        if (react(sender) == TapSound::Click) UIEventListener::playButtonClickSound();
    };
    if (auto* control = as<engine::Control>()) {
        control->addListener(bits(engine::CONTROL_EVENT_TOUCH_UP_INSIDE, engine::CONTROL_EVENT_CLICK),
                             std::move(listener));
    } else if (auto* area = as<LayerEvent>()) {
        area->addListener(bits(LAYER_EVENT_CLICK, LAYER_EVENT_CLICK), std::move(listener));
    } else if (*this) {
        // Reached only by a live node of another kind; an empty handle binds nothing and stays
        // silent.
        engine::reportMiss(engine::MissKind::Node, fmt::format("{} takes no touches", tag()));
    }
}

engine::Node* NodeRef::findNode(int wanted) const {
    return *this ? getNodeByID_impl(*get(), wanted) : nullptr;
}

std::string NodeRef::lookupPlace() const {
    return *this ? fmt::format("node {}", tag()) : std::string();
}

// None of these four conversions checks the kind or reports a miss. The check is made anew in each
// operation of the resulting handle.
LabelHandle NodeHandle::asLabel() const {
    return LabelHandle(get());
}

SpriteHandle NodeHandle::asSprite() const {
    return SpriteHandle(get());
}

ButtonHandle NodeHandle::asButton() const {
    return ButtonHandle(get());
}

LayerHandle NodeHandle::asLayer() const {
    return LayerHandle(get());
}
