/*
 * Forwards each key given to `press` through one signal to the listeners added with `subscribe`,
 * whose result is the caller's hold on its listener.
 */
#pragma once

#include <functional>

#include "engine/platform/service.h"
#include "engine/scene/signal.h"

namespace engine {

enum class Key { Back, Menu };

/// Passes the device's keys to every listener.
class KeyDispatcher : public Service<KeyDispatcher> {
public:
    Subscription subscribe(std::function<void(Key)> listener) {
        return m_pressed.subscribe(std::move(listener));
    }
    void press(Key key) const { m_pressed.emit(key); }

private:
    Signal<Key> m_pressed;
};

inline KeyDispatcher& keys() {
    return KeyDispatcher::instance();
}

}  // namespace engine
