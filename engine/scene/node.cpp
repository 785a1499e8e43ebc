/*
 * Keeps the scene tree, its cached transforms and areas, and the entry and exit of subtrees.
 * Parents own children through shared pointers, while the way up is a raw pointer that insertion
 * sets and removal clears. Setters only mark caches stale; the transform and the subtree area are
 * recomputed when next read. Drawing walks down with the world transform and clip, and uses the
 * cached areas to skip what is out of sight. Actions and timers are handed to an activity object
 * that is made on first use.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/render/draw_list.h"
#include "engine/scene/node_activity.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr float kSmallestSide = 0.5f;

// Written as a negated >= so that a NaN side counts as too small.
bool isTooSmallToHit(Size size) {
    return !(size.width >= kSmallestSide && size.height >= kSmallestSide);
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    // A child that someone else holds outlives this node, so its raw parent pointer is cleared
    // before its exit hooks can follow it.
    for (const NodePtr& child : m_children) {
        child->m_parent = nullptr;
        const bool survives = child.use_count() > 1;
        if (survives) child->exit();
    }
}

// Placement

void Node::setPosition(Point position) {
    m_position = position;
    transformChanged();
}

void Node::setContentSize(Size size) {
    m_contentSize = size;
    transformChanged();
}

void Node::setAnchor(Point anchor) {
    m_anchor = anchor;
    transformChanged();
}

void Node::setIgnoreAnchor(bool ignore) {
    m_ignoresAnchor = ignore;
    transformChanged();
}

void Node::setScale(float x, float y) {
    m_scale = {x, y};
    transformChanged();
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    transformChanged();
}

void Node::setTurn(float degrees) {
    m_turn = degrees;
    transformChanged();
}

void Node::setZoom(float zoom) {
    m_zoom = zoom;
    transformChanged();
}

// Descendants need no notice: their own transforms are relative to the parent, and world
// transforms are composed on each call.
void Node::transformChanged() {
    m_transformStale = true;
    drawnAreaChanged();
}

bool Node::isVisible() const {
    return m_visible && (!m_parent || m_parent->isVisible());
}

void Node::setVisible(bool visible) {
    // Only the parent's area depends on this flag, as measuring a parent leaves out its hidden
    // children.
    if (std::exchange(m_visible, visible) != visible && m_parent) m_parent->drawnAreaChanged();
}

// The tree

Node* Node::childByTag(int tag) const {
    const auto found = std::find_if(m_children.begin(), m_children.end(),
                                    [tag](const NodePtr& child) { return child->m_tag == tag; });
    return found != m_children.end() ? found->get() : nullptr;
}

void Node::addChild(NodePtr child) {
    if (!child) return;
    // Read before the move, since a moved-from pointer could no longer be asked for its z.
    const int z = child->m_zOrder;
    addChild(std::move(child), z);
}

void Node::addChild(NodePtr child, int z) {
    if (child) childHolder().attach(std::move(child), z);
}

void Node::addChild(NodePtr child, int z, int tag) {
    if (child) child->m_tag = tag;
    addChild(std::move(child), z);
}

void Node::addInternalChild(NodePtr child, int z) {
    if (!child) return;
    child->m_internal = true;
    attach(std::move(child), z);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy keeps the child alive while it enters.
void Node::attach(NodePtr child, int z) {
    // A node must not be put under itself or its own descendant; that cycle would make walks up
    // the parents endless.
    for (const Node* node = this; node; node = node->m_parent) ENGINE_CHECK(node != child.get());
    if (child->m_parent) child->removeFromParent(Cleanup::Keep);
    child->m_zOrder = z;
    insertChild(child);
    // Entering comes last, so the child's hooks already find it in its new place.
    if (m_running) child->enter();
}

void Node::insertChild(NodePtr child) {
    child->m_parent = this;
    // Keeps the list sorted by z, which drawSubtree relies on. The upper bound puts equals last:
    // adding z 0 to 0, 0, 1 lands before the 1.
    const auto place = std::upper_bound(m_children.begin(), m_children.end(), child->m_zOrder,
                                        [](int z, const NodePtr& other) { return z < other->m_zOrder; });
    m_children.insert(place, std::move(child));
    drawnAreaChanged();
}

// The child must be in this node's list, as the search result is used without a check.
NodePtr Node::takeChild(const Node& child) {
    // From the back, where the children of a list that is being emptied are found first.
    const auto found = std::find_if(m_children.rbegin(), m_children.rend(),
                                    [&child](const NodePtr& other) { return other.get() == &child; });
    NodePtr taken = std::move(*found);
    // Turns the reverse iterator into a forward one at the same element; base() alone would point
    // one past it.
    m_children.erase(std::next(found).base());
    taken->m_parent = nullptr;
    drawnAreaChanged();
    return taken;
}

void Node::removeFromParent(Cleanup cleanup) {
    if (!m_parent) return;
    // Keeps the node alive to the end of this method, since taking it from the list may drop the
    // last other owner.
    const NodePtr self = shared_from_this();
    exit();
    if (cleanup == Cleanup::Stop) cleanUp();
    // Asked again because an exit hook may have removed the node already.
    if (m_parent) m_parent->takeChild(*this);
}

void Node::removeChildByTag(int tag, Cleanup cleanup) {
    if (Node* child = childHolder().childByTag(tag)) child->removeFromParent(cleanup);
}

void Node::removeAllChildren(Cleanup cleanup) {
    Node& holder = childHolder();
    // The copy keeps each child alive and the loop valid while exit hooks change the real list.
    // The parent test then skips children that have left meanwhile.
    const std::vector<NodePtr> children = holder.m_children;
    std::for_each(children.rbegin(), children.rend(), [&](const NodePtr& child) {
        if (child->m_parent == &holder && !child->m_internal) child->removeFromParent(cleanup);
    });
}

void Node::setZOrder(int z) {
    m_zOrder = z;
    // Taken out and put back without exit or entry, so actions go on. The new z must be stored
    // first, because insertChild sorts by it.
    if (Node* parent = m_parent) parent->insertChild(parent->takeChild(*this));
}

// Entry and exit. The hooks may change the tree, so both walk a copy of the children.

void Node::enter() {
    // Set before the hooks run, so isRunning() is true inside onEnter and a nested enter() returns
    // at once.
    if (std::exchange(m_running, true)) return;
    const NodePtr alive = keepAlive(this);
    if (m_activity) m_activity->followNode();
    onEnter();
    for (const NodePtr& child : std::vector(m_children)) {
        // onEnter or an earlier child may have made this node exit or moved this child elsewhere.
        if (m_running && child->m_parent == this) child->enter();
    }
}

void Node::exit() {
    const NodePtr alive = keepAlive(this);
    const bool wasRunning = std::exchange(m_running, false);
    // Runs even if this node had not entered, so that a child entered on its own is stopped too.
    for (const NodePtr& child : std::vector(m_children)) {
        if (child->m_parent == this) child->exit();
    }
    if (!wasRunning) return;
    if (m_activity) m_activity->followNode();
    onExit();
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    for (const NodePtr& child : m_children) child->cleanUp();
}

// Spaces

const Transform& Node::toParentTransform() const {
    if (!std::exchange(m_transformStale, false)) return m_toParent;

    // The turn only narrows x: the cosine is 0 at 90 degrees and -1 at 180, which mirrors the
    // node.
    const float scaleX = m_scale.x * m_zoom * std::cos(m_turn * kRadiansPerDegree);
    const float scaleY = m_scale.y * m_zoom;
    const float cosine = std::cos(m_rotation * kRadiansPerDegree);
    const float sine = std::sin(m_rotation * kRadiansPerDegree);
    // At 90 degrees (1, 0) goes to (0, -1), which is clockwise with y up. The translation stays 0
    // here because the pivot is mapped by the linear part alone below.
    m_toParent = {cosine * scaleX, -sine * scaleX, sine * scaleY, cosine * scaleY, 0, 0};

    const Size size = frameSize();
    const Point pivot{m_anchor.x * size.width, m_anchor.y * size.height};
    // Chooses the translation that puts the pivot in its place. With width 100, anchor 0.5, scale
    // 2 and position 200, it is 200 - 100 = 100, so the node spans 100 to 300. With the anchor
    // ignored it is 150, and the pivot stays at 250.
    const Point origin = m_position + ((m_ignoresAnchor ? pivot : Point{}) - m_toParent.apply(pivot));
    m_toParent.tx = origin.x;
    m_toParent.ty = origin.y;
    return m_toParent;
}

Transform Node::toWorldTransform() const {
    return m_parent ? m_parent->toWorldTransform() * toParentTransform() : toParentTransform();
}

Point Node::toLocal(Point world) const {
    const auto toLocal = toWorldTransform().inverse();
    return toLocal ? toLocal->apply(world) : Point{};
}

Rect Node::boundingBoxClip(Rect worldBox) const {
    // The clip lies in this node's own space, so it is mapped to world space before cutting; the
    // recursion then adds each ancestor's clip.
    if (const auto clip = clipArea()) worldBox = worldBox.intersection(toWorldTransform().apply(*clip));
    return m_parent ? m_parent->boundingBoxClip(worldBox) : worldBox;
}

Rect Node::worldBoundingBox() const {
    if (isTooSmallToHit(frameSize())) return {};
    const Rect box = boundingBoxClip(toWorldTransform().apply(Rect{{}, frameSize()}));
    // Tested again because scaling and clipping may have shrunk the box. An empty one contains no
    // point, so hitTest fails.
    return isTooSmallToHit(box.size) ? Rect{box.origin, {}} : box;
}

Rect Node::boundingBox() const {
    const Rect box = worldBoundingBox();
    if (box.empty() || !m_parent) return box;
    // Maps the clipped world box back, so under a rotated parent the result can be larger than the
    // node.
    const auto toParent = m_parent->toWorldTransform().inverse();
    return toParent ? toParent->apply(box) : Rect{};
}

bool Node::hitTest(Point world) const {
    return worldBoundingBox().contains(world);
}

// Actions and timers

NodeActivity& Node::activity() {
    // Made by the first run or schedule; the stopping and asking methods accept its absence and
    // create nothing.
    if (!m_activity) m_activity = std::make_shared<NodeActivity>(*this);
    return *m_activity;
}

void Node::run(const Action& action, int actionTag) {
    activity().run(action, actionTag);
}

void Node::stopAction(int actionTag) {
    if (m_activity) m_activity->stopAction(actionTag);
}

void Node::stopAllActions() {
    if (m_activity) m_activity->stopAllActions();
}

bool Node::isRunningAction(int actionTag) const {
    return m_activity && m_activity->isRunningAction(actionTag);
}

int Node::runningActionCount() const {
    return m_activity ? m_activity->actionCount() : 0;
}

void Node::schedule(std::string_view name, float interval, TimerCallback callback) {
    activity().schedule(name, interval, true, std::move(callback));
}

void Node::unschedule(std::string_view name) {
    if (m_activity) m_activity->unschedule(name);
}

void Node::unscheduleAll() {
    if (m_activity) m_activity->unscheduleAll();
}

bool Node::isScheduled(std::string_view name) const {
    return m_activity && m_activity->isScheduled(name);
}

// Drawing. Each node remembers the box that its subtree covers, so a row that is scrolled out of sight
// costs one comparison however much it holds.

void Node::drawnAreaChanged() {
    // A stale node's ancestors are stale already, unless it is hidden; showing it tells them.
    for (Node* node = this; node && !node->m_subtreeAreaStale; node = node->m_parent) {
        // Until the area is measured again, further changes to this node stop here at once.
        node->m_subtreeAreaStale = true;
    }
}

const Rect& Node::subtreeArea() const {
    if (m_subtreeAreaStale) measureSubtree();
    return m_subtreeArea;
}

void Node::measureSubtree() const {
    // Children report their areas in this node's space, so they unite directly with its own area.
    // Clipping happens there too, before the result is mapped to the parent's space.
    Rect area = drawnArea();
    for (const NodePtr& child : m_children) {
        if (child->m_visible) area = area.united(child->subtreeArea());
    }
    if (const auto clip = clipArea()) area = area.intersection(*clip);
    m_subtreeArea = area.empty() ? Rect{} : toParentTransform().apply(area);
    m_subtreeAreaStale = false;
}

void Node::visit(DrawList& list, const Transform& parentToWorld, const Rect& worldClip) {
    if (!m_visible) return;
    const Transform toWorld = parentToWorld * toParentTransform();
    const auto clip = clipArea();
    if (!clip) return drawSubtree(list, toWorld, worldClip);

    // Nested clips only ever narrow. When nothing is left the subtree is skipped before pushClip,
    // so pushes and pops stay paired.
    const Rect innerClip = worldClip.intersection(toWorld.apply(*clip));
    if (innerClip.empty()) return;
    list.pushClip(innerClip);
    drawSubtree(list, toWorld, innerClip);
    list.popClip();
}

void Node::drawSubtree(DrawList& list, const Transform& toWorld, const Rect& worldClip) {
    // A leaf has no children to cull and can do without the inverse.
    if (m_children.empty()) return draw(list, toWorld);
    const auto toLocal = toWorld.inverse();
    if (!toLocal) return;

    // Children's areas are in this node's space, so the clip is brought there once for all of
    // them. If this node sits at y = -300, a world clip from 0 to 400 becomes 300 to 700, and a
    // row at 0 to 50 is skipped.
    const Rect localClip = toLocal->apply(worldClip);
    const auto visitIfInSight = [&](const NodePtr& child) {
        // Visibility comes first, so a hidden child's area is not measured.
        if (child->m_visible && child->subtreeArea().intersects(localClip)) {
            child->visit(list, toWorld, worldClip);
        }
    };
    // The list is sorted by z, so a binary search finds where negative z ends; a child with z 0 is
    // drawn over this node.
    const auto firstInFront = std::partition_point(m_children.begin(), m_children.end(),
                                                   [](const NodePtr& child) { return child->m_zOrder < 0; });
    std::for_each(m_children.begin(), firstInFront, visitIfInSight);
    draw(list, toWorld);
    std::for_each(firstInFront, m_children.end(), visitIfInSight);
}

}  // namespace engine
