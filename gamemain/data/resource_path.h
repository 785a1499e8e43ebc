#pragma once

#include <string>
#include <string_view>

#include "engine/files/files.h"

/// Where the file lookup finds a resource, for a log line; the name itself when it finds nothing.
inline std::string resolvedPath(std::string_view name) {
    const auto location = engine::files().locate(name);
    return location ? location->path : std::string(name);
}
