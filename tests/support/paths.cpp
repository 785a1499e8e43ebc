#include "tests/support/paths.h"

namespace paths {

std::filesystem::path source() {
    return SOURCE_DIR;
}

std::filesystem::path build() {
    return BINARY_DIR;
}

std::filesystem::path content() {
    return CONTENT_DIR;
}

std::string program(std::string_view name) {
    const std::string path = "'" + (build() / "bin" / name).string() + "'";
    return std::string_view(EMULATOR).empty() ? path : EMULATOR " " + path;
}

}  // namespace paths
