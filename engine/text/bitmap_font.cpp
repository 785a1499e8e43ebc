/*
 * Reads a text font description into glyphs, kerning and a line height. `load` cuts the file into
 * lines, parses each into a `Record` of keys and values, and acts on the line's first word,
 * ignoring kinds it does not know. A page line has to come before the characters that use it,
 * because each glyph takes its page's texture at once. Records hold views into the file's text and
 * must not outlive it.
 */
#include "engine/text/bitmap_font.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/files/files.h"
#include "engine/platform/console.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

/// Takes the text before the first of the separators off the front, and that separator with it.
std::string_view takeUntil(std::string_view& rest, std::string_view separators) {
    const std::string_view taken = rest.substr(0, rest.find_first_of(separators));
    // Without a separator everything is taken, and the limit keeps the extra 1 from running past
    // the end.
    rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
    return taken;
}

/// A line such as `page id=0 file="digits.png"`.
class Record {
public:
    explicit Record(std::string_view line) {
        m_kind = takeUntil(skipBlanks(line), kBlanks);
        // Skipping blanks here also ends the loop on a line with trailing blanks.
        while (!skipBlanks(line).empty()) {
            const std::string_view key = takeUntil(line, "=");
            // A quoted value runs to the closing quote and may contain blanks, so `file="my
            // digits.png"` stays whole; an unquoted one ends at the next blank.
            const bool quoted = line.starts_with('"');
            if (quoted) line.remove_prefix(1);
            // For a repeated key the first value stays.
            m_values.emplace(key, takeUntil(line, quoted ? "\"" : kBlanks));
        }
    }

    std::string_view kind() const { return m_kind; }
    bool has(std::string_view key) const { return m_values.contains(key); }
    std::string_view text(std::string_view key) const { return has(key) ? m_values.at(key) : ""; }

    /// 0 when the value is absent or no number.
    int integer(std::string_view key) const {
        const std::string_view digits = text(key);
        int value = 0;
        // Parsing stops at the first character that does not fit, so "12.5" gives 12; a failure or
        // an overflow leaves the 0.
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return value;
    }
    float number(std::string_view key) const { return static_cast<float>(integer(key)); }
    char32_t character(std::string_view key) const { return static_cast<char32_t>(integer(key)); }

private:
    static constexpr std::string_view kBlanks = " \t";

    static std::string_view& skipBlanks(std::string_view& rest) {
        rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size()));
        return rest;
    }

    std::string_view m_kind;
    std::map<std::string_view, std::string_view> m_values;
};

BitmapGlyph glyphOf(const Record& record, TexturePtr page) {
    return {std::move(page),
            {{record.number("x"), record.number("y")}, {record.number("width"), record.number("height")}},
            {record.number("xoffset"), record.number("yoffset")},
            record.number("xadvance")};
}

std::nullopt_t refuse(std::string_view path) {
    consoleWarning("Cannot load the font {}: it is malformed", path);
    return std::nullopt;
}

}  // namespace

std::optional<BitmapFont> BitmapFont::load(std::string_view path) {
    const auto file = files().read(path);
    if (!file) return std::nullopt;
    // "fonts/digits.fnt" gives "fonts/". Without a slash, `rfind` returns `npos`, adding 1 wraps
    // to 0, and the folder is empty.
    const std::string folder(path.substr(0, path.rfind('/') + 1));

    BitmapFont font;
    std::map<int, TexturePtr> pages;
    for (std::string_view rest = *file; !rest.empty();) {
        // Either character ends a line, so "\r\n" yields an extra empty record, whose kind matches
        // nothing below.
        const Record record(takeUntil(rest, "\r\n"));
        if (record.kind() == "common") {
            font.lineHeight = record.number("lineHeight");
        } else if (record.kind() == "page") {
            if (record.text("file").empty()) return refuse(path);
            TexturePtr& page = pages[record.integer("id")];
            page = textures().load(folder + std::string(record.text("file")));
            if (!page) return std::nullopt;
        } else if (record.kind() == "char") {
            const auto page = pages.find(record.integer("page"));
            // An absent advance would read as 0 and leave the pen in place, so it is refused,
            // whereas absent positions and sizes pass as 0.
            if (page == pages.end() || !record.has("xadvance")) return refuse(path);
            font.glyphs[record.character("id")] = glyphOf(record, page->second);
        } else if (record.kind() == "kerning") {
            // The order of the pair counts: an amount for "AV" does not apply to "VA".
            font.kerning[{record.character("first"), record.character("second")}] = record.number("amount");
        }
    }
    // The height is still 0 when there was no common line.
    if (font.lineHeight <= 0 || font.glyphs.empty()) return refuse(path);
    return font;
}

}  // namespace engine
