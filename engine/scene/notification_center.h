#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/service.h"
#include "engine/scene/signal.h"

namespace engine {

/// Passes named events, such as the move to the background, to whoever listens for them.
class NotificationCenter : public Service<NotificationCenter> {
public:
    Subscription subscribe(std::string_view name, std::function<void()> listener);
    /// Calls the name's listeners at once.
    void post(std::string_view name) const;

private:
    std::map<std::string, Signal<>, std::less<>> m_signals;
};

inline NotificationCenter& notifications() {
    return NotificationCenter::instance();
}

}  // namespace engine
