#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// No file or archive entry larger than this is read into memory.
inline constexpr uint64_t kMaxFileSize = 256ULL << 20;

/// File contents travel as strings; decoders look at them through this.
inline std::span<const uint8_t> asBytes(std::string_view data) {
    return {reinterpret_cast<const uint8_t*>(data.data()), data.size()};
}

/// Files and folders by their full path, without the lookup. Nothing here logs. Any thread.
namespace disk {

/// The path with "/" for every "\" and a final "/"; an empty path stays empty.
std::string asFolder(std::string_view path);

bool isFile(const std::string& path);
bool isFolder(const std::string& path);
/// None for anything but a regular file.
std::optional<uint64_t> fileSize(const std::string& path);
std::optional<std::string> read(const std::string& path);

enum class Access { Shared, OwnerOnly };

/// Writes beside the target, syncs and renames: whatever happens, the file is whole, old or new.
[[nodiscard]] bool write(const std::string& path, std::string_view data, Access access = Access::Shared);
/// Creates the file when it is missing.
[[nodiscard]] bool append(const std::string& path, std::string_view data);
[[nodiscard]] bool rename(const std::string& from, const std::string& to);
bool removeFile(const std::string& path);

/// Makes one folder with mode 0775; true when it exists afterwards.
bool makeFolder(const std::string& path);
/// The same, with all missing parents.
bool makeFolders(const std::string& path);
/// Removes everything inside the folder. Follows no symbolic link and refuses an empty path.
void emptyFolder(const std::string& path);
/// The same, and then the folder itself; true when that was removed.
bool removeFolder(const std::string& path);

}  // namespace disk
}  // namespace engine
