#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gamemain/shared/xml.h"

// The documents of an update, described in docs/updates.md.

/// Where a platform's documents lie.
struct UpdateUrls {
    /// None when the package's list lacks the platform.
    static std::optional<UpdateUrls> read(XmlElement root, int platformId);

    std::string appConfig;
    std::string resConfig;
    std::string soLibConfig;
    std::string servList;
};

/// The configuration of the app package, or that of the resources.
struct VersionOffer {
    /// None for a document that names no version at all, such as a sign-in page.
    static std::optional<VersionOffer> read(XmlElement root);

    bool isNewerThan(int version) const { return !fileListUrl.empty() && version < newest; }

    int newest = 0;
    /// The lowest version that may still run.
    int mustUpdate = 0;
    std::string fileListUrl;
};

/// The URL of the package in an app version's file list; empty when it names none.
std::string readPackageUrl(XmlElement root);

struct LibraryOffer {
    static std::vector<LibraryOffer> readAll(XmlElement root);

    std::string name;
    std::string url;
    int version = 0;
    int lowestPackageVersion = 0;
};

struct ResourceVersion {
    int number = 0;
    std::string text;
};

/// What is in place on the device.
struct ResourceRecord {
    /// Reads a file list as it was received, or what `toXml` wrote.
    static ResourceRecord read(XmlElement root);
    std::string toXml() const;

    ResourceVersion version;
    /// The server's opaque check value for each path.
    std::map<std::string, std::string> crcs;
};

/// A listed file that is to be written.
struct FileInfo {
    std::string path;
    std::string crc;
    int32_t size = 0;
};

/// Pending downloads by their URL, in the order in which they are fetched. One download may serve several
/// files.
using Downloads = std::map<std::string, std::vector<FileInfo>>;

/// The number of files that the downloads serve.
int64_t countFiles(const Downloads& downloads);

/// What a resource version's file list asks of this device.
struct ResourcePlan {
    /// None when a path would leave the resource directory or names a file of the updater's own.
    static std::optional<ResourcePlan> read(XmlElement root, const ResourceRecord& present);
    /// Whether the document is a file list, and of that version.
    static bool isListOf(XmlElement root, int version);

    ResourceVersion version;
    std::vector<std::string> folders;
    /// Every listed file, needed or not.
    std::vector<std::string> listedPaths;
    Downloads downloads;
    std::string archiveUrl;
    /// 0 when the list does not tell.
    int32_t archiveSize = 0;
};
