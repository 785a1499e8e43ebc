/*
 * Answers Java calls from a map keyed by class and method name. The define functions all end in
 * define and differ only in how they wrap the body. A call goes through find, which tells onCall
 * before it looks the method up, and the body then runs on the caller's thread.
 */
#include "hosts/desktop/desktop_java.h"

#include "engine/platform/console.h"

namespace desktop {

using engine::JavaCall;

void DesktopJava::define(const std::string& className, const std::string& method, Method body) {
    m_methods[{className, method}] = std::move(body);
}

void DesktopJava::defineAnswer(const std::string& className, const std::string& method,
                               engine::JavaValue answer) {
    define(className, method, [fixed = std::move(answer)](const JavaCall&) { return fixed; });
}

void DesktopJava::defineAction(const std::string& className, const std::string& method,
                               std::function<void(const JavaCall&)> action) {
    define(className, method, [body = std::move(action)](const JavaCall& call) {
        body(call);
        return std::nullopt;
    });
}

void DesktopJava::defineAnnounced(const std::string& className, const std::string& method) {
    defineAction(className, method, [](const JavaCall& call) {
        engine::console("a phone would now run {}", engine::describe(call));
    });
}

const DesktopJava::Method* DesktopJava::find(const JavaCall& call) const {
    if (onCall) onCall(call);
    const auto entry = m_methods.find({call.className, call.method});
    return entry == m_methods.end() ? nullptr : &entry->second;
}

template <class T>
std::optional<T> DesktopJava::callFor(const JavaCall& call) const {
    // Gives no value in three cases: the method is missing, it returned none, or its value is of
    // another type than T. A method that answers with a string is thus nothing to callInt, though
    // its body has run.
    const Method* method = find(call);
    const auto result = method ? (*method)(call) : std::nullopt;
    if (!result || !std::holds_alternative<T>(*result)) return std::nullopt;
    return std::get<T>(*result);
}

bool DesktopJava::callVoid(const JavaCall& call) {
    const Method* method = find(call);
    // Any result is dropped; true means only that the method is defined.
    if (method) (*method)(call);
    return method != nullptr;
}

std::optional<int32_t> DesktopJava::callInt(const JavaCall& call) {
    return callFor<int32_t>(call);
}

std::optional<std::string> DesktopJava::callString(const JavaCall& call) {
    return callFor<std::string>(call);
}

}  // namespace desktop
