/*
 * Compares encoded chat and mail requests with hand-written hex, from flat bodies of a few numbers
 * to a mail whose parts are objects nested in each other.
 */
#include "netpackets/messages/mail.h"

#include <gtest/gtest.h>

#include "netpackets/frame.h"
#include "netpackets/messages/chat.h"
#include "tests/support/hex.h"

namespace {

using support::hex;

TEST(ChatAndMailRequests, MatchTheirBytes) {
    // A text is a four-byte count and its bytes, without terminator or padding: "hi" is 00000002
    // 6869. The eight zero bytes before the name belong to the body although the test sets no such
    // value.
    EXPECT_EQ(qk::encodeFrame(qk::CReqChatSendMsg{.m_RecvName = "A", .m_Type = 6, .m_Msg = "hi"}),
              hex("0000003b  00000018 00000000 0426 0001 0000000000000000 00000000  0000001f 00000000"
                  "0000000000000000 00000001 41 00000006 00000002 6869"));
    EXPECT_EQ(qk::encodeFrame(qk::CReqUpdateStatus{.m_Type = 2, .m_MsgID = 258, .m_Status = 1}),
              hex("00000030  00000018 00000000 0437 0001 0000000000000000 00000000  00000014 00000000"
                  "00000002 00000102 00000001"));
    EXPECT_EQ(
        qk::encodeFrame(qk::CReqGetMailList{.m_Type = 2}),
        hex("00000028  00000018 00000000 0429 0001 0000000000000000 00000000  0000000c 00000000 00000002"));
    EXPECT_EQ(
        qk::encodeFrame(qk::CReqGetNoticeAttachment{.m_MsgID = 9}),
        hex("00000028  00000018 00000000 04c4 0001 0000000000000000 00000000  0000000c 00000000 00000009"));
    // Each nested object has its own length and version, and the lengths add up: 8 + 56 (38) + 16
    // (10) = 80 (50) for the mail, and 8 more make the body's 88 (58). The expected bytes hold no
    // 41, so the name "A" does not travel.
    EXPECT_EQ(
        qk::encodeFrame(qk::CReqSendPersonalMail{.m_Mail = {.m_Head = {.m_RecvName = "A", .m_SendUid = 7}}}),
        hex("00000074  00000018 00000000 0428 0001 0000000000000000 00000000  00000058 00000000"
            "00000050 00000000"
            "00000038 00000002 0000000000000000 0000000000000007 00000000 00000000 00000000"
            "00000000 00000000 00000000 00000000 0000 0000"
            "00000010 00000000 00000000 00000000"));
}

}  // namespace
