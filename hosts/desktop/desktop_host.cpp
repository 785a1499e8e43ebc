#include "hosts/desktop/desktop_host.h"

#include <filesystem>
#include <fstream>

#include <malloc.h>
#include <unistd.h>

#include "engine/files/disk.h"
#include "engine/files/secret_box.h"
#include "engine/platform/console.h"
#include "hosts/desktop/system_font.h"

namespace desktop {
namespace {

namespace disk = engine::disk;
using engine::JavaCall;

/// The file lookup tells a full path from a content name by its leading slash.
std::string fullPath(const std::string& path) {
    std::error_code error;
    return std::filesystem::absolute(path, error).lexically_normal();
}

/// Decoded pictures pass through buffers of megabytes. By default the C library moves its threshold for
/// giving such a buffer a mapping of its own up to the largest one freed, so that later ones come from
/// the main heap, which cannot shrink below anything that still lives above them: the process would keep
/// the peak of every screen that it has shown. A fixed threshold hands each one back when it is freed.
void returnLargeBuffersWhenFreed() {
    constexpr int kOwnMappingFrom = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
}

/// Leads each line of the console file, so that the log can be read or filtered by level.
std::string_view levelName(engine::ConsoleLevel level) {
    switch (level) {
    case engine::ConsoleLevel::Info: return "[info] ";
    case engine::ConsoleLevel::Warning: return "[warning] ";
    case engine::ConsoleLevel::Error: return "[error] ";
    case engine::ConsoleLevel::Notice: break;
    }
    return "[notice] ";
}

}  // namespace

int32_t processMemoryKilobytes() {
    constexpr int64_t kKilobyte = 1024;
    int64_t mappedPages = 0;
    int64_t residentPages = 0;
    int64_t sharedPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages >> sharedPages;
    return static_cast<int32_t>((residentPages - sharedPages) * sysconf(_SC_PAGESIZE) / kKilobyte);
}

DesktopHost::DesktopHost(const std::vector<std::string>& packages, const std::string& home)
    : m_home(disk::asFolder(fullPath(home))), m_storage{{}, m_home + "private/", m_home + "external/"} {
    returnLargeBuffersWhenFreed();
    for (const std::string& package : packages) m_storage.packages.push_back(fullPath(package));
    disk::makeFolders(m_storage.writableFolder);
    defineGameUtil();
}

void DesktopHost::returnFreedMemory() {
    malloc_trim(0);
}

void DesktopHost::defineGameUtil() {
    m_java.defineAnswer(kGameUtil, "getApkVersionNo", kPackageVersion);
    m_java.defineAnswer(kGameUtil, "getNetworkType", kNetworkType);
    m_java.defineAnswer(kGameUtil, "tpsdkInitOK", 1);
    m_java.defineAnswer(kGameUtil, "createSystemNotification", 1);
    m_java.defineAnswer(kGameUtil, "getDeviceIMEI", "");
    m_java.defineAnswer(kGameUtil, "getSystemClipText", "");
    m_java.define(kGameUtil, "getMemorySize", [](const JavaCall&) { return processMemoryKilobytes(); });
    m_java.define(kGameUtil, "checkSoftInputActive",
                  [this](const JavaCall&) { return m_keyboardOpen ? 1 : 0; });
    m_java.defineAction(kGameUtil, "restartGame", [this](const JavaCall&) { m_restartRequested = true; });

    for (const char* method : {"installApp", "jumpUrl"}) m_java.defineAnnounced(kGameUtil, method);
    for (const char* method :
         {"displayLoadingView", "exitPlatSDK", "updateSystemNotification", "destroySystemNotification"}) {
        m_java.defineAction(kGameUtil, method, [](const JavaCall&) {});
    }
}

std::string DesktopHost::fontFile() {
    return kSystemFont;
}

std::optional<engine::SecretKey> DesktopHost::secretKey() {
    const std::string folder = m_home + "keystore/";
    const std::string path = folder + "secret.key";
    if (const auto stored = engine::secret_box::keyFromHex(disk::read(path).value_or(""))) return stored;

    const engine::SecretKey key = engine::secret_box::randomKey();
    if (disk::makeFolders(folder) &&
        disk::write(path, engine::secret_box::keyToHex(key), disk::Access::OwnerOnly)) {
        return key;
    }
    engine::consoleWarning("cannot write {}: passwords will not be remembered", path);
    return std::nullopt;
}

bool DesktopHost::setConsoleFile(const std::string& path) {
    const std::lock_guard lock(m_consoleMutex);
    m_consoleFile.close();
    m_consoleFile.clear();
    m_consoleFile.open(path, std::ios::binary | std::ios::trunc);
    return m_consoleFile.is_open();
}

void DesktopHost::writeConsole(std::string_view line, engine::ConsoleLevel level) {
    if (onConsole) {
        onConsole(line);
        return;
    }
    {
        const std::lock_guard lock(m_consoleMutex);
        if (m_consoleFile.is_open()) {
            m_consoleFile << levelName(level) << line << '\n' << std::flush;
            // The terminal is the person's: the game's log, at any level, is for its developers.
            if (level != engine::ConsoleLevel::Notice) return;
        }
    }
    Host::writeConsole(line, level);
}

}  // namespace desktop
