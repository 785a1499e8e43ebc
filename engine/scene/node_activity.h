#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scheduler.h"

namespace engine {

class Action;
class Node;

/// The running actions and timers of one node. Most nodes never have any, so it is made on first use.
class NodeActivity : public Scheduler::Task, public std::enable_shared_from_this<NodeActivity> {
public:
    explicit NodeActivity(Node& node) : m_node(node) {}

    void run(const Action& action, int tag);
    void stopAction(int tag);
    void stopAllActions();
    bool isRunningAction(int tag) const;
    int actionCount() const;

    void schedule(std::string_view name, float seconds, bool repeats, TimerCallback callback);
    void unschedule(std::string_view name);
    void unscheduleAll();
    bool isScheduled(std::string_view name) const;

    /// Pauses or resumes everything, after the node has left or entered.
    void followNode();

    bool advance(float seconds) override;

private:
    struct RunningAction;

    void wakeActions();
    void dropStoppedActions();

    Node& m_node;
    std::vector<std::shared_ptr<RunningAction>> m_actions;
    std::map<std::string, Timer, std::less<>> m_timers;
};

}  // namespace engine
