#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string_view>

namespace qk {

/// Puts `text` and a terminator at `offset` of `buffer` and returns the new length. A text that does
/// not fit is cut after its last whole UTF-8 character, and the result is -1.
int storeText(std::span<char> buffer, size_t offset, std::string_view text);

/// A text of at most N - 1 bytes that lives inside its message; it ends at the first zero byte.
/// It is made from anything that is a `std::string_view`, and is one itself.
template <int N>
class CSizeString {
public:
    CSizeString() : m_text() {}
    /// A longer text is cut as by `Set`.
    template <std::convertible_to<std::string_view> Text>
    CSizeString(const Text& text) : CSizeString() {
        Set(text);
    }

    /// Replaces the text and returns its length, or -1 when it was cut at a whole character to fit.
    int Set(std::string_view text) { return storeText(m_text, 0, text); }
    /// Appends to the text; the result is that of `Set`.
    int Cat(std::string_view text) { return storeText(m_text, view().size(), text); }

    /// The text with its terminator.
    const char* Get() const { return m_text.data(); }
    std::string_view view() const { return Get(); }
    operator std::string_view() const { return view(); }
    bool empty() const { return m_text.front() == '\0'; }

    bool operator==(std::string_view other) const { return view() == other; }
    template <int M>
    bool operator==(const CSizeString<M>& other) const {
        return view() == other.view();
    }

private:
    std::array<char, N> m_text;
};

}  // namespace qk
