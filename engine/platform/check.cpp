/*
 * Turns a failed check into one line of text, hands it to the host if one exists or else to
 * standard error, and aborts.
 */
#include "engine/platform/check.h"

#include <cstdlib>

#include "engine/platform/console.h"
#include "engine/platform/host.h"

namespace engine {

void failCheck(const char* condition, const char* file, int line, const char* function) {
    const std::string report = fmt::format("{}:{}: {}: check '{}' failed", file, line, function, condition);
    if (Host::exists()) {
        host().writeFatal(report);
    } else {
        writeStandardError(report);
    }
    std::abort();
}

}  // namespace engine
