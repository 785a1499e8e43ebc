#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace support {

/// The bytes of a listing such as "00000002 'ab' ff": pairs of hex digits, and texts in single quotes.
std::vector<uint8_t> hex(std::string_view listing);

}  // namespace support
