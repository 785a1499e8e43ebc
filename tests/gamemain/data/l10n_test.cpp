/*
 * Checks text formatting and the table of localized texts. A pattern is filled by the types of the
 * arguments, and one that does not fit them comes back unchanged with a log line. Texts are loaded
 * from XML by number, and a lookup formats what it finds.
 */
#include "gamemain/data/l10n.h"

#include <gmock/gmock.h>

#include "gamemain/data/l10n_string_table.h"
#include "tests/support/test_host.h"

namespace {

TEST(Format, ConversionsTakeArgumentsOfAnyWidth) {
    EXPECT_EQ(formatText("%d%% of %s", 5, "ten", "surplus"), "5% of ten");
    // The argument's own type decides the digits, so %d prints a full 64-bit number and %u prints
    // -1.
    EXPECT_EQ(formatText("%d %lld %u", UINT64_MAX, INT64_MIN, -1),
              "18446744073709551615 -9223372036854775808 -1");
    EXPECT_EQ(formatText("%02d|%-3d|%08X|%.1f", 7, 8, -2, 3), "07|8  |FFFFFFFE|3.0");
    // A precision of 4 bytes has room for one character of three bytes, and no part of the next is
    // shown.
    EXPECT_EQ(formatText("%.4s|%4s", "青莲", "ab"), "青|  ab");
    EXPECT_EQ(formatText("%s", "%s%n"), "%s%n");
}

TEST(Format, APatternThatDoesNotFitIsShownAsItStandsAndLogged) {
    support::TestDevice device;
    for (const char* pattern : {"%s", "%d %d", "%n", "100%", "%*d", "%1$d", "%999999999d"}) {
        device.clearConsole();
        EXPECT_EQ(formatText(pattern, 1), pattern);
        EXPECT_EQ(device.countLogged("does not fit"), 1) << pattern;
    }
}

class Texts : public testing::Test {
protected:
    void load(std::string_view content) {
        device.addFile("texts.xml", content);
        table.load("texts.xml");
    }

    support::TestDevice device;
    L10NStringTable table;
};

TEST_F(Texts, OnlyStringChildrenOfTheRootCountAndTheLastOneWins) {
    load(R"(<R><String ID="5" Text="a"/><String ID="5" Text="Lv %d"/><string ID="6" Text="c"/>
            <String ID="12abc"><String ID="7" Text="d"/></String></R>)");

    EXPECT_EQ(localized(TextId{5}, 9), "Lv 9");
    EXPECT_FALSE(hasText(TextId{6}) || hasText(TextId{7}));
    // The ID is read up to its first letter, giving 12. The entry exists with an empty text, so
    // the fallback is not used.
    EXPECT_EQ(localized(TextId{12}).orElse("missing"), "");
    EXPECT_EQ(localized(TextId{6}, 9).orElse("missing"), "missing");
    EXPECT_EQ(device.countLogged("string cnt:2"), 1);
}

TEST_F(Texts, ADamagedFileGivesWhatItHasAndAnUnreadableOneEmptiesTheTable) {
    load(R"(<R><String ID="1" Text="whole"/><String ID="2" Te)");
    EXPECT_EQ(localized(TextId{1}), "whole");

    load("\x01\x02\xff");
    // A failed load also removes the texts of the load before it.
    EXPECT_FALSE(hasText(TextId{1}));
    table.load("absent.xml");
    EXPECT_EQ(device.countLogged("absent.xml cannot open file"), 1);
}

}  // namespace
