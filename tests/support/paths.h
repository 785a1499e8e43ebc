#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Where a test finds the checkout and what the build made.
namespace paths {

std::filesystem::path source();
/// The preset's build folder, with programs in bin/ and the library in lib/.
std::filesystem::path build();
/// The generated sample pack.
std::filesystem::path content();
/// The command that runs one of the build's programs, for a shell: in a cross build, under the emulator.
std::string program(std::string_view name);

}  // namespace paths
