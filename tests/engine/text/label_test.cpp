/*
 * Checks line breaking, the size of drawn labels and of labels made from bitmap fonts, and what
 * happens with bad fonts. Sizes from the host's font are compared with a tolerance or with
 * measureText, while the bitmap font has exact metrics written in the test.
 */
#include "engine/text/label.h"

#include <gmock/gmock.h>

#include "engine/image/image.h"
#include "engine/text/bitmap_label.h"
#include "engine/text/fonts.h"
#include "engine/text/line_breaks.h"
#include "tests/support/stage.h"

namespace {

using namespace engine;

TEST(LineBreaks, WrapAtBlanksAndBetweenChineseCharacters) {
    const std::pair<std::u32string_view, std::vector<std::u32string_view>> cases[] = {
        {U"ab cd ef", {U"ab cd", U"ef"}},
        {U"a\nb\r\n\nc\n", {U"a", U"b", U"", U"c"}},
        {U"abcdefgh", {U"abcde", U"fgh"}},
        {U"a 天下第一剑", {U"a 天下第", U"一剑"}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<std::u32string_view> lines;
        // Each character is 1 wide and a line holds 5. The blank at a break is dropped, a word
        // that is too long is cut, "\r\n" counts as one break, and a final line feed adds no empty
        // line.
        for (const TextLine& line : breakLines(text, 5, [](char32_t) { return 1.0f; }))
            lines.push_back(line.text);
        EXPECT_EQ(lines, expected);
    }
}

TEST(Label, IsAsLargeAsItsPictureWithoutTheBlankRowsBelow) {
    const support::Stage stage;
    Label label("天下", {.fontSize = 30});
    EXPECT_EQ(label.pictureSize(), measureText("天下", "", 30));
    EXPECT_NEAR(label.contentSize().width, 60, 1);

    // A width of 40 holds one character of 30, so the text takes two lines. The picture keeps the
    // height of the box, but the content size ends below the text; aligned to the bottom, there is
    // nothing blank to leave out.
    label.setBox({40, 200});
    EXPECT_EQ(label.pictureSize(), (Size{40, 200}));
    EXPECT_NEAR(label.contentSize().height, 70, 6) << "two lines";
    label.setVerticalAlignment(VerticalAlignment::Bottom);
    EXPECT_GT(label.contentSize().height, 190);

    for (const float size : {0.0f, -3.0f, 1e9f}) {
        label.setStyle({.fontSize = size});
        // The text also begins with a character cut short, so bad sizes and broken bytes are tried
        // together.
        label.setText("\xE5\xA4 broken");
        EXPECT_TRUE(std::isfinite(label.contentSize().width) && label.contentSize().width >= 0) << size;
    }
}

TEST(Label, ALeftAlignedLineTakesItsOwnWidthFromPackageVersion1990On) {
    for (const auto& [version, width] : {std::pair{1989, 200.0f}, {1990, 60.0f}}) {
        support::Stage stage;
        stage.host().java().answers["getApkVersionNo"] = version;
        // The narrow result needs both a version of 1990 or later and a low box: at a height of 54
        // the label keeps the width of 200 under either version.
        EXPECT_NEAR(Label("天下", {.fontSize = 30, .box = {200, 53}}).contentSize().width, width, 1);
        EXPECT_EQ(Label("天下", {.fontSize = 30, .box = {200, 54}}).contentSize().width, 200);
    }
}

TEST(Label, ABadFontFileFallsBackOnTheHosts) {
    support::Stage stage;
    stage.host().addFile("bad.ttf", "not a font");
    EXPECT_EQ(measureText("ink", "bad.ttf", 30), measureText("ink", "", 30));
    EXPECT_EQ(stage.host().countLogged("bad.ttf"), 1);
}

TEST(BitmapLabel, SetsTheGlyphsOfAWholeFontOnly) {
    support::Stage stage;
    const std::vector<uint8_t> page = encodePng(Image({20, 10, PixelFormat::Rgba}));
    const std::string head = "common lineHeight=12\r\npage id=0 file=\"digits.png\"\r\n";
    stage.host().addFile("font/digits.png", std::string(page.begin(), page.end()));
    // The file ends in the middle of a word. Such a font is refused as a whole, so the label is
    // empty and not drawn with the glyphs read so far.
    stage.host().addFile("font/cut.fnt", head + "char id=49 x=0 y=0 wid");
    stage.host().addFile("font/digits.fnt", head +
                                                "char id=49 x=0 y=0 width=10 height=10 xadvance=11 page=0\n"
                                                "char id=50 x=10 y=0 width=10 height=10 xadvance=10 page=0\n"
                                                "kerning first=49 second=50 amount=-3\n");

    // The first line is 11 - 3 + 10 = 18 wide, with the kerning between 1 and 2; the "?" has no
    // glyph and adds nothing. Two lines of 12 make 24.
    EXPECT_EQ(BitmapLabel("12?\n2", "font/digits.fnt").contentSize(), (Size{18, 24}));
    EXPECT_TRUE(BitmapLabel("12", "font/cut.fnt").contentSize().empty());
    EXPECT_EQ(stage.host().countLogged("cut.fnt"), 1);
}

}  // namespace
