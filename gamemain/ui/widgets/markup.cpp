/*
 * Splits text with markup into a flat list of characters and pictures, and escapes plain text so
 * that the same parser gives it back unchanged. The parser eats the text from the front, while
 * tags change a running style that is copied into each piece added after them. Styles do not nest:
 * closing a colour gives white, whatever was in force before.
 */
#include "gamemain/ui/widgets/markup.h"

#include <cstdlib>

#include "engine/platform/utf8.h"
#include "gamemain/shared/misc_utils.h"

namespace {

constexpr char kTagOpen = '[';
constexpr char kTagClose = ']';
constexpr char kEscape = '\\';

/// Takes up to `count` bytes off the front of the text.
std::string_view take(std::string_view& text, size_t count) {
    // substr() cuts the count to what is left, so npos takes the whole rest. The prefix is removed
    // by the size taken, because remove_prefix() must not go past the end.
    const std::string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

engine::Color parseHexColor(std::string_view text) {
    constexpr int kHexadecimal = 16;
    const auto rgb = std::strtoull(std::string(text).c_str(), nullptr, kHexadecimal);
    return engine::Color::fromRgb(static_cast<uint32_t>(rgb));
}

class MarkupParser {
public:
    std::vector<MarkupPiece> parse(std::string_view text) && {
        while (!text.empty()) {
            if (text.front() == kTagOpen) {
                // For "[ol]x" the bracket is found at 3, which leaves "ol" as the body, and the
                // next line drops the "]". Without a closing bracket the whole rest becomes the
                // body.
                const std::string_view body = take(text, text.find(kTagClose)).substr(1);
                take(text, 1);
                body.starts_with('/') ? endTag(body.substr(1)) : beginTag(body);
                continue;
            }
            // A backslash at the very end has nothing to guard and is shown itself.
            if (text.front() == kEscape && text.size() > 1) take(text, 1);
            const auto length = static_cast<size_t>(MiscUtils::utf8_getCharByteLength(text.front()));
            add(MarkupPiece::Kind::Text, take(text, length));
        }
        return std::move(m_pieces);
    }

private:
    void beginTag(std::string_view body) {
        const size_t equals = body.find('=');
        const std::string_view name = body.substr(0, equals);
        // Without "=" the value is the body itself, so "[a]" sets the link "a".
        const std::string_view value = equals == std::string_view::npos ? body : body.substr(equals + 1);
        if (name == "color") m_style.color = parseHexColor(value);
        if (name == "ol") m_style.ol = true;
        if (name == "a") m_style.link = value;
        if (name == "image" && !value.empty()) add(MarkupPiece::Kind::Picture, value);
    }

    void endTag(std::string_view name) {
        if (name == "color") m_style.color = engine::kWhite;
        if (name == "ol") m_style.ol = false;
        if (name == "a") m_style.link.clear();
    }

    void add(MarkupPiece::Kind kind, std::string_view content) {
        MarkupPiece& piece = m_pieces.emplace_back(m_style);
        piece.kind = kind;
        piece.content = content;
    }

    MarkupPiece m_style;
    std::vector<MarkupPiece> m_pieces;
};

}  // namespace

std::vector<MarkupPiece> parseMarkup(std::string_view text) {
    return MarkupParser().parse(text);
}

std::string escapeMarkup(std::string_view text) {
    // Without the repair, a broken first byte could swallow the backslash that guards a bracket.
    std::string escaped;
    for (const char32_t code : engine::utf8::decode(text)) {
        // A closing bracket needs no guard, since the parser looks for it only after an opening
        // one.
        if (code == kTagOpen || code == kEscape) escaped += kEscape;
        engine::utf8::append(escaped, code);
    }
    return escaped;
}
