#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

/// One line of a text, without its line end and without the blanks at which it was wrapped.
struct TextLine {
    std::u32string_view text;
    float width = 0;
};

/// Breaks a text at "\n" and "\r\n", and wraps it to `maxWidth` unless that is 0: at blanks, next to
/// Chinese characters, and inside a word only when the word is longer than a line. A line end at the very
/// end starts no further line.
std::vector<TextLine> breakLines(std::u32string_view text, float maxWidth,
                                 const std::function<float(char32_t)>& advanceOf);

/// Whether a character belongs to a script that is written without blanks.
constexpr bool isIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFFEF) ||
           (code >= 0x20000 && code <= 0x3FFFF);
}

}  // namespace engine
