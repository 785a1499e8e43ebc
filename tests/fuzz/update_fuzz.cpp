#include <cstdlib>
#include <filesystem>

#include "gamemain/account/update/update_documents.h"
#include "gamemain/account/update/update_paths.h"

/// Reads the input as each document of an update. No accepted path may leave the resource directory, nor
/// name the updater's own files.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const XmlDocument document({reinterpret_cast<const char*>(data), size});
    const XmlElement root = document.root();
    UpdateUrls::read(root, 1);
    VersionOffer::read(root);
    ResourcePlan::isListOf(root, 1);
    readPackageUrl(root);
    LibraryOffer::readAll(root);
    ResourceRecord::read(root).toXml();

    const ResourcePlan plan = ResourcePlan::read(root, {}).value_or(ResourcePlan());
    for (const bool isFolder : {true, false}) {
        for (const std::string& path : isFolder ? plan.folders : plan.listedPaths) {
            if (!(std::filesystem::path("/root/") / path).lexically_normal().string().starts_with("/root/") ||
                (isFolder ? isUpdatersOwn(path) : blocksUpdatersOwn(path)))
                std::abort();
        }
    }
    return 0;
}
