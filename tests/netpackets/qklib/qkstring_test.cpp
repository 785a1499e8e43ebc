/*
 * Tests the fixed-size text, whose capacity includes the terminator. Text that does not fit is cut
 * between UTF-8 characters and reported as -1; otherwise the result is the length in bytes.
 */
#include "netpackets/qklib/include/qkstring.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// Capacity 7 leaves six bytes. "ab剑客" needs 2 + 3 + 3 = 8, so the last character goes and five
// bytes stay. Stray continuation bytes have no character start to cut at and are cut at six; a
// zero byte ends the text.
TEST(SizeString, CutsAtTheLastWholeCharacterThatFits) {
    const struct {
        std::string_view text, kept;
        int result;
    } cases[] = {
        {{}, "", 0},
        {"100%s", "100%s", 5},
        {"abcdef", "abcdef", 6},
        {"abcdefg", "abcdef", -1},
        {"剑客行", "剑客", -1},
        {"a剑客", "a剑", -1},
        {"ab剑客", "ab剑", -1},
        {"abc😀", "abc", -1},
        {"\x80\x80\x80\x80\x80\x80\x80", "\x80\x80\x80\x80\x80\x80", -1},
        {std::string_view("ab\0cdefgh", 9), "ab", 2},
    };
    for (const auto& c : cases) {
        qk::CSizeString<7> text = "before";
        EXPECT_EQ(text.Set(c.text), c.result) << c.text;
        EXPECT_EQ(text.view(), c.kept);
    }
}

TEST(SizeString, AppendsAsMuchAsFits) {
    qk::CSizeString<7> text = "ab";
    EXPECT_EQ(text.Cat(text), 4);
    // Two bytes are free and the character needs three, so nothing is added; "cde" then still adds
    // "cd".
    EXPECT_EQ(text.Cat("剑"), -1);
    EXPECT_EQ(text.Cat("cde"), -1);
    EXPECT_EQ(text.Cat("x"), -1);
    EXPECT_EQ(text.Cat(""), 6);
    EXPECT_STREQ(text.Get(), "ababcd");
}

TEST(SizeString, ConvertsFromAndComparesWithOtherTexts) {
    const qk::CSizeString<20> wide = std::string("Wanderer");
    const qk::CSizeString<5> narrow = wide;
    EXPECT_TRUE(narrow == "Wand");
    EXPECT_TRUE(std::string("Wanderer") == wide);
    EXPECT_TRUE(narrow != wide);
}

}  // namespace
