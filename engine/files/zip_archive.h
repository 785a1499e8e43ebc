#pragma once

#include <memory>
#include <optional>
#include <string>

struct zip;

namespace engine {

/// An open zip file whose entries are read by name. One thread at a time.
class ZipArchive {
public:
    /// None, with one console line, when the file is missing or no sound archive.
    static std::optional<ZipArchive> open(const std::string& path);

    bool contains(const std::string& entry) const;
    /// Whether the entry is there and fits its checksum. It is read in small pieces.
    bool isIntact(const std::string& entry) const;
    /// None when there is no such entry; also, with one console line, when it is damaged or too large.
    std::optional<std::string> read(const std::string& entry) const;

private:
    struct Closer {
        void operator()(zip* archive) const;
    };

    ZipArchive(zip* archive, std::string path);

    std::unique_ptr<zip, Closer> m_archive;
    std::string m_path;
};

}  // namespace engine
