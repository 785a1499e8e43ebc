#include "netpackets/qklib/include/qkstring.h"

#include <string>

namespace qk {
namespace {

constexpr size_t kMaxContinuationBytes = 3;

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// The largest length up to `limit` that splits no character; `limit` itself if the text is no UTF-8.
size_t wholeCharacters(std::string_view text, size_t limit) {
    for (size_t back = 0; back <= kMaxContinuationBytes && back <= limit; ++back) {
        if (!continuesCharacter(text[limit - back])) return limit - back;
    }
    return limit;
}

}  // namespace

int storeText(std::span<char> buffer, size_t offset, std::string_view text) {
    text = text.substr(0, text.find('\0'));
    const size_t room = buffer.size() - 1 - offset;
    const bool fits = text.size() <= room;
    const size_t length = fits ? text.size() : wholeCharacters(text, room);

    // The text may be a part of the buffer itself.
    std::char_traits<char>::move(buffer.data() + offset, text.data(), length);
    buffer[offset + length] = '\0';
    return fits ? static_cast<int>(offset + length) : -1;
}

}  // namespace qk
