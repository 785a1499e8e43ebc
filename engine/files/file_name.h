#pragma once

#include <algorithm>
#include <string_view>

namespace engine {

/// Whether a file name has this ending, which is given in lower case; the name's case does not matter.
constexpr bool hasEnding(std::string_view name, std::string_view ending) {
    const auto matches = [](char wanted, char found) {
        return wanted == (found >= 'A' && found <= 'Z' ? found - 'A' + 'a' : found);
    };
    return name.size() >= ending.size() && std::equal(ending.rbegin(), ending.rend(), name.rbegin(), matches);
}

}  // namespace engine
