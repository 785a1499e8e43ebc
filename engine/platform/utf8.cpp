/*
 * Decodes, encodes and cuts UTF-8 and converts it to and from UTF-16. Reading relies on `first`
 * and writing on `append`, and both put `kReplacement` in place of what is invalid. `first`
 * consumes at least one byte of a non-empty text, which is what makes the loops over it end.
 */
#include "engine/platform/utf8.h"

#include <array>

namespace engine::utf8 {
namespace {

constexpr size_t kMaxLength = 4;
constexpr char32_t kLastCode = 0x10FFFF;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateMask = 0x3FF;
constexpr char32_t kFirstPairedCode = 0x10000;
/// By encoded length: the least code that needs it, and the marker bits of the first byte.
constexpr std::array<char32_t, kMaxLength + 1> kLeastCode{0, 0, 0x80, 0x800, kFirstPairedCode};
constexpr std::array<char32_t, kMaxLength + 1> kLeadBits{0, 0, 0xC0, 0xE0, 0xF0};

bool isHighSurrogate(char32_t code) {
    // Clearing the low ten bits maps all of 0xD800 to 0xDBFF onto the first value.
    return (code & ~kSurrogateMask) == kHighSurrogates;
}
bool isLowSurrogate(char32_t code) {
    return (code & ~kSurrogateMask) == kLowSurrogates;
}
bool isValid(char32_t code) {
    return code <= kLastCode && !isHighSurrogate(code) && !isLowSurrogate(code);
}

}  // namespace

Character first(std::string_view text) {
    if (text.empty()) return {};
    const char32_t lead = static_cast<unsigned char>(text[0]);
    if (lead < kLeastCode[2]) return {lead, 1};

    constexpr Character kBroken{kReplacement, 1};
    // The length is the largest whose marker does not exceed the lead byte: 0xE2 is below 0xF0 but
    // not below 0xE0, which gives 3.
    size_t length = kMaxLength;
    while (lead < kLeadBits[length]) --length;
    // ASCII has already returned, so length 1 means a stray continuation byte.
    if (length == 1 || length > text.size()) return kBroken;

    char32_t code = lead - kLeadBits[length];
    for (const char byte : text.substr(1, length - 1)) {
        if (!isContinuation(byte)) return kBroken;
        code = code << 6 | (static_cast<unsigned char>(byte) & 0x3FU);
    }
    // Refuses overlong forms, surrogates and codes that are too large. The bytes C0 80 give 0,
    // less than the 0x80 that two bytes require; a lead byte of 0xF8 gives at least 0x200000.
    return code >= kLeastCode[length] && isValid(code) ? Character{code, length} : kBroken;
}

size_t countCharacters(std::string_view text) {
    size_t count = 0;
    for (; !text.empty(); ++count) text.remove_prefix(first(text).length);
    return count;
}

std::u32string decode(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) {
        const Character character = first(text);
        codes += character.code;
        text.remove_prefix(character.length);
    }
    return codes;
}

void append(std::string& text, char32_t code) {
    if (!isValid(code)) code = kReplacement;
    size_t length = kMaxLength;
    while (code < kLeastCode[length]) --length;
    // Each byte after the first carries six bits, highest first: 0x20AC takes three bytes, so the
    // shift starts at 12 and the result is E2 82 AC.
    size_t shift = 6 * (length - 1);
    text += static_cast<char>(kLeadBits[length] | code >> shift);
    while (shift > 0) {
        shift -= 6;
        text += static_cast<char>(0x80U | (code >> shift & 0x3FU));
    }
}

std::string encode(std::u32string_view codes) {
    std::string text;
    for (const char32_t code : codes) append(text, code);
    return text;
}

std::string_view cutToBytes(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // Steps back over at most three continuation bytes to where the character at the cut may
    // begin. Cutting E2 82 AC to 2 bytes reaches 0, where a 3-byte character crosses the limit, so
    // nothing is kept. Broken bytes count singly and do not move the cut.
    size_t start = maxBytes;
    while (start > 0 && maxBytes - start < kMaxLength - 1 && isContinuation(text[start])) --start;
    const bool splits = start + first(text.substr(start)).length > maxBytes;
    return text.substr(0, splits ? start : maxBytes);
}

std::string_view cutToCharacters(std::string_view text, size_t count) {
    size_t end = 0;
    for (; count > 0 && end < text.size(); --count) end += first(text.substr(end)).length;
    return text.substr(0, end);
}

std::string_view withoutLastCharacter(std::string_view text) {
    // Being one byte short splits a last character of several bytes, so `cutToBytes` removes all
    // of it.
    return text.empty() ? text : cutToBytes(text, text.size() - 1);
}

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t code : decode(text)) {
        if (code < kFirstPairedCode) {
            units += static_cast<char16_t>(code);
        } else {
            // 0x1F600 becomes 0xD83D and 0xDE00. The low half needs no subtraction, because
            // 0x10000 has no bits in the mask.
            units += static_cast<char16_t>(kHighSurrogates + ((code - kFirstPairedCode) >> 10));
            units += static_cast<char16_t>(kLowSurrogates + (code & kSurrogateMask));
        }
    }
    return units;
}

std::string fromUtf16(std::u16string_view units) {
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        if (isHighSurrogate(code) && i + 1 < units.size() && isLowSurrogate(units[i + 1])) {
            // The increment consumes the low half too. A surrogate without its partner skips this
            // branch and `append` replaces it.
            code = kFirstPairedCode + ((code & kSurrogateMask) << 10 | (units[++i] & kSurrogateMask));
        }
        append(text, code);
    }
    return text;
}

}  // namespace engine::utf8
