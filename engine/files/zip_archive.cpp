/*
 * Reads single entries of a zip file through libzip, opened read-only. Each call finds the entry's
 * index by name; the reading calls then open it and go through to its end, where the checksum is
 * compared. An absent entry is not reported, so callers can probe for names quietly.
 */
#include "engine/files/zip_archive.h"

#include <algorithm>

#include <zip.h>

#include "engine/files/disk.h"
#include "engine/platform/console.h"

namespace engine {
namespace {

/// An entry's stated size may be a lie, so memory grows only by this much ahead of the real data.
constexpr uint64_t kReadStep = 4 << 20;
constexpr size_t kCheckStep = 64 << 10;

std::optional<zip_uint64_t> indexOf(zip* archive, const std::string& entry) {
    // The library sees the name only up to its first zero byte, so a longer name with one inside
    // would match the entry of its beginning. A closing slash marks a folder.
    if (entry.ends_with('/') || entry.find('\0') != std::string::npos) return std::nullopt;
    const zip_int64_t index = zip_name_locate(archive, entry.c_str(), 0);
    if (index < 0) return std::nullopt;
    return static_cast<zip_uint64_t>(index);
}

std::unique_ptr<zip_file_t, decltype(&zip_fclose)> openEntry(zip* archive, zip_uint64_t index) {
    return {zip_fopen_index(archive, index, 0), &zip_fclose};
}

std::optional<std::string> readEntry(zip* archive, zip_uint64_t index) {
    zip_stat_t status{};
    if (zip_stat_index(archive, index, 0, &status) != 0 || status.size > kMaxFileSize) return std::nullopt;
    const auto file = openEntry(archive, index);
    if (!file) return std::nullopt;

    std::string data;
    while (data.size() < status.size) {
        const size_t start = data.size();
        // An entry of 10 MiB is read in steps of 4, 4 and 2 MiB; a short read fails the comparison
        // below.
        const uint64_t step = std::min(kReadStep, status.size - start);
        data.resize(start + step);
        if (zip_fread(file.get(), &data[start], step) != static_cast<zip_int64_t>(step)) return std::nullopt;
    }
    // Only a read at the end makes the library compare the checksum.
    char surplus = 0;
    // 0 is the end with a matching checksum, 1 would be data beyond the stated size, and a
    // negative result is an error. An empty entry skips the loop and is judged here alone.
    if (zip_fread(file.get(), &surplus, 1) != 0) return std::nullopt;
    return data;
}

}  // namespace

void ZipArchive::Closer::operator()(zip* archive) const {
    // Closes the archive without writing anything back.
    zip_discard(archive);
}

ZipArchive::ZipArchive(zip* archive, std::string path) : m_archive(archive), m_path(std::move(path)) {}

std::optional<ZipArchive> ZipArchive::open(const std::string& path) {
    // The library would take an empty file for an empty archive.
    const bool hasContent = disk::fileSize(path).value_or(0) > 0;
    zip* archive = hasContent ? zip_open(path.c_str(), ZIP_RDONLY, nullptr) : nullptr;
    if (!archive) {
        consoleWarning("cannot open the archive {}", path);
        return std::nullopt;
    }
    return ZipArchive(archive, path);
}

bool ZipArchive::contains(const std::string& entry) const {
    return indexOf(m_archive.get(), entry).has_value();
}

bool ZipArchive::isIntact(const std::string& entry) const {
    const auto index = indexOf(m_archive.get(), entry);
    if (!index) return false;
    const auto file = openEntry(m_archive.get(), *index);
    if (!file) return false;

    std::string piece(kCheckStep, '\0');
    zip_int64_t count = 0;
    do {
        count = zip_fread(file.get(), piece.data(), piece.size());
    } while (count > 0);
    // The loop also stops at a negative count, which is a read error or a wrong checksum. Unlike
    // `read`, this sets no size limit, as only one 64 KiB piece is held.
    return count == 0;
}

std::optional<std::string> ZipArchive::read(const std::string& entry) const {
    const auto index = indexOf(m_archive.get(), entry);
    if (!index) return std::nullopt;
    auto data = readEntry(m_archive.get(), *index);
    if (!data) consoleWarning("the entry {} of {} is damaged or too large", entry, m_path);
    return data;
}

}  // namespace engine
