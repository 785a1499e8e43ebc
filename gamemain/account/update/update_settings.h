#pragma once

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
};
