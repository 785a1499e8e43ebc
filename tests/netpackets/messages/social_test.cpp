/*
 * Compares the encoded requests of the social, slave, tax and arena messages with literal hex.
 * Each frame is a total length, a 24-byte header with the message's id, and a body that starts
 * with its own length and version. The body version differs between messages, so it is pinned
 * along with the fields.
 */
#include "netpackets/messages/social.h"

#include <gtest/gtest.h>

#include "netpackets/frame.h"
#include "netpackets/messages/arena.h"
#include "netpackets/messages/slave.h"
#include "netpackets/messages/tax.h"
#include "tests/support/hex.h"

namespace {

using support::hex;

// The sandbox reads with the client's own field lists, so only bytes show a wrong width, order or version.

TEST(SocialRequests, MatchTheirBytes) {
    // This body carries version 1 where many others carry 0; the number is part of what the
    // receiver decodes by.
    EXPECT_EQ(qk::encodeFrame(qk::CReqGetPVPRecommendList{.m_Page = 2, .m_IsNewGuide = 1}),
              hex("0000002c  00000018 00000000 040b 0001 0000000000000000 00000000"
                  "00000010 00000001 00000002 00000001"));
    // The length follows the text: 8 + 4 + 4 + 2 bytes of "Li" = 18, hex 12.
    EXPECT_EQ(qk::encodeFrame(qk::CReqGetPVPListByFuzzyNickName{.m_Page = 1, .m_NickName = "Li"}),
              hex("0000002e  00000018 00000000 040c 0001 0000000000000000 00000000"
                  "00000012 00000000 00000001 00000002 'Li'"));
    // The two halves of the id differ, so a four-byte field or swapped halves would show: the high
    // word 00000001 goes first.
    EXPECT_EQ(qk::encodeFrame(qk::CReqPayAttention{.m_Uid = 0x1'0000'0002}),
              hex("0000002c  00000018 00000000 041f 0001 0000000000000000 00000000"
                  "00000010 00000000 00000001 00000002"));
    // A request without fields still sends the eight bytes of length and version, so its frame is
    // 4 + 24 + 8 = 36, hex 24.
    EXPECT_EQ(qk::encodeFrame(qk::CReqInSocialInter{}),
              hex("00000024  00000018 00000000 040f 0001 0000000000000000 00000000  00000008 00000000"));
    EXPECT_EQ(qk::encodeFrame(qk::CReqPointSlave{.m_SlaveID = 7, .m_Type = 3}),
              hex("0000002e  00000018 00000000 0412 0001 0000000000000000 00000000"
                  "00000012 00000001 0000000000000007 0003"));
    // The type is two bytes wide here and in the request above, but four in the next one; the same
    // field name does not mean the same width.
    EXPECT_EQ(qk::encodeFrame(qk::CReqFlatterOwner{.m_Type = 2}),
              hex("00000026  00000018 00000000 0414 0001 0000000000000000 00000000  0000000a 00000001 0002"));
    EXPECT_EQ(qk::encodeFrame(qk::CReqGetSlaveCostGold{.m_Type = 2, .m_ObjectUid = 9}),
              hex("00000030  00000018 00000000 043b 0001 0000000000000000 00000000"
                  "00000014 00000000 00000002 0000000000000009"));
    EXPECT_EQ(qk::encodeFrame(qk::CReqGetOwnerSlaveList{.m_Uid = 5}),
              hex("0000002c  00000018 00000000 042c 0001 0000000000000000 00000000"
                  "00000010 00000000 0000000000000005"));
    EXPECT_EQ(qk::encodeFrame(qk::CReqGetSlaveTaxInfo{.m_Uid = 4}),
              hex("0000002c  00000018 00000000 0441 0001 0000000000000000 00000000"
                  "00000010 00000000 0000000000000004"));
}

// The arena's numbers vary in width too: a two-byte flag for the list, but an eight-byte id and a
// four-byte flag for the attack, whose body is 8 + 8 + 4 = 20, hex 14.
TEST(ArenaRequests, MatchTheirBytes) {
    EXPECT_EQ(qk::encodeFrame(qk::CReqGetChallengeList{.m_Cross = 1}),
              hex("00000026  00000018 00000000 0457 0001 0000000000000000 00000000  0000000a 00000000 0001"));
    EXPECT_EQ(qk::encodeFrame(qk::CReqArenaAttack{.m_Uid = 1'234'567, .m_Force = 1}),
              hex("00000030  00000018 00000000 0458 0001 0000000000000000 00000000"
                  "00000014 00000000 000000000012d687 00000001"));
    EXPECT_EQ(qk::encodeFrame(qk::CReqRevenge{.m_Uid = 3}),
              hex("0000002c  00000018 00000000 0459 0001 0000000000000000 00000000"
                  "00000010 00000000 0000000000000003"));
    EXPECT_EQ(qk::encodeFrame(qk::CReqClearChallengeCD{}),
              hex("00000024  00000018 00000000 0464 0001 0000000000000000 00000000  00000008 00000000"));
}

}  // namespace
