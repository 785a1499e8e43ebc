#pragma once

#include <optional>

#include "engine/scene/geometry.h"

namespace engine {

/// One finger on the screen, in world points.
struct Touch {
    int id = 0;
    Point location;
    Point previous;
    Point start;

    /// Whether the finger is still less than `kClickSlop` from where it began, on both axes.
    bool isClick() const;
};

inline constexpr float kClickSlop = 8;

/// Something that the touch dispatcher offers touches to. A handler that is a node is kept alive
/// through each of its calls, so a callback may remove it.
class TouchHandler {
public:
    TouchHandler() = default;
    TouchHandler(const TouchHandler&) = delete;
    TouchHandler& operator=(const TouchHandler&) = delete;
    /// Unregisters.
    virtual ~TouchHandler();

    /// True claims the touch: only then does the handler hear the rest of it.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    /// The handler was unregistered, or registered anew, while it held a touch: no end will follow.
    virtual void onTouchDropped() {}
    /// A mouse wheel turned over a world point; `distance` is how far content should move up.
    /// True keeps it from later handlers.
    virtual bool onWheel(Point /*location*/, float /*distance*/) { return false; }
    /// The priority that the handler registers with, before the rules make it effective; none when it takes
    /// no touches. It holds while the handler is away, as a closed screen's controls are.
    virtual std::optional<int> ownTouchPriority() const { return std::nullopt; }
    /// Whether the handler would claim a new touch at this world point; asked without touching anything.
    virtual bool wouldClaim(Point /*world*/) const { return false; }

protected:
    /// Registers with the dispatcher, if there is one; see `TouchDispatcher::add`.
    void startTouches(int priority, bool swallows);
    void stopTouches();

private:
    friend class TouchDispatcher;

    /// Spares the many layers that never take touches a search of the dispatcher's list.
    bool m_everRegistered = false;
};

}  // namespace engine
