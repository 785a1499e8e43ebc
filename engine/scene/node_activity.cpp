/*
 * Runs the actions and the named timers of one node. The scheduler calls `advance` in its action
 * phase until that returns false; `wakeActions` puts the object back on its list when an action is
 * added or the node starts running. Timers list themselves with the scheduler, so here they are
 * only started, paused and erased. Stopping an action sets a flag on its shared record, which an
 * `advance` in progress still sees although it walks a copy of the list.
 */
#include "engine/scene/node_activity.h"

#include <algorithm>
#include <utility>

#include "engine/actions/action.h"
#include "engine/scene/node.h"

namespace engine {

struct NodeActivity::RunningAction {
    std::unique_ptr<Playback> playback;
    int tag = kNoTag;
    bool started = false;
    bool stopped = false;
};

void NodeActivity::run(const Action& action, int tag) {
    m_actions.push_back(std::make_shared<RunningAction>(RunningAction{action.play(), tag}));
    wakeActions();
}

void NodeActivity::stopAction(int tag) {
    for (const auto& action : m_actions) action->stopped |= action->tag == tag;
    dropStoppedActions();
}

void NodeActivity::stopAllActions() {
    // The list is emptied first, and the flags then reach the copies that a running `advance`
    // holds.
    for (const auto& action : std::exchange(m_actions, {})) action->stopped = true;
}

bool NodeActivity::isRunningAction(int tag) const {
    return std::any_of(m_actions.begin(), m_actions.end(),
                       [tag](const auto& action) { return action->tag == tag; });
}

int NodeActivity::actionCount() const {
    return static_cast<int>(m_actions.size());
}

void NodeActivity::schedule(std::string_view name, float seconds, bool repeats, TimerCallback callback) {
    auto keepingNodeAlive = [&node = m_node, callback = std::move(callback)](float elapsed) {
        // The callback may release the last other reference to the node, so this one lasts until
        // it returns.
        const NodePtr alive = keepAlive(&node);
        callback(elapsed);
    };
    // A name that is in use keeps its entry, and starting that timer again replaces the earlier
    // countdown.
    Timer& timer = m_timers[std::string(name)];
    if (repeats) {
        timer.start(seconds, std::move(keepingNodeAlive));
    } else {
        timer.startOnce(seconds, std::move(keepingNodeAlive));
    }
    // Starting a timer also resumes it, so the pause for a node that is not running has to come
    // afterwards.
    timer.setPaused(!m_node.isRunning());
}

void NodeActivity::unschedule(std::string_view name) {
    if (const auto found = m_timers.find(name); found != m_timers.end()) m_timers.erase(found);
}

void NodeActivity::unscheduleAll() {
    m_timers.clear();
}

bool NodeActivity::isScheduled(std::string_view name) const {
    const auto found = m_timers.find(name);
    // A one-shot timer stays in the map after its call, so finding the name is not enough.
    return found != m_timers.end() && found->second.isActive();
}

void NodeActivity::followNode() {
    for (auto& [name, timer] : m_timers) timer.setPaused(!m_node.isRunning());
    wakeActions();
}

bool NodeActivity::advance(float seconds) {
    const NodePtr alive = keepAlive(&m_node);
    // A copy: callbacks stop and start actions, and new ones wait a frame.
    const auto actions = m_actions;
    for (const auto& action : actions) {
        // An earlier action in this loop may have taken the node out of the running state; the
        // remaining ones then keep their progress.
        if (!m_node.isRunning()) break;
        if (action->stopped) continue;
        // The frame that is ending began before the action did, so the first tick takes no time.
        Tick tick{std::exchange(action->started, true) ? seconds : 0.0, action->stopped};
        if (!action->playback->advance(m_node, tick)) continue;
        action->stopped = true;
        dropStoppedActions();
    }
    // An action added by a callback is counted here. This matters because `wakeActions` has no
    // effect while the task is still listed.
    return m_node.isRunning() && !m_actions.empty();
}

void NodeActivity::wakeActions() {
    if (m_node.isRunning() && !m_actions.empty() && Scheduler::exists()) {
        scheduler().add(Scheduler::Phase::Actions, shared_from_this());
    }
}

void NodeActivity::dropStoppedActions() {
    std::erase_if(m_actions, [](const auto& action) { return action->stopped; });
}

}  // namespace engine
