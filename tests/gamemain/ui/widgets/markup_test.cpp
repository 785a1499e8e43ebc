/*
 * Parses small markup strings and compares the resulting pieces, flattened to one line of text,
 * with what is expected. A second group escapes text, parses it again and checks that it reads as
 * before.
 */
#include "gamemain/ui/widgets/markup.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

/// The pieces with blanks between them: a picture in <>, then whatever style is not the plain one.
std::string describe(std::string_view markup) {
    std::string text;
    for (const MarkupPiece& piece : parseMarkup(markup)) {
        if (!text.empty()) text += ' ';
        text += piece.kind == MarkupPiece::Kind::Picture ? "<" + piece.content + ">" : piece.content;
        // Only the low 24 bits are printed, so FF112233 reads as 112233.
        if (piece.color != engine::kWhite) text += fmt::format("#{:06X}", piece.color.rgb());
        if (piece.ol) text += "*";
        if (!piece.link.empty()) text += "@" + piece.link;
    }
    return text;
}

std::string shown(std::string_view markup) {
    std::string text;
    for (const MarkupPiece& piece : parseMarkup(markup)) text += piece.content;
    return text;
}

TEST(Markup, SplitsIntoStyledPieces) {
    // Broken markup has fixed results too: an unfinished color tag swallows the rest of the text,
    // while an unfinished image tag still gives its picture.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a[color=FF0000]剑[/color]b", "a 剑#FF0000 b"},
        {"[color=00ff00]ab", "a#00FF00 b#00FF00"},
        {"[color=red]a", "a#000000"},
        {"[color=FF112233]a", "a#112233"},
        {"[color]a", "a#00000C"},  // the name is the value too, and "c" is a digit
        {"[ol][a=x=1]a[/ol]b[/a]c", "a*@x=1 b@x=1 c"},
        {"[image=gold.png]5[/Image]", "<gold.png> 5"},
        {"[image=][Image=gold.png][][/b]a", "a"},
        {R"(\[ol]a)", "[ o l ] a"},
        {R"(\\[ol]a)", R"(\ a*)"},
        {R"(a\)", R"(a \)"},
        {"a[color=FF0000 b", "a"},
        {"a[image=gold.png", "a <gold.png>"},
        {"[", ""},
        {"a\xE5\x89", "a \xE5\x89"},
        {"\x80[ol]", "\x80[ o l ]"},
    };
    for (const auto& [markup, pieces] : cases) EXPECT_EQ(describe(markup), pieces) << markup;
}

TEST(Markup, EscapedTextIsShownAsItIsAndLeavesWhatFollowsAlone) {
    // A text ending in a backslash is the hard case: left as it is, it would escape the bracket of
    // the tag that follows, and "[/color]" would be shown.
    for (const std::string_view text : {"[image=a.png]", R"(\[color=FF0000]剑\)", R"(\\\)", "a]b["}) {
        EXPECT_EQ(shown(escapeMarkup(text) + "[/color]!"), std::string(text) + "!");
    }
    // 0xC3 and 0xE5 each begin a character whose other bytes are missing. Escaping puts U+FFFD in
    // their place, and the closing tag is still read as a tag.
    EXPECT_EQ(shown(escapeMarkup("\xC3[image=a.png]\xE5") + "[/color]"), "\uFFFD[image=a.png]\uFFFD");
}

}  // namespace
