#include "engine/platform/console.h"

#include <cstdio>

#include "engine/platform/host.h"

namespace engine {

void consoleLine(std::string_view line, ConsoleLevel level) {
    if (Host::exists()) {
        host().writeConsole(line, level);
    } else {
        writeStandardError(line);
    }
}

void writeStandardError(std::string_view line) {
    // One write, so that the lines of two threads do not mix.
    const std::string text = std::string(line) + '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace engine
