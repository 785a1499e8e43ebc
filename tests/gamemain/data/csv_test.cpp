/*
 * Checks the CSV reader from the bottom up: cutting text into lines, lines into cells, cells into
 * numbers, and finally whole files into rows. The cutting functions share a cursor that the caller
 * passes in and they move on. Damaged input is expected to give as much as can be read instead of
 * failing.
 */
#include "gamemain/data/csv.h"

#include <gmock/gmock.h>

#include "tests/support/test_host.h"

namespace {

using Texts = std::vector<std::string>;
using testing::ElementsAre;

Texts cutAll(std::string_view text, std::string (*next)(std::string_view, int&)) {
    Texts pieces;
    // The cursor may end up negative or past the text, and either ends the loop.
    for (int pos = 0; pos >= 0 && pos < std::ssize(text);) pieces.push_back(next(text, pos));
    return pieces;
}

TEST(Csv, BlankLinesVanish) {
    EXPECT_THAT(cutAll("a,b\r\n\r\nc\rd\n", CSVHelper::getNextLine), ElementsAre("a,b", "c", "d"));
    int outside = 7;
    EXPECT_EQ(CSVHelper::getNextLine("abc", outside), "");
    // A start outside the text leaves the cursor alone, so a caller has to test the position
    // itself.
    EXPECT_EQ(outside, 7);
}

TEST(Csv, QuotesProtectCommasAndAreDropped) {
    // A quote switches the protection of commas on or off wherever it stands, and an unclosed one
    // lasts to the end. A doubled quote is dropped too, not turned into one quote.
    const std::pair<std::string_view, Texts> cases[] = {
        {R"(1,"x,y",2)", {"1", "x,y", "2"}}, {R"("ab","cd")", {"ab", "cd"}},
        {R"(1,"x,y)", {"1", "x,y"}},         {"5,,7", {"5", "", "7"}},
        {R"(a"b,c"d,e)", {"ab,cd", "e"}},    {R"("a""b",c)", {"ab", "c"}},
    };
    for (const auto& [line, cells] : cases) EXPECT_EQ(cutAll(line, CSVHelper::getNextToken), cells) << line;
}

TEST(Csv, ListCellsIgnoreNestingAndStopAtTheirLimit) {
    const std::pair<std::string_view, std::vector<int>> cases[] = {
        {"[3, 4,5,6]", {3, 4, 5}}, {"[]", {}}, {"[[1,2],[-3]]", {1, 2, -3}}, {"[x,,7]", {0, 7}}};
    for (const auto& [cell, expected] : cases) {
        // The size of the vector is the limit, and the returned count trims it.
        std::vector<int> numbers(3);
        numbers.resize(static_cast<size_t>(JsonHelper::parserJsonIntArray(cell, numbers)));
        EXPECT_EQ(numbers, expected) << cell;
    }
}

TEST(Csv, ARowGivesShapesAsFarAsTheyMatchAndCutsAtWholeCharacters) {
    const CsvRow row(R"("[10, -3]","[4;5]",6,青莲剑)");
    EXPECT_THAT(row.scan(1, "[%d,%d]"), ElementsAre(10, -3, 0));
    EXPECT_THAT(row.scan(2, "[%d,%d]"), ElementsAre(4, 0, 0));
    EXPECT_THAT(row.scan(3, "[%d,%d]"), ElementsAre(0, 0, 0));
    // 8 includes the terminator. Seven bytes hold two characters of three bytes, and the third is
    // dropped whole.
    EXPECT_EQ(row.string(4, 8), "青莲");
    EXPECT_EQ(row.number(5), 0);
}

TEST(Csv, AFileLoadsAsFarAsItCan) {
    using namespace std::string_literals;
    // Rows with an id of 0 or less are left out, which also removes a heading. A file with no
    // usable row still counts as loaded, but an empty one does not.
    const std::tuple<std::string, bool, std::vector<int>> cases[] = {
        {"id,name\n7,abc\n-3,no\n0,no\n9", true, {7, 9}},
        {"1,a\n2,\"cut off", true, {1, 2}},
        {"\x89PNG\0\xff\n4,\0,x\n"s, true, {4}},
        {"\n1,a", true, {}},
        {"", false, {}},
    };
    for (const auto& [text, loads, expected] : cases) {
        support::TestDevice device;
        device.addFile("t.csv", text);
        std::vector<int> ids;
        EXPECT_EQ(loadCsv({"t.csv"}, [&](const CsvRow& row) { ids.push_back(row.id()); }), loads);
        EXPECT_EQ(ids, expected);
        EXPECT_EQ(device.countLogged(loads ? "total(" + std::to_string(ids.size()) + ")" : "can not load"),
                  1);
    }
}

}  // namespace
