/*
 * Keeps the registered handlers sorted by effective priority and runs touches and wheel turns past
 * them. `add` computes that priority once; low values go first, and those at or below -1,000,000
 * are modal. `offer` walks the list with new input, while `continueTouch` sends the rest of a
 * touch to the entries that hold its id. Both raise `m_lockDepth`, during which `m_entries` must
 * neither grow nor shrink: removals are marked, additions queue up, and `applyChanges` carries
 * them out when the count is back at 0. `reaches` and `claimantsAfter` predict what `offer` would
 * do, so the three must change together.
 */
#include "engine/input/touch_dispatcher.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

#include "engine/platform/console.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr int64_t kModalBand = 1'000'000;
constexpr int64_t kNormalBand = 10'000'000;
constexpr int kLastModalPriority = -1'000'000;
// Handlers with a higher value than this get no new touch and no wheel turn, even when nothing
// modal exists.
constexpr int kLastServedPriority = 100'000'000;

/// The valve count under which a priority is modal; 0 for a priority that is not.
int modalLevel(int priority) {
    // Division cuts off the rest, so -2,000,005 is level 2 and -1,999,999 is level 1. Widening
    // first keeps the negation of the smallest int from overflowing.
    return priority <= kLastModalPriority ? static_cast<int>(-int64_t{priority} / kModalBand) : 0;
}

NodePtr ownerOf(TouchHandler* handler) {
    return keepAlive(dynamic_cast<Node*>(handler));
}

/// The handler's entry, unless that is on its way out.
auto* findEntry(auto& entries, const TouchHandler& handler) {
    const auto found = std::find_if(entries.begin(), entries.end(), [&handler](const auto& entry) {
        return entry.handler == &handler && !entry.leaving;
    });
    // This points into the vector, so it is good only until the next insertion, removal or sort.
    return found != entries.end() ? &*found : nullptr;
}

}  // namespace

int TouchRules::effectivePriority(int ownPriority) const {
    int64_t priority = ownPriority;
    if (valve > 0) {
        // With the valve at 2, an own priority of 5 becomes -2,000,005, and so does -5: within a
        // level the larger magnitude goes first, whatever its sign.
        priority = -kModalBand * valve - std::abs(priority);
    } else if (specialBase != 0) {
        priority += specialBase;
    } else {
        // With a stride of 10 and step 3, own priority 0 becomes 10,000,000 - 30 = 9,999,970.
        // After 1,000,000 such steps the count starts over, so the offset stays above 0. The clamp
        // keeps both divisors from being 0.
        const int64_t stride = std::clamp<int64_t>(extraPriority, 1, kNormalBand);
        priority += kNormalBand - stride * (step % (kNormalBand / stride));
    }
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits because a high valve leaves the range of int: 3000 would give
    // -3,000,000,000, which becomes the smallest int.
    return static_cast<int>(std::clamp<int64_t>(priority, Limits::min(), Limits::max()));
}

bool TouchDispatcher::setPriorityValveEnable(bool enable) {
    const int before = std::exchange(m_rules.valve, enable ? m_rules.valve + 1 : 0);
    if (m_rules.valve != before) console("Touch priority valve: {}", m_rules.valve);
    return getPriorityValveEnable();
}

// Registration

void TouchDispatcher::noteRulesFor(const std::shared_ptr<Node>& root) {
    // Expired keys go first, or the map would keep an entry for every subtree that was ever noted.
    std::erase_if(m_subtreeRules, [](const auto& noted) { return noted.first.expired(); });
    m_subtreeRules[root] = m_rules;
}

const TouchRules& TouchDispatcher::rulesFor(const TouchHandler& handler) const {
    // The search starts at the handler's own node and goes up, so the nearest noted ancestor wins.
    // A handler that is not a node gets the present rules.
    for (auto* node = dynamic_cast<const Node*>(&handler); node; node = node->parent()) {
        const auto noted = m_subtreeRules.find(node->weak_from_this());
        if (noted != m_subtreeRules.end()) return noted->second;
    }
    return m_rules;
}

void TouchDispatcher::add(TouchHandler& handler, int priority, bool swallows) {
    // During an event this only marks the old entry, so that one and the new one exist side by
    // side until `applyChanges`. It comes before the flag is set, which saves a first registration
    // the search.
    remove(handler);
    handler.m_everRegistered = true;
    const TouchRules& rules = rulesFor(handler);
    const int effective = rules.effectivePriority(priority);
    Entry entry{&handler, effective, swallows, false, {}, effective, rules.overlay};
    if (m_lockDepth > 0) {
        m_additions.push_back(std::move(entry));
    } else {
        insert(std::move(entry));
    }
}

void TouchDispatcher::insert(Entry entry) {
    // This finds the first entry that is not lower, so a new 5 in 1, 5, 5, 9 lands before both
    // others. The binary search needs the list to be sorted already.
    const auto place = std::partition_point(m_entries.begin(), m_entries.end(), [&entry](const Entry& other) {
        return other.priority < entry.priority;
    });
    m_entries.insert(place, std::move(entry));
}

void TouchDispatcher::remove(TouchHandler& handler) {
    if (!handler.m_everRegistered) return;
    std::erase_if(m_additions, [&handler](const Entry& entry) { return entry.handler == &handler; });
    Entry* entry = findEntry(m_entries, handler);
    if (!entry) return;
    if (m_lockDepth > 0) {
        entry->leaving = true;
        return;
    }
    // Noted before the entry is erased, as the handler is told last, when the list is whole again
    // and may be changed by the callback.
    const bool heldTouch = !entry->claimedIds.empty();
    m_entries.erase(m_entries.begin() + (entry - m_entries.data()));
    if (heldTouch) handler.onTouchDropped();
}

void TouchDispatcher::forget(const TouchHandler& handler) {
    // Unlike `findEntry`, this also matches entries that are marked as leaving, since none may
    // keep a pointer to a destroyed handler.
    const auto isOfHandler = [&handler](const Entry& entry) { return entry.handler == &handler; };
    std::erase_if(m_additions, isOfHandler);
    if (m_lockDepth == 0) {
        std::erase_if(m_entries, isOfHandler);
        return;
    }
    // The entry stays in place as a blank with its old priority, so that a running loop keeps its
    // position and order. Without claimed ids it is passed over wherever a claim leads to a call
    // on the handler.
    for (Entry& entry : m_entries) {
        if (isOfHandler(entry))
            entry = {nullptr, entry.priority, entry.swallows, true, {}, entry.registered, false};
    }
}

std::optional<int> TouchDispatcher::priorityOf(const TouchHandler& handler) const {
    for (const auto* entries : {&m_additions, &m_entries}) {
        if (const Entry* entry = findEntry(*entries, handler)) return entry->priority;
    }
    return std::nullopt;
}

bool TouchDispatcher::setPriority(const TouchHandler& handler, int priority) {
    Entry* entry = findEntry(m_additions, handler);
    if (!entry) entry = findEntry(m_entries, handler);
    if (!entry) return false;
    // `registered` stays as it was, so a changed entry no longer counts in the levels: one
    // registered at -1,000,000 and moved to -3,000,000 does not cover level 2.
    m_unsorted |= std::exchange(entry->priority, priority) != priority;
    applyChanges();
    return true;
}

int TouchDispatcher::topModalLevel() const {
    int top = 0;
    for (const auto* entries : {&m_additions, &m_entries}) {
        for (const Entry& entry : *entries) {
            // Goes by the registered priority and counts overlays and waiting additions, unlike
            // the top level in `offer`.
            if (!entry.leaving) top = std::max(top, modalLevel(entry.registered));
        }
    }
    return top;
}

void TouchDispatcher::applyChanges() {
    if (m_lockDepth > 0) return;

    // Still locked: a handler that hears of its loss may make further changes.
    ++m_lockDepth;
    const auto losesTouch = [](const Entry& entry) { return entry.leaving && !entry.claimedIds.empty(); };
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        if (!losesTouch(*entry)) {
            ++entry;
            continue;
        }
        // The ids are cleared before the call so that the entry isn't found again. The search then
        // restarts, because the callback may have marked entries that were already passed.
        entry->claimedIds.clear();
        entry->handler->onTouchDropped();
        entry = m_entries.begin();
    }
    --m_lockDepth;

    std::erase_if(m_entries, [](const Entry& entry) { return entry.leaving; });
    // Sorting must come before the additions, as `insert` relies on the order. It is stable, so
    // entries of equal priority keep their places.
    if (std::exchange(m_unsorted, false)) {
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [](const Entry& a, const Entry& b) { return a.priority < b.priority; });
    }
    // Inserted in the order of registration, so the latest ends up first on a tie.
    for (Entry& entry : std::exchange(m_additions, {})) insert(std::move(entry));
}

bool TouchDispatcher::reaches(const TouchHandler& handler, Point world, int priority) const {
    const Entry* target = findEntry(m_entries, handler);
    if (!target) return false;
    // The levels, order and cut-off of `offer`, with the handler at that priority.
    const bool isTargetLevelled = priority == target->registered && !target->overlay;
    int topLevel = isTargetLevelled ? modalLevel(priority) : 0;
    // Any modal priority, even one set by hand, shuts plain handlers out through the cut-off at
    // the end.
    bool isModalServed = priority <= kLastModalPriority;
    for (const Entry& entry : m_entries) {
        if (!entry.handler || &entry == target) continue;
        if (entry.isLevelled()) topLevel = std::max(topLevel, modalLevel(entry.priority));
        isModalServed |= entry.priority <= kLastModalPriority;
    }
    const auto isCovered = [topLevel](int level) { return level != 0 && level < topLevel; };
    if (isTargetLevelled && isCovered(modalLevel(priority))) return false;
    for (const Entry& entry : m_entries) {
        // An entry of equal priority counts as served later, so only strictly lower ones can take
        // the touch first.
        if (!entry.handler || entry.leaving || &entry == target || entry.priority >= priority) continue;
        if (entry.isLevelled() && isCovered(modalLevel(entry.priority))) continue;
        if (entry.swallows && entry.handler->wouldClaim(world)) return false;
    }
    return priority <= (isModalServed ? kLastModalPriority : kLastServedPriority);
}

std::vector<const TouchHandler*> TouchDispatcher::claimantsAfter(const TouchHandler& handler,
                                                                 Point world) const {
    std::vector<const TouchHandler*> claimants;
    const Entry* target = findEntry(m_entries, handler);
    if (!target) return claimants;
    // The levels, order and cut-off of `offer`.
    int topLevel = 0;
    for (const Entry& entry : m_entries) {
        if (entry.handler && entry.isLevelled()) topLevel = std::max(topLevel, modalLevel(entry.priority));
    }
    int cutOff = kLastServedPriority;
    bool isAfterTarget = false;
    for (const Entry& entry : m_entries) {
        // Modal entries sort first, so the cut-off has dropped before the first plain entry is
        // looked at.
        if (entry.priority <= kLastModalPriority) cutOff = kLastModalPriority;
        if (entry.priority > cutOff) break;
        if (&entry == target) {
            isAfterTarget = true;
            continue;
        }
        if (!isAfterTarget || !entry.handler || entry.leaving) continue;
        if (entry.isLevelled() && modalLevel(entry.priority) != 0 && modalLevel(entry.priority) < topLevel)
            continue;
        if (!entry.handler->wouldClaim(world)) continue;
        claimants.push_back(entry.handler);
        // The swallowing handler is itself in the list, as its last member.
        if (entry.swallows) break;
    }
    return claimants;
}

// Events

/// Shows the visitor each entry that may take new input, until it returns true.
template <class Visitor>
void TouchDispatcher::offer(Visitor visitor) {
    // Settled before the first callback, so what handlers do during the event doesn't shift the
    // levels for the others.
    int topLevel = 0;
    for (const Entry& entry : m_entries) {
        if (entry.handler && entry.isLevelled()) topLevel = std::max(topLevel, modalLevel(entry.priority));
    }
    ++m_lockDepth;
    int cutOff = kLastServedPriority;
    for (Entry& entry : m_entries) {
        if (entry.priority <= kLastModalPriority) cutOff = kLastModalPriority;
        // With entries at -2,000,000, -1,000,000 and 0, the top level is 2: the first is served,
        // the second is covered, and the third ends the loop here.
        if (entry.priority > cutOff) break;
        // Only a destroyed handler is skipped; one that an earlier callback removed is still shown
        // the input, as its removal waits.
        if (!entry.handler) continue;
        // A modal window below the top one is covered, however little of it the top one hides.
        if (entry.isLevelled() && modalLevel(entry.priority) != 0 && modalLevel(entry.priority) < topLevel)
            continue;
        const NodePtr owner = ownerOf(entry.handler);
        if (visitor(entry, owner)) break;
    }
    --m_lockDepth;
    applyChanges();
}

void TouchDispatcher::touchBegan(int id, Point location) {
    // The host lost the end of this finger's previous touch.
    if (const auto open = m_touches.find(id); open != m_touches.end()) {
        // The location is passed by value, which matters because the call erases the map entry
        // that it comes from.
        touchCancelled(id, open->second.location);
    }
    const Touch touch{id, location, location, location};
    m_touches[id] = touch;
    m_lastClaimants.clear();
    offer([&](Entry& entry, const NodePtr& owner) {
        if (!entry.handler->onTouchBegan(touch)) return false;
        // The callback may have destroyed a handler that is not a node, hence the second look. One
        // that merely unregistered still gets the id, so `applyChanges` tells it of the drop.
        if (entry.handler) entry.claimedIds.push_back(id);
        if (owner) m_lastClaimants.push_back(owner);
        return entry.swallows;
    });
}

void TouchDispatcher::touchMoved(int id, Point location) {
    continueTouch(id, location, &TouchHandler::onTouchMoved, Claim::Keep);
}

void TouchDispatcher::touchEnded(int id, Point location) {
    continueTouch(id, location, &TouchHandler::onTouchEnded, Claim::Release);
}

void TouchDispatcher::touchCancelled(int id, Point location) {
    continueTouch(id, location, &TouchHandler::onTouchCancelled, Claim::Release);
}

void TouchDispatcher::continueTouch(int id, Point location, TouchCallback callback, Claim claim) {
    const auto open = m_touches.find(id);
    if (open == m_touches.end()) return;
    open->second.previous = std::exchange(open->second.location, location);
    // A copy, as callbacks may begin or end touches and so change the map.
    const Touch touch = open->second;
    if (claim == Claim::Release) m_touches.erase(open);

    ++m_lockDepth;
    for (Entry& entry : m_entries) {
        const auto claimed = std::find(entry.claimedIds.begin(), entry.claimedIds.end(), id);
        if (claimed == entry.claimedIds.end()) continue;
        // Released before the call, so a handler that unregisters in its end callback does not
        // hear `onTouchDropped` as well.
        if (claim == Claim::Release) entry.claimedIds.erase(claimed);
        const NodePtr owner = ownerOf(entry.handler);
        (entry.handler->*callback)(touch);
    }
    --m_lockDepth;
    applyChanges();
}

void TouchDispatcher::wheel(Point location, float distance) {
    // Here true alone ends the round, whether or not the entry swallows touches.
    offer([&](Entry& entry, const NodePtr&) { return entry.handler->onWheel(location, distance); });
}

bool TouchDispatcher::isHeldWithin(const Node& root) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [&root](const Entry& entry) {
        if (!entry.handler || entry.claimedIds.empty()) return false;
        // The root counts as part of its own subtree; a handler that is not a node is never within
        // one.
        for (const Node* node = dynamic_cast<const Node*>(entry.handler); node; node = node->parent()) {
            if (node == &root) return true;
        }
        return false;
    });
}

std::vector<NodePtr> TouchDispatcher::lastClaimants() const {
    std::vector<NodePtr> nodes;
    for (const auto& claimant : m_lastClaimants) {
        if (NodePtr node = claimant.lock()) nodes.push_back(std::move(node));
    }
    return nodes;
}

}  // namespace engine
