#pragma once

#include "engine/platform/check.h"

namespace engine {

/// Base of an engine part that exists once and is reached through a free function, such as `director()`.
/// `Engine` owns them all; a unit test makes only those that it needs.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool exists() { return s_instance != nullptr; }
    static T& instance() {
        ENGINE_CHECK(s_instance);
        return static_cast<T&>(*s_instance);
    }

protected:
    Service() {
        ENGINE_CHECK(!s_instance);
        s_instance = this;
    }
    ~Service() { s_instance = nullptr; }

private:
    static inline Service* s_instance = nullptr;
};

}  // namespace engine
