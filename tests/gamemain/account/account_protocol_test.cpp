/*
 * Pins how account texts are written and read: the form escapes its values, while the decoders
 * fill in missing members, shorten long ones and refuse a text of the wrong shape.
 */
#include "gamemain/account/account_protocol.h"

#include <gtest/gtest.h>

namespace {

TEST(AccountProtocol, AFormValueCannotStartAnotherField) {
    EXPECT_EQ(encodeAccountForm("a&passwd=x", "江 +%_"), "nickname=a%26passwd%3Dx&passwd=%E6%B1%9F+%2B%25_");
}

TEST(AccountProtocol, MissingMembersAreEmptyAndLongOnesAreCut) {
    const auto answer =
        decodeRegisterAnswer(R"({"uid": 4000000000, "openid": ")" + std::string(70, 'i') + "\"}");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->result, 0);
    EXPECT_EQ(answer->openid, std::string(63, 'i'));
    EXPECT_EQ(answer->openkey, "");

    // Seven characters of three bytes make 21, more than the 19 that fit. The cut falls back to
    // the end of a character, at 18 bytes, so six remain.
    const auto suggestion = decodeRandomAccountAnswer(R"({"ret": 3, "nick": "一二三四五六七", "pass": "p"})");
    ASSERT_TRUE(suggestion);
    EXPECT_EQ(suggestion->ret, 3);
    EXPECT_EQ(suggestion->nick, "一二三四五六");
}

TEST(AccountProtocol, OnlyAnObjectWithTheRightTypesIsAnAnswer) {
    // 4294967296 is one more than 32 bits can hold, and the 5000 open brackets could exhaust the
    // stack of a reader that recurses without limit.
    const std::string cases[] = {"",
                                 "<html>",
                                 "null",
                                 "0",
                                 "[]",
                                 R"({"result": 0)",
                                 R"({"result": "failed"})",
                                 R"({"result": 4294967296})",
                                 R"({"openid": {}})",
                                 std::string(5000, '[')};
    for (const std::string& text : cases) EXPECT_FALSE(decodeRegisterAnswer(text)) << text.substr(0, 40);
}

}  // namespace
