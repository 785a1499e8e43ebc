/*
 * Pins the bytes of the quality and inner force requests, where neighbouring fields differ in
 * width.
 */
#include "netpackets/messages/quality.h"

#include <gtest/gtest.h>

#include "netpackets/frame.h"
#include "netpackets/messages/inner_force.h"
#include "tests/support/hex.h"

namespace {

using support::hex;

TEST(QualityRequests, HaveTheirFieldsInOrderAndWidth) {
    // The position is one byte and the index four, unpadded: 8 + 1 + 4 = 13, hex 0d.
    EXPECT_EQ(qk::encodeFrame(qk::CReqQuailtyReset{.m_Pos = 1, .m_iIndex = 4}),
              hex("00000029  00000018 00000000 04b3 0001 0000000000000000 00000000  0000000d 00000000 01 "
                  "00000004"));
    EXPECT_EQ(qk::encodeFrame(qk::CReqQualityUp{.m_Pos = 0, .m_iIndex = 17}),
              hex("00000029  00000018 00000000 04b4 0001 0000000000000000 00000000  0000000d 00000000 00 "
                  "00000011"));
    // Five different values expose any swap of fields; indexes take four bytes, field types and
    // mode two: 8 + 4 + 2 + 4 + 2 + 2 = 22, hex 16.
    EXPECT_EQ(qk::encodeFrame(qk::CReqHeroInnerPass{
                  .m_SrcIndex = 2, .m_SrcFieldType = 1, .m_DestIndex = 9, .m_DestFieldType = 0, .m_Mode = 3}),
              hex("00000032  00000018 00000000 04a5 0001 0000000000000000 00000000  00000016 00000000 "
                  "00000002 0001 00000009 0000 0003"));
}

}  // namespace
