#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "gamemain/data/format.h"

/// The number of a localized text: `constexpr TextId kVipLevel{146};`
struct TextId {
    uint32_t number = 0;

    /// A text of a run of consecutive numbers: `kFirstErrorText + errorNumber`.
    constexpr TextId operator+(int64_t offset) const { return {number + static_cast<uint32_t>(offset)}; }
    constexpr bool operator==(const TextId&) const = default;
};

/// A string that remembers whether its number had no text; a missing text is empty. Any other string
/// converts to one that is present, so a function that skips missing texts takes this type alone.
class LocalizedText : public std::string {
public:
    /// A missing text.
    LocalizedText() = default;
    LocalizedText(std::string text) : std::string(std::move(text)), m_missing(false) {}
    LocalizedText(std::string_view text) : std::string(text), m_missing(false) {}
    LocalizedText(const char* text) : std::string(text ? text : ""), m_missing(!text) {}

    bool isMissing() const { return m_missing; }
    /// This text, or `fallback` when it is missing.
    std::string orElse(std::string_view fallback) const {
        return m_missing ? std::string(fallback) : substr();
    }

private:
    bool m_missing = true;
};

/// Whether the number has a text. Unlike `localized`, asking is never reported as a miss.
bool hasText(TextId id);

/// The text as the file has it, with no formatting.
LocalizedText localized(TextId id);

/// What `localized` with arguments calls.
LocalizedText localizedList(TextId id, std::initializer_list<FormatArg> args);

/// The text used as the pattern of `formatText`.
template <class... Args>
LocalizedText localized(TextId id, const Args&... args) {
    return localizedList(id, {FormatArg(args)...});
}
