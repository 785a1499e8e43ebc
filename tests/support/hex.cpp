/*
 * Reads the listing in one pass, in which a quote switches between raw text and hex pairs.
 */
#include "tests/support/hex.h"

#include <charconv>

#include "engine/platform/check.h"

namespace support {

std::vector<uint8_t> hex(std::string_view listing) {
    std::vector<uint8_t> bytes;
    bool quoted = false;
    for (size_t i = 0; i < listing.size(); ++i) {
        if (listing[i] == '\'') {
            quoted = !quoted;
        } else if (quoted) {
            bytes.push_back(static_cast<uint8_t>(listing[i]));
        } else if (listing[i] != ' ') {
            // The increment skips the pair's second digit; a lone last digit converts one
            // character, not two, and fails the check.
            const std::string_view pair = listing.substr(i++, 2);
            const char* end = std::from_chars(pair.begin(), pair.end(), bytes.emplace_back(), 16).ptr;
            ENGINE_CHECK(end - pair.begin() == 2);
        }
    }
    return bytes;
}

}  // namespace support
