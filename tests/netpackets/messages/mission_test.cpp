/*
 * Checks the frame bytes of three mission and instance requests, whose fields are one, two and
 * four bytes wide.
 */
#include "netpackets/messages/mission.h"

#include <gtest/gtest.h>

#include "netpackets/frame.h"
#include "netpackets/messages/instance.h"
#include "tests/support/hex.h"

namespace {

using support::hex;

TEST(MissionRequests, MatchTheirBytes) {
    // The inner braces set a part of the message that gets no length or version of its own: the
    // body is 8 + 1 = 9 bytes.
    EXPECT_EQ(qk::encodeFrame(qk::CReqPlayerAdvance{{.m_Model = 2}}),
              hex("00000025  00000018 00000000 03fc 0001 0000000000000000 00000000  00000009 00000001 02"));
    // Mixed widths go out without padding: 8 + 2 + 2 + 1 = 13, hex 0d.
    EXPECT_EQ(qk::encodeFrame(qk::CReqSetUserTaskInfo{.m_TaskPos = 3, .m_TaskSubPos = 10, .m_Model = 1}),
              hex("00000029  00000018 00000000 04cc 0001 0000000000000000 00000000"
                  "0000000d 00000000 0003 000a 01"));
    EXPECT_EQ(qk::encodeFrame(qk::CReqGetFBRecommendList{.m_FbId = 3, .m_Step = 5}),
              hex("0000002c  00000018 00000000 044c 0001 0000000000000000 00000000"
                  "00000010 00000000 00000003 00000005"));
}

}  // namespace
