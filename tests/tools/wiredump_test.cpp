/*
 * Runs the built wiredump program through the shell and compares what it prints, character for
 * character. Frames are written as hex listings with quoted text, which `dump` turns into bytes,
 * feeds to the program's standard input and answers with its standard output. One test covers
 * frames that decode, the other those that are dropped and how the program carries on behind them.
 */
#include <cstdlib>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tests/support/hex.h"
#include "tests/support/paths.h"
#include "tests/support/temp_folder.h"

namespace {

/// What the program prints for the bytes of a listing.
std::string dump(std::string_view listing) {
    const support::TempFolder folder;
    const auto bytes = support::hex(listing);
    support::writeFile(folder.path("in"), std::string(bytes.begin(), bytes.end()));
    const std::string command =
        fmt::format("{} < '{}' > '{}'", paths::program("wiredump"), folder.path("in"), folder.path("out"));
    // The program also exits with 0 when it drops frames, so this fails only if it could not run
    // or write its output.
    EXPECT_EQ(std::system(command.c_str()), 0);
    return support::readFile(folder.path("out"));
}

TEST(Wiredump, PrintsTheWireFieldsOfEachFrame) {
    EXPECT_EQ(dump(""), "");
    // Lengths count their own four bytes: the first frame has 0x28 = 40, of which 16 go to the
    // length and header and 0x18 = 24 to the record. Its text holds a quote, a backslash, a line
    // feed and a stray ff, to show the escapes and the replacement character. The second record
    // ends before its first field, so its fields print their defaults, among them a 1.
    EXPECT_EQ(dump("00000028 0000000c 00000000 03ea 0002  00000018 00000000 ffffffff 00000008 '\"\\' 0a ff "
                   "e58991 'a'"
                   "00000018 0000000c 00000000 045b 0002  00000008 00000000"
                   "00000039 0000000c 00000000 0493 0002  00000029 00000000"
                   "00000001 00000018 00000000 0001 0002 00000000 ffffffffffffffff  00000001 c8"),
              R"({"id":1002,"class":"CAnsRelogin","fields":{"m_Result":-1,"m_ReloginKey":"\"\\\u000a�剑a"}}
{"id":1115,"class":"CAnsBuyChallenge","fields":{"m_Result":0,"m_LastTimes":0,"m_Cost":0,"m_RemainBuyTimes":1}}
{"id":1171,"class":"CAnsLoginDayAwardApply","fields":{"m_Award":[{"m_Type":1,"m_SubType":2,"m_ItemID":0,)"
              R"("m_ItemCount":-1}],"m_ApplyDayMap":[200]}}
)");
    // A record of an older sender, with 16-bit fields between the named ones.
    EXPECT_EQ(
        dump("0000004e 0000000c 00000000 0467 0002  0000003e 00000000 00000000 00000001"
             "0000002a 00000001 0000000000000007 00000002 'ab' 0000001e 0001 00000384 ffff 00000002 "
             "00000028  00000005"),
        R"({"id":1127,"class":"CAnsGetRobList","fields":{"m_Result":0,"m_List":[{"m_Uid":7,"m_Nick":"ab",)"
        R"("m_Level":30,"m_Short1":1,"m_Sword":900,"m_Short2":65535,"m_VipLevel":2,"m_GetExp":40,)"
        R"("m_Byte1":0,"m_FailGetExp":0,"m_SuccGetSilver":0,"m_FailGetSilver":0}],"m_MateriaID":5}}
)");
}

TEST(Wiredump, SaysWhyAFrameIsDroppedAndGoesOn) {
    // Each frame but the last has a usable length, so the next one is found although this one is
    // dropped. The first has a single byte of body, too little for an id, and reports 0. The last
    // announces 0x20 = 32 bytes and stops after 8.
    EXPECT_EQ(dump("00000005 00"
                   "00000010 0000000c 00000000 03ea 0005"
                   "00000010 0000000c 00000000 0bc4 0003"
                   "00000020 0000000c 00000000 03ea 0002  00000010 00000000 00000000 00000084"
                   "00000020 0000000c 00000000 043d 0002  00000010 00000000 00000000 00000005"
                   "00000020 0000000c"),
              R"({"id":0,"error":"buffer too short"}
{"id":1002,"error":"invalid header"}
{"id":3012,"error":"unknown message id"}
{"id":1002,"error":"string longer than its field"}
{"id":1085,"error":"array count above its capacity"}
{"id":0,"error":"input ends inside a frame"}
)");
    // After a length of 4 the rest of the input is skipped, so the 5-byte frame that gave a line
    // above gives none here.
    EXPECT_EQ(dump("00000004 00000005 00"), "{\"id\":0,\"error\":\"impossible frame length\"}\n");
}

}  // namespace
