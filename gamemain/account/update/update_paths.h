#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where downloads are stored, relative to the resource directory. The server chooses parts of these names.

inline constexpr const char* kUpdatesFolder = "updates";
/// The versions and check values of the resources in place.
inline constexpr const char* kResourceRecordFile = "ResourceVersion.xml";
/// Where each resource file grows while it downloads.
inline constexpr const char* kResourceDownload = "updates/resource.tmp";
/// In the private folder, which is also the resource directory of a device without external storage.
inline constexpr const char* kLibraryFolder = "updatelib/";
/// Also there: the app's Java side reads the percentage from here while no call can reach it.
inline constexpr const char* kProgressFile = "files/notificaion_prog.txt";

/// The path without leading slashes; none for one that could leave its folder.
std::optional<std::string> confinedPath(std::string_view path);
/// The same for a name that must not lead into a subfolder either.
std::optional<std::string> confinedName(std::string_view name);
/// Whether a confined path names a file or folder of the updater's own (the record, the archive, the
/// progress file, `kUpdatesFolder`, `kLibraryFolder`) or lies inside one, however it is spelt and as a
/// phone's storage folds it: in any case, with characters that the storage ignores, with dots or blanks at
/// the end.
bool isUpdatersOwn(std::string_view path);
/// The same, or a folder that holds one of them, where a file of that name would stand in their way.
bool blocksUpdatersOwn(std::string_view path);

/// Pictures get the ending ".bin", which keeps them out of the phone's gallery.
std::string storedResourceName(const std::string& path);
/// Where a package or an archive grows. Different URLs can share a name.
std::string temporaryDownloadName(std::string_view url);
std::string finishedDownloadName(std::string_view url);

/// Copies beside the target and renames, so that the target is whole, old or new.
[[nodiscard]] bool copyFile(const std::string& from, const std::string& to);
