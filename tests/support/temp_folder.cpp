/*
 * Gives tests a folder of their own on disk, and helpers that fill it with files and zip archives.
 * Each step that writes is checked, while reading a missing file just gives an empty text.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <zip.h>

#include "engine/files/disk.h"
#include "engine/platform/check.h"

namespace support {
namespace {

void makeParents(const std::string& path) {
    ENGINE_CHECK(engine::disk::makeFolders(std::filesystem::path(path).parent_path()));
}

}  // namespace

TempFolder::TempFolder() : m_path(std::filesystem::temp_directory_path() / "qorvex-test-XXXXXX") {
    // `mkdtemp` replaces the six X's in place and needs them at the very end, so the slash can
    // only follow afterwards.
    ENGINE_CHECK(mkdtemp(m_path.data()));
    m_path += '/';
}

TempFolder::~TempFolder() {
    engine::disk::removeFolder(m_path);
}

void writeFile(const std::string& path, std::string_view content) {
    makeParents(path);
    std::ofstream file(path, std::ios::binary);
    // Without the flush, a write that fails late would surface in the stream's destructor, where
    // nobody sees it.
    ENGINE_CHECK(file << content << std::flush);
}

std::string readFile(const std::string& path) {
    return engine::disk::read(path).value_or("");
}

void writeZip(const std::string& path, const std::map<std::string, std::string>& entries) {
    makeParents(path);
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    ENGINE_CHECK(archive);
    for (const auto& [name, content] : entries) {
        // The final 0 leaves the buffer with the caller. libzip makes no copy and reads the bytes
        // only in `zip_close`, so `entries` must live unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        ENGINE_CHECK(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) >= 0);
    }
    ENGINE_CHECK(zip_close(archive) == 0);
}

}  // namespace support
