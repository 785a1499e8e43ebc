#pragma once

namespace engine {

/// Reports a broken internal assumption on the console and stops the program.
[[noreturn]] void failCheck(const char* condition, const char* file, int line, const char* function);

}  // namespace engine

/// Stops the program when the code contradicts itself; on in every build. Never for outside input.
#define ENGINE_CHECK(condition) \
    ((condition) ? void() : ::engine::failCheck(#condition, __FILE__, __LINE__, __PRETTY_FUNCTION__))
