#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Keeps a listener subscribed until it is destroyed or overwritten. It may outlive what it listens to.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> listener) : m_listener(std::move(listener)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

private:
    std::shared_ptr<void> m_listener;
};

/// Calls its listeners in the order of subscription. A listener may subscribe and unsubscribe any
/// listener, itself included; a new one hears the next event.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Subscription subscribe(Listener listener) {
        std::erase_if(m_listeners, [](const auto& entry) { return entry.expired(); });
        auto held = std::make_shared<Listener>(std::move(listener));
        m_listeners.push_back(held);
        return Subscription(std::move(held));
    }

    void emit(Args... args) const {
        const auto listeners = m_listeners;
        for (const auto& entry : listeners) {
            if (const auto listener = entry.lock()) (*listener)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> m_listeners;
};

}  // namespace engine
