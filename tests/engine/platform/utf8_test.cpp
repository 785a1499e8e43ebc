/*
 * Checks the conversions between UTF-8, code points and UTF-16, the replacement of broken input,
 * and cuts that keep characters whole.
 */
#include "engine/platform/utf8.h"

#include <gtest/gtest.h>

namespace engine::utf8 {
namespace {

// One, two, three and four bytes.
constexpr std::string_view kMixed = "aé剑😀";

TEST(Utf8, CrossesToCodesAndUtf16AndBack) {
    EXPECT_EQ(decode(kMixed), U"aé剑😀");
    EXPECT_EQ(encode(U"aé剑😀"), kMixed);
    EXPECT_EQ(toUtf16(kMixed), u"aé剑😀");
    EXPECT_EQ(fromUtf16(u"aé剑😀"), kMixed);
    // The letter separates the two halves of a surrogate pair, so each half stands alone and
    // becomes one replacement.
    EXPECT_EQ(fromUtf16(std::u16string{0xD83D, u'a', 0xDE00}), "\uFFFDa\uFFFD");
}

TEST(Utf8, EachBrokenByteIsOneReplacement) {
    const std::string_view cases[] = {
        "\x80",              // starts nothing
        "\xE5\x89",          // cut short
        "\xC0\xAF",          // an overlong "/"
        "\xED\xA0\x80",      // a surrogate
        "\xF4\x90\x80\x80",  // beyond the last code
        "\xFF\xBF\xBF\xBF",
    };
    for (const std::string_view broken : cases) {
        // The "z" shows that decoding picks up right after the broken bytes and swallows nothing
        // that follows.
        EXPECT_EQ(decode(std::string(broken) + "z"), std::u32string(broken.size(), kReplacement) + U"z");
        EXPECT_EQ(countCharacters(broken), broken.size());
    }
}

TEST(Utf8, CutsAtWholeCharacters) {
    // The characters end at bytes 1, 3, 6 and 10, so a limit of 5 falls inside the third and keeps
    // 3.
    const size_t keptForLimit[] = {0, 1, 1, 3, 3, 3, 6, 6, 6, 6, 10, 10};
    for (size_t limit = 0; limit < std::size(keptForLimit); ++limit) {
        EXPECT_EQ(cutToBytes(kMixed, limit).size(), keptForLimit[limit]) << limit;
    }
    // Stray continuation bytes count as characters of their own, so the cut does not go back to
    // the start.
    EXPECT_EQ(cutToBytes("\x80\x80\x80\x80\x80\x80", 5).size(), 5U);
    EXPECT_EQ(cutToCharacters(kMixed, 3), "aé剑");
    EXPECT_EQ(cutToCharacters(kMixed, 9), kMixed);
    EXPECT_EQ(withoutLastCharacter(kMixed), "aé剑");
    EXPECT_EQ(withoutLastCharacter(""), "");
}

}  // namespace
}  // namespace engine::utf8
