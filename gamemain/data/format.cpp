/*
 * Fills printf-style patterns without trusting them to match their arguments. `tryFormat` copies
 * the plain text, parses each conversion off the front of a shrinking view and hands it, with the
 * next argument, to a converter chosen by its letter. A converter returns nothing when the
 * argument's kind does not fit; that ends the whole attempt, and `formatList` then falls back to
 * the bare pattern.
 */
#include "gamemain/data/format.h"

#include <algorithm>

#include <fmt/printf.h>

#include "engine/platform/utf8.h"
#include "gamemain/shared/logger.h"
#include "gamemain/shared/parse_number.h"

namespace {

/// Widths and precisions stay below 1000, so that a pattern cannot ask for gigabytes.
constexpr size_t kMaxDigits = 3;
constexpr std::string_view kDigits = "0123456789";

/// What follows a '%' in a pattern.
struct Conversion {
    // The views point into the pattern, which must outlive the conversion.
    std::string_view flags;
    std::string_view width;
    // Empty but present for a bare dot, as in "%.f", which differs from no precision at all.
    std::optional<std::string_view> precision;
    char letter = 0;

    /// The same conversion with another letter, as fmt takes it.
    std::string with(char newLetter) const {
        // Length modifiers are not kept: "%-5.2lf" is rebuilt as "%-5.2f".
        std::string text = '%' + std::string(flags) + std::string(width);
        if (precision) text += '.' + std::string(*precision);
        return text + newLetter;
    }
};

/// Removes the leading characters that are in `set` from the text and returns them.
std::string_view takeAll(std::string_view& text, std::string_view set) {
    // When every character is in the set, the search gives `npos` and `substr` takes the whole
    // text.
    const std::string_view taken = text.substr(0, text.find_first_not_of(set));
    text.remove_prefix(taken.size());
    return taken;
}

bool take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<Conversion> takeConversion(std::string_view& pattern) {
    Conversion conversion;
    // Flags go first, so the zero in "%05d" is a flag and the width is 5. A width of "*" is not
    // parsed; the star ends up as the letter, which `convert` refuses.
    conversion.flags = takeAll(pattern, "-+ #0");
    conversion.width = takeAll(pattern, kDigits);
    if (take(pattern, ".")) conversion.precision = takeAll(pattern, kDigits);
    // Arguments know their own width, so a length modifier is only skipped.
    if (!take(pattern, "I64")) takeAll(pattern, "hlz");
    // The empty check must come before `front()`: a pattern may end right after its '%' or its
    // width.
    if (pattern.empty() || conversion.width.size() > kMaxDigits ||
        conversion.precision.value_or("").size() > kMaxDigits)
        return std::nullopt;
    conversion.letter = pattern.front();
    pattern.remove_prefix(1);
    return conversion;
}

std::optional<std::string> convertInteger(const Conversion& conversion, const FormatArg& arg) {
    const bool isSigned = arg.kind == FormatArg::Kind::Signed;
    if (!isSigned && arg.kind != FormatArg::Kind::Unsigned) return std::nullopt;
    if (conversion.letter == 'x' || conversion.letter == 'X') {
        // A narrow integer was sign-extended to 64 bits. Cutting it back makes an int of -1 print
        // as ffffffff, not as sixteen f's.
        const uint64_t bits = arg.wide ? arg.integer : static_cast<uint32_t>(arg.integer);
        return fmt::sprintf(conversion.with(conversion.letter), bits);
    }
    // The argument decides the sign, not the letter: "%u" with an int of -1 prints -1.
    return isSigned ? fmt::sprintf(conversion.with('d'), static_cast<int64_t>(arg.integer))
                    : fmt::sprintf(conversion.with('u'), arg.integer);
}

std::optional<std::string> convertReal(const Conversion& conversion, const FormatArg& arg) {
    double value = arg.real;
    if (arg.kind == FormatArg::Kind::Text) return std::nullopt;
    // The bits go through the signed type first; otherwise -3 would turn into a number near
    // 1.8e19.
    if (arg.kind == FormatArg::Kind::Signed) value = static_cast<double>(static_cast<int64_t>(arg.integer));
    if (arg.kind == FormatArg::Kind::Unsigned) value = static_cast<double>(arg.integer);
    return fmt::sprintf(conversion.with(conversion.letter), value);
}

/// Width and precision count bytes, as in printf, but a character is never cut in half.
std::optional<std::string> convertText(const Conversion& conversion, const FormatArg& arg) {
    if (arg.kind != FormatArg::Kind::Text) return std::nullopt;
    const auto bytes = [](std::string_view digits) { return static_cast<size_t>(parseInt(digits)); };
    const std::string text(
        conversion.precision ? engine::utf8::cutToBytes(arg.text, bytes(*conversion.precision)) : arg.text);
    // Taking the larger size first keeps the unsigned subtraction from wrapping: width 3 with 5
    // bytes of text gives 5 - 5, so no padding. The padding is always spaces, even with the 0
    // flag.
    const std::string padding(std::max(bytes(conversion.width), text.size()) - text.size(), ' ');
    return conversion.flags.find('-') == std::string_view::npos ? padding + text : text + padding;
}

std::optional<std::string> convert(const Conversion& conversion, const FormatArg& arg) {
    const auto isOneOf = [&](std::string_view letters) {
        return letters.find(conversion.letter) != std::string_view::npos;
    };
    if (isOneOf("diuxX")) return convertInteger(conversion, arg);
    if (isOneOf("feg")) return convertReal(conversion, arg);
    if (isOneOf("s")) return convertText(conversion, arg);
    // Any other letter, such as 'c' or 'p', makes the whole pattern fail.
    return std::nullopt;
}

}  // namespace

std::optional<std::string> tryFormat(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string text;
    const FormatArg* arg = args.begin();
    for (size_t percent = 0; (percent = pattern.find('%')) != std::string_view::npos;) {
        text += pattern.substr(0, percent);
        pattern.remove_prefix(percent + 1);
        // This must precede `takeConversion`, which would take the second '%' for a letter. "%%"
        // uses up no argument.
        if (take(pattern, "%")) {
            text += '%';
            continue;
        }
        const std::optional<Conversion> conversion = takeConversion(pattern);
        // Running out of arguments fails here; surplus ones are simply never reached.
        if (!conversion || arg == args.end()) return std::nullopt;
        const std::optional<std::string> piece = convert(*conversion, *arg++);
        if (!piece) return std::nullopt;
        text += *piece;
    }
    return text.append(pattern);
}

std::string formatList(std::string_view pattern, std::initializer_list<FormatArg> args) {
    if (std::optional<std::string> text = tryFormat(pattern, args)) return std::move(*text);
    logWarn(".. format does not fit its %d arguments: %s", args.size(), pattern);
    return std::string(pattern);
}
