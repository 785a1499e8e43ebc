#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/host.h"

/// Authenticated encryption of short texts.
namespace engine::secret_box {

/// Printable text that holds a fresh nonce and the encrypted secret.
std::string seal(std::string_view secret, const SecretKey& key);
/// None when the text was changed or was sealed under another key.
std::optional<std::string> open(std::string_view sealed, const SecretKey& key);

SecretKey randomKey();
std::string keyToHex(const SecretKey& key);
/// None for anything but 64 hexadecimal digits.
std::optional<SecretKey> keyFromHex(std::string_view hex);

}  // namespace engine::secret_box
