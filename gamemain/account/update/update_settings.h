#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

/// What the build says about updates; see docs/updates.md.
struct UpdateSettings {
    static UpdateSettings ofThisBuild();

    /// Whether `signature` is the detached Ed25519 signature of `download` under `libraryKey`.
    bool isSignatureValid(std::string_view download, std::string_view signature) const;

    /// Scheme and host of the configuration URLs that serve when the package names none.
    std::string host;
    /// The public key for libraries, in hexadecimal. Without one they are stored unchecked.
    std::string libraryKey;
    /// A download that brings less than this many bytes a second in a whole window has broken off. The
    /// slowest mobile networks carry some 5 KiB a second, and at 1 KiB no update would ever end; the window
    /// is the silence that a server is allowed.
    uint64_t leastRate = 1024;
    std::chrono::milliseconds leastRateWindow = std::chrono::seconds(120);
};
