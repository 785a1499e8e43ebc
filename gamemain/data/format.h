#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

template <class T>
concept IntegerOrEnum = std::is_integral_v<T> || std::is_enum_v<T>;

/// One argument of a checked format: an integer, a real number or a text. It only borrows a text.
struct FormatArg {
    enum class Kind : uint8_t { Signed, Unsigned, Real, Text };

    template <class T>
    static constexpr Kind kindOf() {
        if constexpr (std::is_enum_v<T>) return kindOf<std::underlying_type_t<T>>();
        if constexpr (std::is_integral_v<T>) return std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned;
        return std::is_floating_point_v<T> ? Kind::Real : Kind::Text;
    }

    template <IntegerOrEnum T>
    FormatArg(T value)
        : kind(kindOf<T>()), wide(sizeof(T) > sizeof(int32_t)), integer(static_cast<uint64_t>(value)) {}
    FormatArg(double value) : kind(Kind::Real), real(value) {}
    FormatArg(std::string_view value) : kind(Kind::Text), text(value) {}
    FormatArg(const std::string& value) : kind(Kind::Text), text(value) {}
    FormatArg(const char* value) : kind(Kind::Text), text(value ? value : "") {}

    Kind kind;
    bool wide = false;     ///< the integer has 64 bits
    uint64_t integer = 0;  ///< sign-extended
    double real = 0;
    std::string_view text;
};

/// The filled pattern; nothing when it does not fit the arguments.
std::optional<std::string> tryFormat(std::string_view pattern, std::initializer_list<FormatArg> args);

/// What `formatText` calls; see there.
std::string formatList(std::string_view pattern, std::initializer_list<FormatArg> args);

/// printf for a pattern that comes from a file. `%d` takes an integer of any width, `%f` any number and
/// `%s` a text. Surplus arguments are fine; a pattern that does not fit its arguments is logged and returned
/// as it stands. Text from a player or a server is only ever an argument.
template <class... Args>
std::string formatText(std::string_view pattern, const Args&... args) {
    return formatList(pattern, {FormatArg(args)...});
}
