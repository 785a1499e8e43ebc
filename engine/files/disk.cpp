/*
 * Reaches files and folders through POSIX calls and `std::filesystem`. A path is checked by
 * `isUsable` before it gets to the system, and a failed call comes back as false or an empty
 * optional, except from `emptyFolder`, which reports nothing. Descriptors belong to `OpenFile`,
 * which closes them on every way out. `write` builds on the removal and renaming below it, and
 * `removeFolder` on `emptyFolder`.
 */
#include "engine/files/disk.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::disk {
namespace {

namespace fs = std::filesystem;

// The process's umask can still take bits away from these modes.
constexpr mode_t kFolderMode = 0775;
constexpr mode_t kSharedFileMode = 0664;
constexpr mode_t kOwnerFileMode = 0600;
constexpr std::string_view kUnfinishedSuffix = ".writing";

/// The system would cut a path at a zero byte and so reach another file.
bool isUsable(const std::string& path) {
    return !path.empty() && path.find('\0') == std::string::npos;
}

class OpenFile {
public:
    // An unusable path gives -1, the same as a failed open, so callers need just `isOpen`.
    // `O_CLOEXEC` keeps the descriptor from programs started by this process.
    OpenFile(const std::string& path, int flags, mode_t mode = 0)
        : m_descriptor(isUsable(path) ? ::open(path.c_str(), flags | O_CLOEXEC, mode) : -1) {}
    ~OpenFile() { close(); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool isOpen() const { return m_descriptor >= 0; }
    // `fsync` answers `EINVAL` for a descriptor that doesn't support syncing, which is not counted
    // as a failure.
    bool sync() const { return ::fsync(m_descriptor) == 0 || errno == EINVAL; }
    // The descriptor is given up before the result is known, so the destructor never closes it a
    // second time. A second call returns false.
    bool close() { return isOpen() && ::close(std::exchange(m_descriptor, -1)) == 0; }

    bool readAll(std::span<char> data) const {
        return transferAll(data,
                           [this](auto rest) { return ::read(m_descriptor, rest.data(), rest.size()); });
    }
    bool writeAll(std::span<const char> data) const {
        return transferAll(data,
                           [this](auto rest) { return ::write(m_descriptor, rest.data(), rest.size()); });
    }

private:
    // The system may move fewer bytes than asked: 10 can arrive as 6 and then 4. An interrupted
    // call is repeated. A count of 0 fails, as when a file ends before the buffer is full; an
    // empty buffer succeeds without a call.
    static bool transferAll(auto rest, auto transfer) {
        while (!rest.empty()) {
            const ssize_t count = transfer(rest);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) return false;
            rest = rest.subspan(static_cast<size_t>(count));
        }
        return true;
    }

    int m_descriptor;
};

std::optional<struct stat> statusOf(const std::string& path) {
    struct stat status {};
    if (!isUsable(path) || ::stat(path.c_str(), &status) != 0) return std::nullopt;
    return status;
}

/// The folder's path without final slashes, behind which a link would pass for a folder; none for the root.
std::optional<std::string> realFolder(const std::string& path) {
    // "saves//" becomes "saves". For "/" nothing but slashes is found, `npos + 1` wraps to 0, and
    // the empty result is refused below.
    std::string bare = path.substr(0, path.find_last_not_of('/') + 1);
    std::error_code error;
    // `symlink_status` looks at a link itself, so a link to a folder is refused here, whereas
    // `isFolder` accepts it.
    if (!isUsable(bare) || !fs::is_directory(fs::symlink_status(bare, error))) return std::nullopt;
    return bare;
}

}  // namespace

std::string asFolder(std::string_view path) {
    std::string folder(path);
    std::replace(folder.begin(), folder.end(), '\\', '/');
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    return folder;
}

bool isFile(const std::string& path) {
    return fileSize(path).has_value();
}

bool isFolder(const std::string& path) {
    const auto status = statusOf(path);
    return status && S_ISDIR(status->st_mode);
}

std::optional<uint64_t> fileSize(const std::string& path) {
    const auto status = statusOf(path);
    if (!status || !S_ISREG(status->st_mode)) return std::nullopt;
    return static_cast<uint64_t>(status->st_size);
}

std::optional<std::string> read(const std::string& path) {
    const auto size = fileSize(path);
    if (!size || *size > kMaxFileSize) return std::nullopt;
    const OpenFile file(path, O_RDONLY);
    if (!file.isOpen()) return std::nullopt;
    std::string data(*size, '\0');
    // The size was taken before opening. A file that has shrunk since then fails here, and one
    // that has grown is read up to the old size.
    if (!file.readAll(data)) return std::nullopt;
    return data;
}

bool write(const std::string& path, std::string_view data, Access access) {
    if (!isUsable(path)) return false;
    const std::string unfinished = path + std::string(kUnfinishedSuffix);
    removeFile(unfinished);  // What an interrupted run left may have another mode.
    // `O_EXCL` demands a new file, because the mode given here has no effect on one that exists.
    OpenFile file(unfinished, O_WRONLY | O_CREAT | O_EXCL,
                  access == Access::OwnerOnly ? kOwnerFileMode : kSharedFileMode);
    if (!file.isOpen()) return false;
    // The order matters: the data is synced and closed without error before the new name makes it
    // visible. Any failure skips the rename and leaves the old target as it was.
    if (file.writeAll(data) && file.sync() && file.close() && rename(unfinished, path)) return true;
    removeFile(unfinished);
    return false;
}

bool append(const std::string& path, std::string_view data) {
    // This writes in place, so a failure partway can leave part of the data at the end of the
    // file.
    OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND, kSharedFileMode);
    return file.isOpen() && file.writeAll(data) && file.close();
}

bool rename(const std::string& from, const std::string& to) {
    return isUsable(from) && isUsable(to) && std::rename(from.c_str(), to.c_str()) == 0;
}

bool removeFile(const std::string& path) {
    return isUsable(path) && ::unlink(path.c_str()) == 0;
}

bool makeFolder(const std::string& path) {
    // `mkdir` also fails when the path exists; that counts as success for a folder, but not for a
    // file.
    return isUsable(path) && (::mkdir(path.c_str(), kFolderMode) == 0 || isFolder(path));
}

bool makeFolders(const std::string& path) {
    if (isFolder(path)) return true;
    // Starting at 1 skips the root's slash: "/a/b/c" makes "/a", then "/a/b". Failures here are
    // passed over, as the last call decides the result.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        makeFolder(path.substr(0, slash));
    }
    return makeFolder(path);
}

void emptyFolder(const std::string& path) {
    const auto folder = realFolder(path);
    if (!folder) return;
    std::error_code error;
    std::vector<fs::path> entries;
    // The entries are gathered first, because removing them during the walk could affect what the
    // iterator still finds.
    for (fs::directory_iterator entry(*folder, error), end; !error && entry != end; entry.increment(error)) {
        entries.push_back(entry->path());
    }
    // `remove_all` deletes a link and not its target. An entry that can't be removed doesn't stop
    // the others.
    for (const fs::path& entry : entries) fs::remove_all(entry, error);
}

bool removeFolder(const std::string& path) {
    const auto folder = realFolder(path);
    if (!folder) return false;
    emptyFolder(*folder);
    // `rmdir` refuses a folder that still holds something, so anything `emptyFolder` had to leave
    // behind shows up as false here.
    return ::rmdir(folder->c_str()) == 0;
}

}  // namespace engine::disk
