/*
 * Encodes activity requests and compares each whole frame with a fixed listing, so a changed id,
 * version, field width or byte order shows.
 */
#include "netpackets/messages/activity_bar.h"

#include <gtest/gtest.h>

#include "netpackets/frame.h"
#include "netpackets/messages/activity_games.h"
#include "tests/support/hex.h"

namespace {

using support::hex;

TEST(ActivityBarRequests, MatchTheirBytes) {
    EXPECT_EQ(
        qk::encodeFrame(qk::CReqGetExchangeList{.m_Position = 10}),
        hex("00000028  00000018 00000000 0480 0001 0000000000000000 00000000  0000000c 00000000 0000000a"));
    // 258 is 0x0102: its two unlike bytes would reveal a swapped byte order.
    EXPECT_EQ(
        qk::encodeFrame(qk::CReqActiveExchange{.m_CollectID = 258}),
        hex("00000028  00000018 00000000 0483 0001 0000000000000000 00000000  0000000c 00000000 00000102"));
    // The length 0x25 is 37: 4 for itself, 24 for the head and 9 for the body, whose index takes
    // one byte.
    EXPECT_EQ(qk::encodeFrame(qk::CReqShoot{.m_Index = 11}),
              hex("00000025  00000018 00000000 04b9 0001 0000000000000000 00000000  00000009 00000001 0b"));
    EXPECT_EQ(qk::encodeFrame(qk::CReqSevenDaysGetAward{.m_Pos = 7}),
              hex("00000025  00000018 00000000 04c8 0001 0000000000000000 00000000  00000009 00000001 07"));
    EXPECT_EQ(
        qk::encodeFrame(qk::CReqMommonGetAward{.m_Day = 3}),
        hex("00000028  00000018 00000000 04ca 0001 0000000000000000 00000000  0000000c 00000000 00000003"));
}

}  // namespace
