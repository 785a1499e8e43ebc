/*
 * Takes the update settings from build macros and checks Ed25519 signatures with libsodium,
 * against the hexadecimal key held in those settings.
 */
#include "gamemain/account/update/update_settings.h"

#include <array>

#include <sodium.h>

#include "engine/files/disk.h"

UpdateSettings UpdateSettings::ofThisBuild() {
    return {.host = QORVEX_UPDATE_HOST, .libraryKey = QORVEX_LIBRARY_KEY};
}

bool UpdateSettings::isSignatureValid(std::string_view download, std::string_view signature) const {
    std::array<uint8_t, crypto_sign_PUBLICKEYBYTES> key{};
    // Decoding also succeeds for a key that is too short, so the decoded length is compared as
    // well.
    size_t keySize = 0;
    return sodium_init() >= 0 && signature.size() == crypto_sign_BYTES &&
           sodium_hex2bin(key.data(), key.size(), libraryKey.data(), libraryKey.size(), nullptr, &keySize,
                          nullptr) == 0 &&
           keySize == key.size() &&
           crypto_sign_verify_detached(engine::asBytes(signature).data(), engine::asBytes(download).data(),
                                       download.size(), key.data()) == 0;
}
