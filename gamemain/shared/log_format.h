#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>

#include "gamemain/data/format.h"

using LogValue = FormatArg;

/// The position of the conversion letter that belongs to the '%' at `percent`; the size when there is none.
constexpr size_t findLogConversion(std::string_view format, size_t percent) {
    const size_t letter = format.find_first_not_of("0123456789.-+ #lhz", percent + 1);
    return letter == std::string_view::npos ? format.size() : letter;
}

/// Whether the conversions of a printf format match the values in number and kind.
constexpr bool logFormatFits(std::string_view format, std::span<const LogValue::Kind> kinds) {
    size_t used = 0;
    for (size_t at = 0; at < format.size(); ++at) {
        if (format[at] != '%') continue;
        at = findLogConversion(format, at);
        if (at == format.size()) return false;
        if (format[at] == '%') continue;
        if (used == kinds.size()) return false;
        const LogValue::Kind kind = kinds[used++];
        const std::string_view letters = kind == LogValue::Kind::Text   ? "s"
                                         : kind == LogValue::Kind::Real ? "feg"
                                                                        : "diuxX";
        if (letters.find(format[at]) == std::string_view::npos) return false;
    }
    return used == kinds.size();
}

/// Never defined: a format that does not fit fails to compile with this name in the message.
void logFormatDoesNotFitItsArguments();

/// A printf format that the compiler has checked against its arguments. Only a constant converts to it, so
/// text from a file or a server can never become one.
template <class... Args>
class CheckedLogFormat {
public:
    consteval CheckedLogFormat(const char* format) : m_text(format) {
        const std::array<LogValue::Kind, sizeof...(Args)> kinds{LogValue::kindOf<Args>()...};
        if (!logFormatFits(m_text, kinds)) logFormatDoesNotFitItsArguments();
    }

    std::string_view text() const { return m_text; }

private:
    std::string_view m_text;
};

template <class... Args>
using LogFormat = CheckedLogFormat<std::type_identity_t<Args>...>;
