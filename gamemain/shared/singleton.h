#pragma once

#include "engine/platform/check.h"

/// Base of every long-lived object of the game. Constructing one registers it and destroying it clears the
/// registration; a second instance, or `instance()` while there is none, stops the program naming the class.
/// `GameApp` owns them all; a unit test makes only those that it needs.
///
///     class Hero : public Singleton<Hero> { ... };
///     inline Hero& hero() { return Hero::instance(); }
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static bool exists() { return ms_Singleton != nullptr; }
    static T& instance() {
        ENGINE_CHECK(ms_Singleton);
        return static_cast<T&>(*ms_Singleton);
    }

protected:
    Singleton() {
        ENGINE_CHECK(!ms_Singleton);
        ms_Singleton = this;
    }
    ~Singleton() { ms_Singleton = nullptr; }

private:
    static inline Singleton* ms_Singleton = nullptr;
};
