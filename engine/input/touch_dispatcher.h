#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/input/touch.h"
#include "engine/platform/service.h"

namespace engine {

class Node;

/// What turns a handler's own priority into its effective one, once, when it registers.
struct TouchRules {
    /// Above 0, handlers register as modal: while one of those exists, no other gets a new touch.
    /// A higher count is served first.
    int valve = 0;
    /// Unless 0, added to the priority while the valve is 0.
    int specialBase = 0;
    /// Each step puts later handlers `extraPriority` in front of earlier ones.
    int step = 0;
    int extraPriority = 10;
    /// Modal handlers that keep touches only from plain ones: those of lower levels still get theirs.
    bool overlay = false;

    int effectivePriority(int ownPriority) const;

    friend bool operator==(const TouchRules&, const TouchRules&) = default;
};

/// Offers each new touch to the handlers by rising priority, the latest registration first on a tie,
/// and sends the rest of the touch to those that claimed it. Changes made by a callback wait for the
/// end of the event, removals first.
///
/// While a modal handler exists, only the modal handlers of the highest level get new touches, besides
/// overlays and those whose priority was set by hand.
class TouchDispatcher : public Service<TouchDispatcher> {
public:
    /// Registers under the present rules, in place of the handler's earlier registration.
    /// A handler that swallows keeps the touches that it claims from later handlers.
    void add(TouchHandler& handler, int priority, bool swallows);
    void remove(TouchHandler& handler);

    /// The effective priority; none for a handler that is neither registered nor about to be.
    std::optional<int> priorityOf(const TouchHandler& handler) const;
    /// Sets the effective priority as it is given. False when the handler is not registered. A modal
    /// priority that differs from the registered one is served at any level, as long as modal handlers are.
    bool setPriority(const TouchHandler& handler, int priority);
    /// The highest valve count under which a registered handler, overlays included, is modal; 0 for none.
    int topModalLevel() const;
    /// Whether a new touch at this world point would be offered to the registered handler if it had this
    /// priority, with no handler served before it claiming and swallowing the touch.
    bool reaches(const TouchHandler& handler, Point world, int priority) const;
    /// The handlers that a new touch at this world point would be offered to after this one, if it claimed
    /// none, and that would claim it: in the order of service, up to the first that swallows it.
    std::vector<const TouchHandler*> claimantsAfter(const TouchHandler& handler, Point world) const;

    const TouchRules& rules() const { return m_rules; }
    void setRules(const TouchRules& rules) { m_rules = rules; }
    /// Notes the present rules for a subtree. A control that joins it later registers under them, so a modal
    /// window keeps its level and a plain one its place among the plain ones.
    void noteRulesFor(const std::shared_ptr<Node>& root);
    /// True raises the valve's count by one, false sets it to 0. Returns whether it is open.
    bool setPriorityValveEnable(bool enable);
    bool getPriorityValveEnable() const { return m_rules.valve != 0; }
    void stepNextActiveNodeExtraPriority() { ++m_rules.step; }
    void setSpecialPriorityBase(int base) { m_rules.specialBase = base; }
    int getSpecialPriorityBase() const { return m_rules.specialBase; }

    // What the host reports, in world points. An id names one finger from its beginning to its end.
    void touchBegan(int id, Point location);
    void touchMoved(int id, Point location);
    void touchEnded(int id, Point location);
    void touchCancelled(int id, Point location);
    void wheel(Point location, float distance);

    /// The nodes that claimed the latest new touch and still exist, in the order of their claims.
    std::vector<std::shared_ptr<Node>> lastClaimants() const;
    /// Whether a touch that has not ended is held by a handler in the node's subtree.
    bool isHeldWithin(const Node& root) const;
    /// Whether the handlers are being told of a touch now, so that what runs is a touch's own doing.
    bool isDispatching() const { return m_lockDepth > 0; }

private:
    friend class TouchHandler;

    struct Entry {
        TouchHandler* handler = nullptr;  ///< Null once it was destroyed during an event.
        int priority = 0;
        bool swallows = false;
        bool leaving = false;
        std::vector<int> claimedIds;
        /// What it registered with, which `setPriority` leaves.
        int registered = 0;
        bool overlay = false;

        /// Whether it counts in the levels of modal handlers.
        bool isLevelled() const { return priority == registered && !overlay; }
    };
    using TouchCallback = void (TouchHandler::*)(const Touch&);
    enum class Claim { Keep, Release };

    /// The rules that a handler registers under: the present ones, or those noted for its subtree.
    const TouchRules& rulesFor(const TouchHandler& handler) const;
    void forget(const TouchHandler& handler);
    void insert(Entry entry);
    void continueTouch(int id, Point location, TouchCallback callback, Claim claim);
    template <class Visitor>
    void offer(Visitor visitor);
    void applyChanges();

    TouchRules m_rules;
    std::map<std::weak_ptr<const Node>, TouchRules, std::owner_less<>> m_subtreeRules;
    std::vector<Entry> m_entries;
    std::vector<Entry> m_additions;
    std::map<int, Touch> m_touches;
    std::vector<std::weak_ptr<Node>> m_lastClaimants;
    int m_lockDepth = 0;
    bool m_unsorted = false;
};

inline TouchDispatcher& touches() {
    return TouchDispatcher::instance();
}

}  // namespace engine
