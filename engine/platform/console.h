#pragma once

#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace engine {

/// How much a console line matters. Info, Warning and Error grade the game's diagnostic log, which speaks to
/// its developers; Notice is for the person at the device: what stops the game or needs them. A host may keep
/// the log out of that person's sight.
enum class ConsoleLevel { Info, Warning, Error, Notice };

/// Writes one line to the host's console, or to the standard error while there is no host. Any thread.
void consoleLine(std::string_view line, ConsoleLevel level = ConsoleLevel::Info);

/// Writes one line to the standard error: the console of a host that has no other.
void writeStandardError(std::string_view line);

/// Formats a line with "{}" fields and writes it to the console.
template <class... Args>
void console(fmt::format_string<Args...> format, Args&&... args) {
    consoleLine(fmt::format(format, std::forward<Args>(args)...));
}

/// The same for something that went wrong that the person at the device may act on: a file that cannot be
/// read or written, a device that is missing.
template <class... Args>
void consoleWarning(fmt::format_string<Args...> format, Args&&... args) {
    consoleLine(fmt::format(format, std::forward<Args>(args)...), ConsoleLevel::Notice);
}

}  // namespace engine
