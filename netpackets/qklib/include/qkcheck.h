#pragma once

namespace qk {

/// Names the broken condition on standard error and stops the program.
[[noreturn]] void failRequirement(const char* condition);

/// Stops the program when the library is misused; on in every build. Received data never gets here.
inline void require(bool holds, const char* condition) {
    if (!holds) failRequirement(condition);
}

}  // namespace qk
