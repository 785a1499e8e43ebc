#include "gamemain/account/update/update_paths.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include <fmt/format.h>

namespace {

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

std::optional<std::string> confinedPath(std::string_view path) {
    path.remove_prefix(std::min(path.find_first_not_of('/'), path.size()));
    if (contains(path, "\\") || contains(fmt::format("/{}/", path), "/../")) return std::nullopt;
    return std::string(path);
}

std::optional<std::string> confinedName(std::string_view name) {
    const auto path = confinedPath(name);
    return path && !contains(*path, "/") ? path : std::nullopt;
}

bool isInLibraryFolder(const std::string& path) {
    return std::filesystem::path(path).lexically_normal().string().starts_with(kLibraryFolder);
}

std::string storedResourceName(const std::string& path) {
    const bool isPicture = contains(path, ".png") || contains(path, ".jpg");
    return isPicture && !contains(path, ".bin") ? path + ".bin" : path;
}

std::string temporaryDownloadName(std::string_view url) {
    uint32_t sum = 0;
    for (const char byte : url) sum += static_cast<uint8_t>(byte) * 13U + 17U;
    return fmt::format("{}/{}.tmp", kUpdatesFolder, static_cast<int32_t>(sum));
}

std::string finishedDownloadName(std::string_view url) {
    const size_t slash = url.rfind('/');
    return kUpdatesFolder + std::string(slash == std::string_view::npos ? url : url.substr(slash));
}
