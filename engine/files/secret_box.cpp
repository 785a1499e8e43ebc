/*
 * Seals short texts with libsodium's secretbox and writes boxes and keys as hexadecimal text. A
 * box is the nonce, the authentication tag and the ciphertext, in that order, and `open` takes it
 * apart by the same fixed sizes that `seal` laid it out with.
 */
#include "engine/files/secret_box.h"

#include <span>
#include <vector>

#include <sodium.h>

#include "engine/files/disk.h"

namespace engine::secret_box {
namespace {

static_assert(sizeof(SecretKey) == crypto_secretbox_KEYBYTES);

constexpr size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

// sodium_init returns 1 when the library is already running, so repeated calls pass.
void startLibrary() {
    ENGINE_CHECK(sodium_init() >= 0);
}

std::string toHex(std::span<const uint8_t> bytes) {
    std::string hex(bytes.size() * 2, '\0');
    // The library also writes a closing zero, which lands on the string's own terminator.
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

/// The bytes must not be empty.
bool fromHex(std::string_view hex, std::span<uint8_t> bytes) {
    return hex.size() == bytes.size() * 2 &&
           sodium_hex2bin(bytes.data(), bytes.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr) == 0;
}

}  // namespace

std::string seal(std::string_view secret, const SecretKey& key) {
    startLibrary();
    std::vector<uint8_t> box(kOverhead + secret.size());
    // A nonce must not serve twice under one key. Being random, it also makes equal secrets seal
    // to different texts.
    randombytes_buf(box.data(), kNonceSize);
    const std::string clear(secret);
    crypto_secretbox_easy(&box[kNonceSize], asBytes(clear).data(), clear.size(), box.data(), key.data());
    return toHex(box);
}

std::optional<std::string> open(std::string_view sealed, const SecretKey& key) {
    startLibrary();
    std::vector<uint8_t> box(sealed.size() / 2);
    // With less than the 40 bytes of nonce and tag, the subtraction below would wrap around. 81
    // digits would give a 40-byte box, but `fromHex` wants exactly 80 and refuses them.
    if (box.size() < kOverhead || !fromHex(sealed, box)) return std::nullopt;
    std::string secret(box.size() - kOverhead, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<uint8_t*>(secret.data()), &box[kNonceSize],
                                   box.size() - kNonceSize, box.data(), key.data()) != 0) {
        return std::nullopt;
    }
    return secret;
}

SecretKey randomKey() {
    startLibrary();
    SecretKey key{};
    crypto_secretbox_keygen(key.data());
    return key;
}

std::string keyToHex(const SecretKey& key) {
    return toHex(key);
}

std::optional<SecretKey> keyFromHex(std::string_view hex) {
    SecretKey key{};
    if (!fromHex(hex, key)) return std::nullopt;
    return key;
}

}  // namespace engine::secret_box
