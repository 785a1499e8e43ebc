/*
 * Keeps bindings behind shared pointers, so that `send` can walk a copy of the list and still
 * notice event bits cleared by `remove`; a listener added during a send waits for the next one.
 */
#include "engine/controls/listener_table.h"

#include <utility>

#include "engine/scene/node.h"

namespace engine {

void ListenerTable::add(unsigned events, Listener listener, const void* owner) {
    if (listener)
        m_bindings.push_back(std::make_shared<Binding>(Binding{events, std::move(listener), owner}));
}

void ListenerTable::remove(unsigned events, const void* owner) {
    for (const auto& binding : m_bindings) {
        if (!owner || binding->owner == owner) binding->events &= ~events;
    }
    std::erase_if(m_bindings, [](const auto& binding) { return binding->events == 0; });
}

void ListenerTable::send(Node& sender, unsigned events) const {
    const NodePtr alive = keepAlive(&sender);
    const auto bindings = m_bindings;
    // Shifting the highest bit out gives 0, which ends the loop when that bit is among the events.
    for (unsigned event = 1; event != 0 && event <= events; event <<= 1) {
        for (const auto& binding : bindings) {
            if (binding->events & events & event) binding->listener(sender);
        }
    }
}

}  // namespace engine
