#pragma once

#include <filesystem>

/// Where a test finds the checkout and what the build made.
namespace paths {

std::filesystem::path source();
/// The preset's build folder, with programs in bin/ and the library in lib/.
std::filesystem::path build();
/// The generated sample pack.
std::filesystem::path content();

}  // namespace paths
