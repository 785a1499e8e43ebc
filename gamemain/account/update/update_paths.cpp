#include "gamemain/account/update/update_paths.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include <fmt/format.h>

#include "engine/files/files.h"
#include "engine/platform/utf8.h"

namespace {

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Code points that a folding file system leaves out of a name.
bool isIgnored(char32_t code) {
    constexpr std::pair<char32_t, char32_t> kIgnorable[] = {
        {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
        {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164},
        {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3},
        {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    return std::ranges::any_of(kIgnorable,
                               [code](auto range) { return range.first <= code && code <= range.second; });
}

/// A name as storage that ignores case sees it. Besides ASCII, four letters have an ASCII letter as their
/// other case; the rest of Unicode folds onto nothing that the updater's names hold.
std::string folded(std::string_view name) {
    std::string fold;
    while (!name.empty()) {
        const auto [code, length] = engine::utf8::first(name);
        const std::string_view bytes = name.substr(0, length);
        name.remove_prefix(length);
        if (code >= 'A' && code <= 'Z') {
            fold += static_cast<char>(code - 'A' + 'a');
        } else if (code == 0x017F) {  // LATIN SMALL LETTER LONG S
            fold += 's';
        } else if (code == 0x212A) {  // KELVIN SIGN
            fold += 'k';
        } else if (code == 0x0130 ||
                   code == 0x0131) {  // LATIN CAPITAL LETTER I WITH DOT ABOVE, SMALL DOTLESS I
            fold += 'i';
        } else if (!isIgnored(code)) {
            fold += bytes;
        }
    }
    // Some file systems drop dots and blanks at the end of a name, which leaves nothing of one made of them.
    const size_t end = fold.find_last_not_of(". ");
    if (end == std::string::npos) return fold.empty() || fold == "." ? fold : "..";
    return fold.erase(end + 1);
}

/// The folded names of a path's folders and file, without empty ones and "."; ".." for any that may lead out.
std::vector<std::string> storageNames(std::string_view path) {
    std::vector<std::string> names;
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        std::string name = folded(path.substr(start, end - start));
        if (!name.empty() && name != ".") names.push_back(std::move(name));
        start = end + 1;
    }
    return names;
}

using Names = std::vector<std::string>;

const std::vector<Names>& ownPaths() {
    static const std::vector<Names> own{
        storageNames(kResourceRecordFile), storageNames(engine::Files::kResourceArchive),
        storageNames(kProgressFile), storageNames(kUpdatesFolder), storageNames(kLibraryFolder)};
    return own;
}

bool startsWith(const Names& names, const Names& start) {
    return names.size() >= start.size() && std::equal(start.begin(), start.end(), names.begin());
}

}  // namespace

std::optional<std::string> confinedPath(std::string_view path) {
    path.remove_prefix(std::min(path.find_first_not_of('/'), path.size()));
    if (contains(path, "\\") || std::ranges::count(storageNames(path), "..") > 0) return std::nullopt;
    return std::string(path);
}

std::optional<std::string> confinedName(std::string_view name) {
    const auto path = confinedPath(name);
    return path && !contains(*path, "/") ? path : std::nullopt;
}

bool isUpdatersOwn(std::string_view path) {
    const std::vector<std::string> names = storageNames(path);
    return std::ranges::any_of(ownPaths(), [&](const Names& own) { return startsWith(names, own); });
}

bool blocksUpdatersOwn(std::string_view path) {
    const std::vector<std::string> names = storageNames(path);
    return std::ranges::any_of(
        ownPaths(), [&](const Names& own) { return startsWith(names, own) || startsWith(own, names); });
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
