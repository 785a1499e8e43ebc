#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// UTF-8 text. Every function accepts broken input: a byte that starts no valid character counts as one
/// character, `kReplacement`.
namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

constexpr bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

struct Character {
    char32_t code = 0;
    size_t length = 0;  ///< In bytes; 0 only for an empty text.
};

/// The first character of the text.
Character first(std::string_view text);
size_t countCharacters(std::string_view text);

std::u32string decode(std::string_view text);
void append(std::string& text, char32_t code);
std::string encode(std::u32string_view codes);

/// The longest start of the text that has at most `maxBytes` bytes and splits no character.
std::string_view cutToBytes(std::string_view text, size_t maxBytes);
/// The first `count` characters, or the whole text when it has fewer.
std::string_view cutToCharacters(std::string_view text, size_t count);
std::string_view withoutLastCharacter(std::string_view text);

std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view units);

}  // namespace engine::utf8
