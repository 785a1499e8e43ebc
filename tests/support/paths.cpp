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

}  // namespace paths
