/*
 * Keeps one signal for each name, made on the first subscription; posting a name that has none
 * does nothing.
 */
#include "engine/scene/notification_center.h"

namespace engine {

Subscription NotificationCenter::subscribe(std::string_view name, std::function<void()> listener) {
    return m_signals[std::string(name)].subscribe(std::move(listener));
}

void NotificationCenter::post(std::string_view name) const {
    if (const auto found = m_signals.find(name); found != m_signals.end()) found->second.emit();
}

}  // namespace engine
