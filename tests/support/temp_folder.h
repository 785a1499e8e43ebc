#pragma once

#include <map>
#include <string>
#include <string_view>

namespace support {

/// A fresh folder that is removed with all that it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// The full path of a name inside; without a name, the folder with its final "/".
    std::string path(std::string_view name = {}) const { return m_path + std::string(name); }

private:
    std::string m_path;
};

/// Writes a file, making its folders.
void writeFile(const std::string& path, std::string_view content);
/// Empty when the file is missing.
std::string readFile(const std::string& path);
/// Writes a zip archive of the given names and contents, making its folders.
void writeZip(const std::string& path, const std::map<std::string, std::string>& entries);

}  // namespace support
