/*
 * Converts the text of layout values into points, sizes, flags and colours. A pair is read in two
 * steps: the number parser takes the first number from the start of the text, and the second from
 * what follows the comma.
 */
#include "gamemain/ui/layout/layout_values.h"

#include "gamemain/shared/parse_number.h"

namespace {

/// What follows the first number and its comma; nothing when anything else stands between the two.
std::string_view afterComma(std::string_view text, std::string_view numberCharacters) {
    const size_t begin = text.find_first_not_of(" \t\r\n");
    const size_t end = text.find_first_not_of(numberCharacters, begin);
    // "3, 4" leaves " 4", but "3 ,4" stops at the blank and leaves nothing, so the second number
    // becomes 0. Blank text and a missing first number end here too.
    if (end == std::string_view::npos || end == begin || text[end] != ',') return {};
    return text.substr(end + 1);
}

}  // namespace

engine::Point parseIntPair(std::string_view text) {
    return {static_cast<float>(parseInt(text)),
            static_cast<float>(parseInt(afterComma(text, "+-0123456789")))};
}

engine::Size parseIntSize(std::string_view text) {
    const engine::Point pair = parseIntPair(text);
    return {pair.x, pair.y};
}

engine::Point parseFloatPair(std::string_view text) {
    return {parseFloat(text), parseFloat(afterComma(text, "+-.0123456789eE"))};
}

bool parseFlag(std::string_view text) {
    return text == "true" || text == "True";
}

engine::Color parseColor(std::string_view text) {
    return engine::Color::fromRgb(static_cast<uint32_t>(parseInt(text)));
}
