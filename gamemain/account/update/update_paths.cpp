#include "gamemain/account/update/update_paths.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include <fmt/format.h>

#include "engine/files/files.h"

namespace {

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string lowered(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return lower;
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

bool isUpdatersOwn(const std::string& path) {
    const std::string normal = lowered(std::filesystem::path(path).lexically_normal().string());
    const auto names = [&](std::string_view own, bool isFolder) {
        own.remove_suffix(own.ends_with('/') ? 1 : 0);
        const std::string name = lowered(own);
        return normal == name || (isFolder && normal.starts_with(name + "/"));
    };
    return names(kResourceRecordFile, false) || names(engine::Files::kResourceArchive, false) ||
           names(kUpdatesFolder, true) || names(kLibraryFolder, true);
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

bool copyFile(const std::string& from, const std::string& to) {
    namespace fs = std::filesystem;
    const std::string beside = to + ".tmp";
    std::error_code error;
    fs::copy_file(from, beside, fs::copy_options::overwrite_existing, error);
    if (!error) fs::rename(beside, to, error);
    if (!error) return true;
    fs::remove(beside, error);
    return false;
}
