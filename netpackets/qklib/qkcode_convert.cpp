/*
 * Writes and reads the length words of texts and arrays; steps follow unchecked because a failed
 * stream turns later takes into no-ops.
 */
#include "netpackets/qklib/include/qkcode_convert.h"

namespace qk::detail {

void writeText(Writer& stream, std::string_view text) {
    CodeConvert(stream, static_cast<int32_t>(text.size()));
    if (uint8_t* bytes = stream.take(text.size())) std::copy(text.begin(), text.end(), bytes);
}

std::string_view readText(Reader& stream, int capacity) {
    int32_t length = 0;
    CodeConvert(stream, length);
    // Equality fails too: a capacity of 40 leaves 39 bytes plus the terminator.
    if (length < 0 || length >= capacity) stream.fail(CodeError::StringTooLong);
    const auto size = static_cast<size_t>(length);
    // A negative length turns huge here, but the stream has already failed, so this returns null.
    const uint8_t* bytes = stream.take(size);
    return bytes ? std::string_view(reinterpret_cast<const char*>(bytes), size) : std::string_view();
}

int readCount(Reader& stream, int capacity) {
    int32_t count = 0;
    CodeConvert(stream, count);
    if (count > capacity) stream.fail(CodeError::ArrayTooLong);
    return stream.ok() ? std::max(count, 0) : 0;
}

}  // namespace qk::detail
