#pragma once

#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace engine {

/// Writes one line to the host's console, or to the standard error while there is no host. Any thread.
void consoleLine(std::string_view line);

/// Writes one line to the standard error: the console of a host that has no other.
void writeStandardError(std::string_view line);

/// Formats a line with "{}" fields and writes it to the console.
template <class... Args>
void console(fmt::format_string<Args...> format, Args&&... args) {
    consoleLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
