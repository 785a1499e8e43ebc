/*
 * Splits a text into lines at line ends, then wraps each paragraph by summing character widths and
 * stepping back to the last permitted break. The returned lines are views into the caller's text,
 * which must outlive them.
 */
#include "engine/text/line_breaks.h"

#include <algorithm>

namespace engine {
namespace {

using AdvanceOf = std::function<float(char32_t)>;

constexpr std::u32string_view kBlanks = U" \t";
constexpr std::u32string_view kNeverStartALine = U"，。、；：？！）》」』】”’…,.;:?!)]%";
constexpr std::u32string_view kNeverEndALine = U"（《「『【“‘([";
/// Keeps rounding from wrapping a text in a box that was measured for it.
constexpr float kWidthTolerance = 0.01f;

bool isAmong(std::u32string_view set, char32_t code) {
    return set.find(code) != std::u32string_view::npos;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    // Blanks stay at the end of the line before them, where `wrap` trims them.
    if (isAmong(kBlanks, after)) return false;
    if (isAmong(kBlanks, before)) return true;
    return (isIdeographic(before) || isIdeographic(after)) && !isAmong(kNeverStartALine, after) &&
           !isAmong(kNeverEndALine, before);
}

/// How many characters go on the paragraph's first line: at least one, and blanks always fit.
size_t fittingLength(std::u32string_view paragraph, float maxWidth, const AdvanceOf& advanceOf) {
    float width = 0;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        width += advanceOf(paragraph[i]);
        if (i == 0 || width <= maxWidth + kWidthTolerance || isAmong(kBlanks, paragraph[i])) continue;
        // With advances of 10 and a width of 50, "abc defg" overflows at "e" and breaks after the
        // blank, at 4. "abcdefg" has no break and is split at 5. The result is at least 1, so
        // `wrap` always moves on.
        for (size_t end = i; end > 0; --end) {
            if (mayBreakBetween(paragraph[end - 1], paragraph[end])) return end;
        }
        return i;
    }
    return paragraph.size();
}

void wrap(std::u32string_view paragraph, float maxWidth, const AdvanceOf& advanceOf,
          std::vector<TextLine>& lines) {
    // The body runs once even for an empty paragraph, so a blank line keeps its place.
    do {
        const size_t length = maxWidth > 0 ? fittingLength(paragraph, maxWidth, advanceOf) : paragraph.size();
        TextLine line{paragraph.substr(0, length)};
        paragraph.remove_prefix(length);
        // A line of blanks alone becomes empty, as npos + 1 is 0. The paragraph's last line keeps
        // its trailing blanks, and they count in its width.
        if (!paragraph.empty()) line.text = line.text.substr(0, line.text.find_last_not_of(kBlanks) + 1);
        for (const char32_t code : line.text) line.width += advanceOf(code);
        lines.push_back(line);
    } while (!paragraph.empty());
}

}  // namespace

std::vector<TextLine> breakLines(std::u32string_view text, float maxWidth, const AdvanceOf& advanceOf) {
    std::vector<TextLine> lines;
    while (!text.empty()) {
        std::u32string_view paragraph = text.substr(0, text.find(U'\n'));
        // The extra 1 skips the line end; the last paragraph may have none, hence the limit.
        text.remove_prefix(std::min(paragraph.size() + 1, text.size()));
        if (paragraph.ends_with(U'\r')) paragraph.remove_suffix(1);
        wrap(paragraph, maxWidth, advanceOf, lines);
    }
    return lines;
}

}  // namespace engine
