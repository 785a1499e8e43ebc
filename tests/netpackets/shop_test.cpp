/*
 * Pins the bytes of the order number and purchase requests, both with 16-byte bodies but with
 * different versions.
 */
#include "netpackets/messages/shop.h"

#include <gtest/gtest.h>

#include "netpackets/frame.h"
#include "tests/support/hex.h"

namespace {

using support::hex;

TEST(ShopRequests, PaymentAndPurchaseMatchTheirBytes) {
    // Only m_Pay is set, 30 or hex 1e; the zero word after it is still sent and counted.
    EXPECT_EQ(qk::encodeFrame(qk::CReqGetOrderNumber{.m_Pay = 30}),
              hex("0000002c  00000018 00000000 0469 0001 0000000000000000 00000000"
                  "00000010 00000001 0000001e 00000000"));
    EXPECT_EQ(qk::encodeFrame(qk::CReqBuyItem{.m_ItemID = 103, .m_Count = 2}),
              hex("0000002c  00000018 00000000 0461 0001 0000000000000000 00000000"
                  "00000010 00000000 00000067 00000002"));
}

}  // namespace
