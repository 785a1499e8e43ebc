/*
 * Default outputs of a host: console and fatal lines go to standard error, and message boxes
 * become console notices.
 */
#include "engine/platform/host.h"

#include "engine/platform/console.h"

namespace engine {

void Host::showMessageBox(std::string_view title, std::string_view text) {
    // This comes back through `writeConsole`, so a host that overrides only that still receives
    // the text.
    consoleWarning("{}: {}", title, text);
}

void Host::writeConsole(std::string_view line, ConsoleLevel) {
    writeStandardError(line);
}

void Host::writeFatal(std::string_view line) {
    writeStandardError(line);
}

}  // namespace engine
