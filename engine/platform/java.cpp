/*
 * Renders a Java call as text by formatting each argument in whichever type its variant holds;
 * strings get no quotes.
 */
#include "engine/platform/java.h"

#include <fmt/format.h>

namespace engine {

std::string describe(const JavaCall& call) {
    std::vector<std::string> arguments;
    for (const JavaValue& argument : call.arguments) {
        arguments.push_back(std::visit([](const auto& value) { return fmt::format("{}", value); }, argument));
    }
    return fmt::format("{}({})", call.method, fmt::join(arguments, ", "));
}

}  // namespace engine
