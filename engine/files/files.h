#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/service.h"

namespace engine {

struct StorageLayout;

/// Finds the newest copy of a content file. With a resource root R, a name is tried as R + name,
/// R + name + ".bin", the entry of R + "res/resource.pak", and then in the packages, plain and with ".bin".
/// A full path is tried as it is, plain and with ".bin". Any thread.
class Files : public Service<Files> {
public:
    static constexpr std::string_view kResourceArchive = "res/resource.pak";

    explicit Files(const StorageLayout& storage);
    ~Files();

    /// Reads a file that the caller needs: its absence is reported as a miss and shown in the host's box.
    std::optional<std::string> read(std::string_view name);
    /// Reads a file that may well be absent, in silence.
    std::optional<std::string> readOptional(std::string_view name);
    bool contains(std::string_view name);

    /// Where the lookup finds a name, for a reader outside the engine.
    struct Location {
        enum class Kind { Disk, ResourceArchive, PackageArchive };
        Kind kind = Kind::Disk;
        /// A full path on disk; in an archive, the name (without "assets/").
        std::string path;
    };
    std::optional<Location> locate(std::string_view name);

    /// A resource archive that is later replaced, added or removed is noticed by the next lookup.
    void setResourceRoot(std::string_view folder);
    /// Ends in "/"; empty until it is set.
    std::string resourceRoot() const;

    /// Both end in "/", or are empty when the host does not know them. The extra folder need not exist.
    const std::string& writablePath() const { return m_writablePath; }
    const std::string& extraWritablePath() const { return m_extraWritablePath; }

    /// Closes the resource archive until it is needed again.
    void purgeCache();

private:
    class Lookup;

    std::unique_ptr<Lookup> m_lookup;
    std::string m_writablePath;
    std::string m_extraWritablePath;
};

inline Files& files() {
    return Files::instance();
}

}  // namespace engine
