#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/platform/java.h"

namespace desktop {

inline constexpr const char* kGameUtil = "com/qorvex/helper/GameUtil";

/// Plays the app's Java side from a table of methods. Define them before other threads call.
class DesktopJava : public engine::JavaBridge {
public:
    /// A method without a result returns no value.
    using Method = std::function<std::optional<engine::JavaValue>(const engine::JavaCall&)>;

    /// Adds or replaces a method.
    void define(const std::string& className, const std::string& method, Method body);
    /// The same for one that always gives this answer.
    void defineAnswer(const std::string& className, const std::string& method, engine::JavaValue answer);
    /// The same for one without a result.
    void defineAction(const std::string& className, const std::string& method,
                      std::function<void(const engine::JavaCall&)> action);
    /// The same for one that would leave the game for a phone's own screens; it only says so on the console.
    void defineAnnounced(const std::string& className, const std::string& method);

    /// Hears every call, also of a missing method, on the caller's thread.
    std::function<void(const engine::JavaCall&)> onCall;

    bool callVoid(const engine::JavaCall& call) override;
    std::optional<int32_t> callInt(const engine::JavaCall& call) override;
    std::optional<std::string> callString(const engine::JavaCall& call) override;

private:
    const Method* find(const engine::JavaCall& call) const;
    template <class T>
    std::optional<T> callFor(const engine::JavaCall& call) const;

    std::map<std::pair<std::string, std::string>, Method> m_methods;
};

}  // namespace desktop
