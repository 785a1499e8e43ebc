/*
 * Checks how messages become bytes and how bytes become messages again. A frame is a length that
 * counts itself, a head with the message's id and type, and a body that opens with its own length
 * and version. Encoding is compared with fixed listings; decoding is tried on a shorter, older
 * record, on cut or impossible lengths and on bad heads. Numbers are big-endian, and a string is
 * its byte count followed by its bytes.
 */
#include "netpackets/frame.h"

#include <gtest/gtest.h>

#include "netpackets/messages/connection.h"
#include "netpackets/messages/login.h"
#include "netpackets/messages/player_status.h"
#include "tests/support/hex.h"

// Client and sandbox share their field lists, so the bytes here are written out by hand.

namespace {

using support::hex;

TEST(Frame, LoginRequestsMatchTheirBytes) {
    EXPECT_EQ(qk::encodeFrame(qk::CReqHeartbeat{}),
              hex("00000024  00000018 00000000 0403 0001 0000000000000000 00000000  00000008 00000000"));
    // The body's length 0x22 is 34: 8 for length and version, 4 for m_Version, 6 and 7 for the two
    // strings with their counts, 2 and 2 for the short numbers, and 5 for the device.
    EXPECT_EQ(qk::encodeFrame(qk::CReqLogin{.m_Version = 4270,
                                            .m_OpenID = "id",
                                            .m_OpenKey = "key",
                                            .m_PlatformID = 3,
                                            .m_AccountType = 2,
                                            .m_DeviceID = "d"}),
              hex("0000003e  00000018 00000000 03e9 0001 0000000000000000 00000000"
                  "00000022 00000001 000010ae 00000002 'id' 00000003 'key' 0003 0002 00000001 'd'"));
    EXPECT_EQ(qk::encodeFrame(qk::CReqRelogin{.m_Uid = 0x0102030405060708, .m_ReloginKey = "k"}),
              hex("00000031  00000018 00000000 03ea 0001 0000000000000000 00000000"
                  "00000015 00000000 0102030405060708 00000001 'k'"));
    // Fields left unset are sent all the same, with their defaults, such as ffff here.
    EXPECT_EQ(qk::encodeFrame(qk::CReqGetRandName{.m_Sex = 1, .m_PlatformID = 3}),
              hex("00000032  00000018 00000000 03f3 0001 0000000000000000 00000000"
                  "00000016 00000000 0001 ffff 00000000 00000000 0003"));
    // The count before a string is in bytes, not characters: this single character takes three in
    // UTF-8.
    EXPECT_EQ(qk::encodeFrame(qk::CReqCreateRole{.m_RoleName = "剑", .m_Sex = 2}),
              hex("0000002f  00000018 00000000 03f5 0001 0000000000000000 00000000"
                  "00000013 00000000 00000003 e58991 0002 0001"));
}

// The result is a record inside the body, so it has a length and version of its own: 0x12 is 18,
// made of 8 for those, 4 for the code 1006 and 6 for "no".
TEST(Frame, ARefusalMatchesItsBytes) {
    EXPECT_EQ(qk::encodeFrame(qk::CErrorAns{.usReqMsgID = qk::kMsgLogin,
                                            .m_stResult = {.iResultID = 1006, .szResultMsg = "no"}}),
              hex("00000038  00000018 00000000 03e7 0002 0000000000000000 00000000"
                  "0000001c 00000000 03e9  00000012 00000000 000003ee 00000002 'no'"));
}

// The card's 0x24 bytes end after m_GridID: 8 for length and version, 24 for m_Self and 4 for the
// grid. Nothing is left for m_heroInfo, so its level stays 1 and its m_early 5. The listing starts
// at the head, without the frame's length.
TEST(Frame, NestedRecordsOfAnOlderServerKeepTheirDefaults) {
    const auto body =
        hex("00000018 00000000 0bb9 0003 0000000000000000 00000000"
            "00000065 00000001  000c 00000064 03 0000005f 000003e8 00000001 00000002 00000003 fffb 00000004"
            "00000000 00000000 00000000 00000000"
            "00000000"                     // no changed items
            "00000001  00000024 00000001"  // one changed card, of version 1
            "00000018 00000000 0002 0007 0000002a 0000000100000000  00000006");

    const auto change = qk::decodeMessage<qk::CPushUserChangeInfo>(body);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->__ver__, 1);
    EXPECT_EQ(change->m_Gold, 95);
    EXPECT_EQ(change->m_Energy, -5);
    ASSERT_EQ(change->m_ChangeHerosInfo.size(), 1);
    const qk::CCombatHero& card = change->m_ChangeHerosInfo[0];
    EXPECT_EQ(card.m_Self.m_ItemID, 42U);
    EXPECT_EQ(card.m_Self.m_ItemCount, int64_t{1} << 32);
    EXPECT_EQ(card.m_GridID, 6);
    EXPECT_EQ(card.m_heroInfo.m_level, 1);
    EXPECT_EQ(card.m_heroInfo.m_early, 5);

    EXPECT_FALSE(qk::decodeMessage<qk::CPushUserSword>(body)) << "another id";
}

// The length includes its own 4 bytes, so 5 means a body of one byte, and 4 or less is refused.
// The largest length accepted is 0x01000000; one more is bad at once, without waiting for bytes.
// Bytes behind a complete frame stay out of its body.
TEST(Frame, IsCutByItsLength) {
    using Status = qk::FrameCut::Status;
    const std::pair<std::string_view, Status> cases[] = {
        {"", Status::Incomplete},
        {"000000", Status::Incomplete},
        {"00000006 aa", Status::Incomplete},
        {"01000000 aa", Status::Incomplete},
        {"00000005 aa", Status::Complete},
        {"00000005 aa bb", Status::Complete},
        {"00000000", Status::BadLength},
        {"00000004", Status::BadLength},
        {"01000001", Status::BadLength},
        {"ffffffff aa", Status::BadLength},
    };
    for (const auto& [listing, status] : cases) {
        const auto bytes = hex(listing);
        const qk::FrameCut frame = qk::cutFrame(bytes);
        EXPECT_EQ(frame.status, status) << listing;
        EXPECT_EQ(frame.body.size(), status == Status::Complete ? 1U : 0U) << listing;
    }
}

// These heads are 12 bytes long instead of the usual 24. The fields that are left out do not make
// a head invalid; an id of 0 or a type outside 1 to 4 does.
TEST(Frame, AHeaderNeedsAnIdAndATypeFromOneToFour) {
    const std::pair<std::string_view, bool> cases[] = {
        {"03e9 0001", true},  {"03e9 0004", true},  {"03e9 0000", false},
        {"03e9 0005", false}, {"0000 0002", false},
    };
    for (const auto& [fields, valid] : cases) {
        EXPECT_EQ(qk::decodeHead(hex("0000000c 00000000" + std::string(fields))).has_value(), valid)
            << fields;
    }
}

}  // namespace
