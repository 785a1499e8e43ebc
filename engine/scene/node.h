#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/scene/scheduler.h"

namespace engine {

class Action;
class DrawList;
class Node;
class NodeActivity;

using NodePtr = std::shared_ptr<Node>;

/// The tag of a node or an action that was given none.
inline constexpr int kNoTag = -1;

/// An element of the scene graph: a transform, children, actions and timers. Make nodes with
/// `std::make_shared`; a parent owns its children. A constructor may add children.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Placement

    /// Where the anchor lies in the parent's space (the lower left corner if the anchor is ignored).
    Point position() const { return m_position; }
    void setPosition(Point position);
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }

    Size contentSize() const { return m_contentSize; }
    virtual void setContentSize(Size size);
    /// The size that anchor, frame and hit tests go by: the content size, or a scroll view's view size.
    virtual Size frameSize() const { return m_contentSize; }

    /// The point that is placed, scaled about and turned about, in fractions of the content size.
    Point anchor() const { return m_anchor; }
    void setAnchor(Point anchor);
    bool ignoresAnchor() const { return m_ignoresAnchor; }
    /// Places the node by its lower left corner; scale and rotation still turn about the anchor.
    void setIgnoreAnchor(bool ignore);

    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    void setScale(float x, float y);
    void setScale(float scale) { setScale(scale, scale); }
    void setScaleX(float x) { setScale(x, m_scale.y); }
    void setScaleY(float y) { setScale(m_scale.x, y); }

    /// Degrees, clockwise.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees);
    /// Degrees about the vertical axis, as a card is turned over: edge-on at 90, mirrored at 180.
    float turn() const { return m_turn; }
    void setTurn(float degrees);

    // Appearance

    /// Whether this node and all its ancestors are set visible.
    bool isVisible() const;
    /// This node's own flag alone.
    bool isSelfVisible() const { return m_visible; }
    void setVisible(bool visible);

    /// Tint and opacity apply to what this node draws itself, not to its children.
    Color color() const { return m_color; }
    virtual void setColor(Color color) { m_color = color; }
    uint8_t opacity() const { return m_opacity; }
    virtual void setOpacity(uint8_t opacity) { m_opacity = opacity; }

    // Identity

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    /// Any value that the node's user wants to find again, such as the id that a row stands for.
    void setUserValue(std::any value) { m_userValue = std::move(value); }
    /// Null unless the value has exactly this type.
    template <class T>
    const T* userValue() const {
        return std::any_cast<T>(&m_userValue);
    }

    // The tree

    Node* parent() const { return m_parent; }
    /// In drawing order: by z, then by insertion. Copy the list before adding or removing in a loop.
    const std::vector<NodePtr>& children() const { return m_children; }
    /// The first direct child with this tag, or null.
    Node* childByTag(int tag) const;

    /// Adds a child, which keeps the z and tag that are not given. A child that has a parent moves here
    /// with its actions; null is ignored. It enters at once if this node has entered.
    void addChild(NodePtr child);
    void addChild(NodePtr child, int z);
    void addChild(NodePtr child, int z, int tag);
    /// The node that `addChild` puts children into: this one, or a scroll view's container.
    virtual Node& childHolder() { return *this; }

    /// What becomes of the actions and timers of a removed subtree.
    enum class Cleanup {
        Stop,  ///< They are dropped.
        Keep   ///< They pause, and go on when the subtree enters again.
    };
    /// Removal destroys a node that nobody else holds.
    void removeFromParent(Cleanup cleanup = Cleanup::Stop);
    void removeChildByTag(int tag, Cleanup cleanup = Cleanup::Stop);
    /// Empties `childHolder()` of all but its internal children.
    void removeAllChildren(Cleanup cleanup = Cleanup::Stop);

    /// Marks a child that a widget makes for itself, such as a button's title. Copies leave it out.
    void setInternal(bool internal) { m_internal = internal; }
    bool isInternal() const { return m_internal; }

    int zOrder() const { return m_zOrder; }
    /// Also moves the node behind its siblings of the same z in the list, so that it is drawn over them.
    void setZOrder(int z);

    // Entry and exit

    /// Starts the subtree's actions, timers and touch handling, parents first. Does nothing when the node
    /// has entered already, and works in a scene that is not running yet.
    void enter();
    /// The reverse of `enter`, children first; actions and timers pause.
    void exit();
    bool isRunning() const { return m_running; }
    /// Drops the actions and timers of the whole subtree.
    void cleanUp();

    // Spaces. World points are screen points.

    const Transform& toParentTransform() const;
    Transform toWorldTransform() const;
    Point toWorld(Point local) const { return toWorldTransform().apply(local); }
    /// Under a scale of 0 every point maps to the origin.
    Point toLocal(Point world) const;
    /// The node's box in the parent's space, unclipped.
    Rect frame() const { return toParentTransform().apply(Rect{{}, frameSize()}); }
    /// The node's box in the parent's space, cut to what enclosing scroll views show.
    /// Empty when a side of it is below half a point.
    Rect boundingBox() const;
    /// The same box in world space.
    Rect worldBoundingBox() const;
    /// Cuts a world-space box to what this node and its ancestors show.
    Rect boundingBoxClip(Rect worldBox) const;
    /// Whether a world point lies in `boundingBox()`. Visibility is not asked.
    bool hitTest(Point world) const;

    // Actions (engine/actions/actions.h) and timers. Both advance only between entry and exit.

    void run(const Action& action, int actionTag = kNoTag);
    /// Stopping leaves every value where it is.
    void stopAction(int actionTag);
    void stopAllActions();
    bool isRunningAction(int actionTag) const;
    int runningActionCount() const;

    /// Calls back every `interval` seconds, or each frame for 0. Replaces this node's timer of that name.
    void schedule(std::string_view name, float interval, TimerCallback callback);
    void unschedule(std::string_view name);
    void unscheduleAll();
    bool isScheduled(std::string_view name) const;

    // Drawing

    /// Draws the subtree: children below z 0, the node, the other children. Subtrees that lie outside
    /// `worldClip` are skipped as a whole.
    void visit(DrawList& list, const Transform& parentToWorld, const Rect& worldClip);

protected:
    /// Called once for each entry, before the children enter.
    virtual void onEnter() {}
    /// Called once for each exit, after the children have left.
    virtual void onExit() {}

    /// Submits what the node itself shows. Must not change the tree.
    virtual void draw(DrawList& /*list*/, const Transform& /*toWorld*/) {}
    /// The box in the node's own space that `draw` stays within; culling relies on it. Override it where
    /// that is not the content box, and call `drawnAreaChanged` whenever the answer changes.
    virtual Rect drawnArea() const { return {{}, m_contentSize}; }
    void drawnAreaChanged();
    /// The box in the node's own space outside which nothing of the subtree is drawn, if there is one.
    /// Call `transformChanged` whenever this answer or that of `frameSize` changes.
    virtual std::optional<Rect> clipArea() const { return std::nullopt; }

    void transformChanged();

    /// Adds an internal child to this very node, whatever `childHolder` says. Null is ignored.
    void addInternalChild(NodePtr child, int z);
    /// An enlargement on top of the scale, as of a pressed button; `scaleX` and `scaleY` don't show it.
    void setZoom(float zoom);

private:
    void attach(NodePtr child, int z);
    void insertChild(NodePtr child);
    NodePtr takeChild(const Node& child);
    const Rect& subtreeArea() const;
    void measureSubtree() const;
    void drawSubtree(DrawList& list, const Transform& toWorld, const Rect& worldClip);
    NodeActivity& activity();

    // What culling reads comes first, to share a cache line.
    mutable Rect m_subtreeArea;  ///< All that the subtree draws, in the parent's space.
    mutable bool m_subtreeAreaStale = true;
    mutable bool m_transformStale = true;
    bool m_visible = true;
    bool m_running = false;
    int m_zOrder = 0;

    mutable Transform m_toParent;
    Point m_position;
    Size m_contentSize;
    Point m_anchor;
    Point m_scale{1, 1};
    float m_rotation = 0;
    float m_turn = 0;
    float m_zoom = 1;
    bool m_internal = false;
    bool m_ignoresAnchor = false;
    Color m_color;
    uint8_t m_opacity = kOpaque;
    int m_tag = kNoTag;
    std::any m_userValue;

    Node* m_parent = nullptr;
    std::vector<NodePtr> m_children;
    std::shared_ptr<NodeActivity> m_activity;
};

/// Holds a node through a callback that may remove it. Null for null, and for a node that is not shared.
inline NodePtr keepAlive(Node* node) {
    return node ? node->weak_from_this().lock() : nullptr;
}

/// Shares the ownership of a node that is held by a `shared_ptr`, keeping its type.
template <class T>
std::shared_ptr<T> shared(T& node) {
    return std::static_pointer_cast<T>(node.shared_from_this());
}

}  // namespace engine
