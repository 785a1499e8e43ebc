#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/audio.h"
#include "engine/platform/console.h"
#include "engine/platform/java.h"
#include "engine/platform/service.h"

namespace engine {

using SecretKey = std::array<uint8_t, 32>;

/// Where the content lies and where the client may write. Folders are full paths, or empty when unknown.
struct StorageLayout {
    /// Searched in order. Each is a folder, or a zip archive with its files under "assets/".
    std::vector<std::string> packages;
    /// Private to the app; it exists.
    std::string writableFolder;
    /// On external storage; it need not exist, and it may be impossible to make.
    std::string extraWritableFolder;
};

/// The device, as the engine and the game see it. A host outlives the engine that runs on it.
class Host : public Service<Host> {
public:
    virtual ~Host() = default;

    virtual StorageLayout storage() = 0;
    virtual JavaBridge& java() = 0;
    virtual Audio& audio() = 0;

    /// The full path of the font used for every label that names no font of its own.
    virtual std::string fontFile() = 0;
    /// The device's serial number (the system property "ro.serialno"); empty when it has none.
    virtual std::string serialNumber() { return {}; }
    /// A file or folder of the certificates that https trusts; empty for the system's own.
    virtual std::string trustedCertificates() { return {}; }
    /// The key that protects stored secrets; none when the device cannot keep one.
    virtual std::optional<SecretKey> secretKey() = 0;

    /// After a purge of the caches: hands what the process has freed back to the system.
    virtual void returnFreedMemory() {}

    /// Opens or closes the soft keyboard. The host reports the outcome through the keyboard notice.
    virtual void setKeyboardOpen(bool open) = 0;
    /// Shows a notice without waiting for it; a host without dialogs logs it. Any thread.
    virtual void showMessageBox(std::string_view title, std::string_view text);
    /// Any thread.
    virtual void writeConsole(std::string_view line, ConsoleLevel level);
    /// The last words before the program stops.
    virtual void writeFatal(std::string_view line);
};

inline Host& host() {
    return Host::instance();
}
inline JavaBridge& java() {
    return host().java();
}
inline Audio& audio() {
    return host().audio();
}

}  // namespace engine
