/*
 * Pins the exact frame bytes of one lottery request and two from the boss messages, so that a
 * changed width, order, id or version fails the comparison.
 */
#include "netpackets/messages/lottery.h"

#include <gtest/gtest.h>

#include "netpackets/frame.h"
#include "netpackets/messages/boss.h"
#include "tests/support/hex.h"

namespace {

using support::hex;

TEST(LotteryAndBossRequests, MatchTheirBytes) {
    // The first word counts itself: 4 + 24 of header + 40 of body = 68, hex 44.
    EXPECT_EQ(qk::encodeFrame(qk::CReqGamble{.m_Type = 8, .m_GambleItems = {{1, 5}, {2, 0}}}),
              hex("00000044  00000018 00000000 0425 0001 0000000000000000 00000000  00000028 00000000"
                  "00000008 00000002  00000002 00000001 00000005  00000002 00000002 00000000"));
    // The kind takes two bytes: 8 + 2 gives the body length 0a.
    EXPECT_EQ(qk::encodeFrame(qk::CReqGuessPunch{.m_PunchType = 3}),
              hex("00000026  00000018 00000000 047d 0001 0000000000000000 00000000  0000000a 00000000 0003"));
    EXPECT_EQ(qk::encodeFrame(qk::CReqGBAttack{}),
              hex("00000026  00000018 00000000 047a 0001 0000000000000000 00000000  0000000a 00000000 0000"));
}

}  // namespace
