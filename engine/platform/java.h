#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// An `int` or a `String` (as UTF-8).
using JavaValue = std::variant<int32_t, std::string>;

/// A call of a static Java method. The method's signature follows from the arguments and the result asked
/// for.
struct JavaCall {
    std::string className;  ///< With slashes: "com/qorvex/helper/GameUtil".
    std::string method;
    std::vector<JavaValue> arguments = {};

    bool operator==(const JavaCall&) const = default;
};

/// The call as in "jumpUrl(http://example.org)", without its class.
std::string describe(const JavaCall& call);

/// The app's Java side. A method that is missing or throws gives false or no value. Any thread.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    virtual bool callVoid(const JavaCall& call) = 0;
    virtual std::optional<int32_t> callInt(const JavaCall& call) = 0;
    /// A null string gives no value.
    virtual std::optional<std::string> callString(const JavaCall& call) = 0;
};

}  // namespace engine
