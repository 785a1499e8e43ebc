#include "gamemain/account/update/update_documents.h"

#include <algorithm>

#include <fmt/format.h>

#include "gamemain/account/update/update_paths.h"
#include "gamemain/shared/parse_number.h"

namespace {

ResourceVersion versionOf(XmlElement root) {
    return {root.intAttribute("VersionNo"), root.attribute("VersionStr")};
}

/// Follows a file list in document order, since each setting holds only for the lists after it.
class PlanReader {
public:
    explicit PlanReader(const ResourceRecord& present) : m_present(present) {}

    std::optional<ResourcePlan> read(XmlElement root) {
        m_plan.version = versionOf(root);
        for (const XmlElement element : root.children()) {
            const std::string value = element.attribute("Value");
            if (element.name() == "URLBase") m_urlBase = value;
            if (element.name() == "CheckCrc") m_checkCrc = parseInt(value) != 0;
            if (element.name() == "FullZip") m_plan.archiveUrl = value;
            if (element.name() == "FullZipSize") m_plan.archiveSize = std::max(parseInt(value), 0);
            if (element.name() == "FileList" && !addList(element)) return std::nullopt;
        }
        return std::move(m_plan);
    }

private:
    /// A folder may hold the updater's own files; a file may not stand where they or their folders go.
    static std::optional<std::string> allowedPath(std::string_view given, bool isFolder) {
        auto path = confinedPath(given);
        const bool isInTheWay = path && (isFolder ? isUpdatersOwn(*path) : blocksUpdatersOwn(*path));
        return path && !isInTheWay ? path : std::nullopt;
    }

    bool addList(XmlElement list) {
        return std::ranges::all_of(list.children("Dir"), [this](XmlElement dir) { return addFolder(dir); }) &&
               std::ranges::all_of(list.children("File"), [this](XmlElement file) { return addFile(file); });
    }

    bool addFolder(XmlElement dir) {
        const auto path = allowedPath(dir.attribute("Path"), true);
        if (path) m_plan.folders.push_back(*path);
        return path.has_value();
    }

    bool addFile(XmlElement file) {
        const std::string url = file.attribute("URL");
        const std::string givenPath = file.attribute("Path");
        const auto path = allowedPath(givenPath.empty() ? url : givenPath, false);
        if (!path) return false;
        // The record that the list becomes takes the check of a path's last entry: so does the file.
        const auto [earlier, isFirst] = m_urlOfPath.try_emplace(*path);
        if (isFirst) {
            m_plan.listedPaths.push_back(*path);
        } else {
            forgetDownload(earlier->second, *path);
        }

        const std::string crc = m_checkCrc ? file.attribute("CRC") : "";
        const auto recorded = m_present.crcs.find(*path);
        earlier->second.clear();
        if (!m_checkCrc || recorded == m_present.crcs.end() || recorded->second != crc) {
            earlier->second = m_urlBase + (url.empty() ? givenPath : url);
            m_plan.downloads[earlier->second].push_back({*path, crc, std::max(file.intAttribute("Size"), 0)});
        }
        return true;
    }

    void forgetDownload(const std::string& url, const std::string& path) {
        const auto download = m_plan.downloads.find(url);
        if (download == m_plan.downloads.end()) return;
        std::erase_if(download->second, [&path](const FileInfo& file) { return file.path == path; });
        if (download->second.empty()) m_plan.downloads.erase(download);
    }

    const ResourceRecord& m_present;
    ResourcePlan m_plan;
    /// Where each listed path is to be fetched from; empty when it is current.
    std::map<std::string, std::string> m_urlOfPath;
    std::string m_urlBase;
    bool m_checkCrc = false;
};

}  // namespace

std::optional<UpdateUrls> UpdateUrls::read(XmlElement root, int platformId) {
    for (const XmlElement platform : root.children("Platform")) {
        if (platform.intAttribute("ID") != platformId) continue;
        return UpdateUrls{platform.attribute("AppConfigUrl"), platform.attribute("ResConfigUrl"),
                          platform.attribute("SoLibConfigUrl"), platform.attribute("ServListUrl")};
    }
    return std::nullopt;
}

std::optional<VersionOffer> VersionOffer::read(XmlElement root) {
    VersionOffer offer;
    std::optional<std::string> newestText;
    for (const XmlElement element : root.children()) {
        if (element.name() == "NewestVersion") newestText = element.attribute("VersionNo");
        if (element.name() == "MustUpdateVersion") offer.mustUpdate = element.intAttribute("VersionNo");
        if (element.name() != "Versions") continue;
        for (const XmlElement version : element.children("Version")) {
            if (offer.fileListUrl.empty() && version.attribute("VersionNo") == newestText)
                offer.fileListUrl = version.attribute("FileURL");
        }
    }
    if (!newestText && !root.child("MustUpdateVersion")) return std::nullopt;
    offer.newest = parseInt(newestText.value_or(""));
    return offer;
}

std::string readPackageUrl(XmlElement root) {
    std::string base;
    std::string url;
    for (const XmlElement element : root.children()) {
        if (element.name() == "URLBase") base = element.attribute("Value");
        if (element.name() == "File") url = base + element.attribute("URL");
    }
    return url;
}

std::vector<LibraryOffer> LibraryOffer::readAll(XmlElement root) {
    std::vector<LibraryOffer> offers;
    for (const XmlElement library : root.children("SoLib")) {
        offers.push_back({library.attribute("Name"), library.attribute("FileURL"),
                          library.intAttribute("VersionNo"),
                          library.intAttribute("SupportLowestApkVersion")});
    }
    return offers;
}

ResourceRecord ResourceRecord::read(XmlElement root) {
    ResourceRecord record{.version = versionOf(root)};
    for (const XmlElement file : root.child("FileList").children("File")) {
        if (const auto path = confinedPath(file.attribute("Path")))
            record.crcs[*path] = file.attribute("CRC");
    }
    return record;
}

std::string ResourceRecord::toXml() const {
    std::string xml = fmt::format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Version VersionNo=\"{}\" VersionStr=\"{}\">\n"
        "  <CheckCrc Value=\"1\"/>\n  <FileList>\n",
        version.number, escapeXml(version.text));
    for (const auto& [path, crc] : crcs)
        xml += fmt::format("    <File Path=\"{}\" CRC=\"{}\"/>\n", escapeXml(path), escapeXml(crc));
    return xml + "  </FileList>\n</Version>\n";
}

std::optional<ResourcePlan> ResourcePlan::read(XmlElement root, const ResourceRecord& present) {
    return PlanReader(present).read(root);
}

bool ResourcePlan::isListOf(XmlElement root, int version) {
    return root.findAttribute("VersionNo") && versionOf(root).number == version;
}

int64_t countFiles(const Downloads& downloads) {
    int64_t count = 0;
    for (const auto& [url, files] : downloads) count += std::ssize(files);
    return count;
}
