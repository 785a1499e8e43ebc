/*
 * Resolves a content name to the first place that has it, then reads it or tells where it is. Both
 * go through `Lookup::search`, which offers candidates one by one to a callback and stops when
 * that accepts one. The disk under the root comes first, then the resource archive, then the
 * packages in their given order. One mutex is held for the whole search, callback included,
 * because an archive may be used by one thread at a time.
 */
#include "engine/files/files.h"

#include <array>
#include <mutex>
#include <vector>

#include <sys/stat.h>

#include "engine/files/disk.h"
#include "engine/files/zip_archive.h"
#include "engine/platform/console.h"
#include "engine/platform/host.h"
#include "engine/platform/misses.h"

namespace engine {
namespace {

using Kind = Files::Location::Kind;

/// The updater stores pictures under this second ending, which hides them from the device's gallery.
constexpr std::array<const char*, 2> kEndings{"", ".bin"};
constexpr const char* kAssetFolder = "assets/";

/// A place where a name may be found.
struct Candidate {
    Files::Location location;
    // Null for a file on disk. Use it only inside the search callback: once the lock is released,
    // another thread may close the resource archive.
    const ZipArchive* archive = nullptr;

    std::string entry() const {
        return location.kind == Kind::PackageArchive ? kAssetFolder + location.path : location.path;
    }
    bool exists() const { return archive ? archive->contains(entry()) : disk::isFile(location.path); }
    std::optional<std::string> read() const {
        return archive ? archive->read(entry()) : disk::read(location.path);
    }
};

struct Package {
    std::string folder;
    std::optional<ZipArchive> archive;

    Candidate candidate(const std::string& name) const {
        if (archive) return {{Kind::PackageArchive, name}, &*archive};
        return {{Kind::Disk, folder + name}};
    }
};

/// Tells one version of a file from the next.
using FileStamp = std::array<int64_t, 4>;

// A file replaced by a rename has another inode, and one rewritten in place another change time,
// so a new version is told apart even when its size is the same.
std::optional<FileStamp> stampOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return FileStamp{static_cast<int64_t>(status.st_ino), status.st_size, status.st_ctim.tv_sec,
                     status.st_ctim.tv_nsec};
}

}  // namespace

class Files::Lookup {
public:
    explicit Lookup(const std::vector<std::string>& packages) {
        for (const std::string& path : packages) {
            // A path that is neither a folder nor an archive that opens is left out; the rest keep
            // their order, which is their precedence.
            if (disk::isFolder(path)) {
                m_packages.push_back({disk::asFolder(path), std::nullopt});
            } else if (auto archive = ZipArchive::open(path)) {
                m_packages.push_back({{}, std::move(archive)});
            }
        }
    }

    /// Offers the places of a name in order of precedence, until `accept` returns true.
    template <class Accept>
    bool search(std::string_view nameView, Accept accept) {
        const std::string name(nameView);
        if (name.empty()) return false;
        // The mutex is not recursive, so `accept` must not call back into this object.
        const std::lock_guard lock(m_mutex);

        const bool isFullPath = name.starts_with('/');
        if (isFullPath || !m_root.empty()) {
            for (const char* ending : kEndings) {
                if (accept(Candidate{{Kind::Disk, (isFullPath ? name : m_root + name) + ending}}))
                    return true;
            }
        }
        if (isFullPath) return false;

        const ZipArchive* resources = resourceArchive();
        if (resources && accept(Candidate{{Kind::ResourceArchive, name}, resources})) return true;

        for (const Package& package : m_packages) {
            for (const char* ending : kEndings) {
                if (accept(package.candidate(name + ending))) return true;
            }
        }
        return false;
    }

    std::string root() const {
        const std::lock_guard lock(m_mutex);
        return m_root;
    }

    void setRoot(std::string root) {
        const std::lock_guard lock(m_mutex);
        m_root = std::move(root);
    }

    void closeResourceArchive() {
        const std::lock_guard lock(m_mutex);
        m_archive.reset();
        // If the stamp stayed, it would still match the file, and the next lookup would take the
        // archive for absent instead of reopening it.
        m_archiveStamp.reset();
    }

private:
    // Expects the lock to be held. The archive is reopened only when the file's stamp differs from
    // the remembered one; without a root or a file the stamp is empty, which closes it. The
    // pointer holds until the next call or purge.
    const ZipArchive* resourceArchive() {
        const std::string path = m_root + std::string(kResourceArchive);
        const auto stamp = m_root.empty() ? std::nullopt : stampOf(path);
        if (stamp != m_archiveStamp) {
            // Kept even if the open then fails, so that a bad archive is not tried again, with
            // another console line, at every lookup, but only after the file changes or the cache
            // is purged.
            m_archiveStamp = stamp;
            m_archive = stamp ? ZipArchive::open(path) : std::nullopt;
        }
        return m_archive ? &*m_archive : nullptr;
    }

    mutable std::mutex m_mutex;
    std::vector<Package> m_packages;
    std::string m_root;
    std::optional<ZipArchive> m_archive;
    std::optional<FileStamp> m_archiveStamp;
};

Files::Files(const StorageLayout& storage)
    : m_lookup(std::make_unique<Lookup>(storage.packages)),
      m_writablePath(disk::asFolder(storage.writableFolder)),
      m_extraWritablePath(disk::asFolder(storage.extraWritableFolder)) {}

Files::~Files() = default;

std::optional<std::string> Files::read(std::string_view name) {
    auto data = readOptional(name);
    if (!data) {
        reportMiss(MissKind::File, name);
        // The search has released the lock by now, so asking for the root cannot block on it. A
        // full path is shown without the root.
        const std::string root = name.starts_with('/') ? "" : resourceRoot();
        if (Host::exists()) {
            host().showMessageBox("Notification",
                                  fmt::format("Get data from file({}{}) failed!", root, name));
        }
    }
    return data;
}

std::optional<std::string> Files::readOptional(std::string_view name) {
    std::optional<std::string> data;
    m_lookup->search(name, [&](const Candidate& candidate) {
        // A copy that exists but cannot be read counts as absent, so the search goes on to the
        // next place.
        data = candidate.read();
        return data.has_value();
    });
    return data;
}

bool Files::contains(std::string_view name) {
    return locate(name).has_value();
}

std::optional<Files::Location> Files::locate(std::string_view name) {
    std::optional<Location> location;
    m_lookup->search(name, [&](const Candidate& candidate) {
        // Asks for presence without reading, so a damaged archive entry is still located here,
        // though `readOptional` would go on past it.
        if (candidate.exists()) location = candidate.location;
        return location.has_value();
    });
    return location;
}

void Files::setResourceRoot(std::string_view folder) {
    m_lookup->setRoot(disk::asFolder(folder));
}

std::string Files::resourceRoot() const {
    return m_lookup->root();
}

void Files::purgeCache() {
    m_lookup->closeResourceArchive();
}

}  // namespace engine
