#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;

/// The callbacks that are bound to the events of one node. An event is a bit; a set of events, their sum.
class ListenerTable {
public:
    using Listener = std::function<void(Node& sender)>;

    /// `owner` only names the binding for `remove`.
    void add(unsigned events, Listener listener, const void* owner = nullptr);
    /// Unbinds the owner's listeners from these events; without an owner, all listeners.
    void remove(unsigned events, const void* owner = nullptr);

    /// Calls the listeners by rising event bit, then in the order of binding. A listener may change the
    /// table and may remove the sender, which stays alive until the last one has returned.
    void send(Node& sender, unsigned events) const;

    bool isEmpty() const { return m_bindings.empty(); }

private:
    struct Binding {
        unsigned events;
        Listener listener;
        const void* owner;
    };

    std::vector<std::shared_ptr<Binding>> m_bindings;
};

}  // namespace engine
