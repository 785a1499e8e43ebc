#include "gamemain/net/packet_decoder.h"

#include <set>

#include <gtest/gtest.h>
#include <malloc.h>

#include "netpackets/catalogue.h"
#include "tests/support/full_message.h"

namespace {

TEST(PacketDecoder, EveryClassSurvivesTheTripAtItsLargest) {
    const PacketDecoder decoder;
    std::set<int> ids;
    std::set<int> answersWithoutResult;

    qk::ReceivedMessages::forEach([&]<class Message>() {
        ids.insert(Message::kId);
        const qk::Bytes frame = qk::encodeFrame(support::fullMessage<Message>());
        const DecodedPacket packet = decoder.decodePacket_qk(qk::cutFrame(frame).body);
        ASSERT_TRUE(packet.message) << Message::kId;

        const auto& message = static_cast<const Message&>(*packet.message);
        EXPECT_TRUE(qk::encodeFrame(message) == frame) << Message::kId;
        if constexpr (std::derived_from<Message, qk::CAnsMsgBase<Message::kId>>) {
            if (message.m_Result != 1) answersWithoutResult.insert(Message::kId);
        }
    });

    EXPECT_EQ(ids.size(), qk::ReceivedMessages::kCount) << "two classes share an id";
    EXPECT_EQ(ids.size(), 209U);
    EXPECT_EQ(answersWithoutResult, (std::set{1072, 1089, 1095, 1111, 1170, 1171, 1175, 1176, 1189}));
}

/// The bytes that the heap has handed out.
size_t heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

TEST(PacketDecoder, AllocatesNothingButTheMessage) {
    const PacketDecoder decoder;
    qk::ReceivedMessages::forEach([&]<class Message>() {
        const qk::Bytes frame = qk::encodeFrame(support::fullMessage<Message>());
        const qk::ByteSpan body = qk::cutFrame(frame).body;
        const size_t before = heapInUse();
        const DecodedPacket packet = decoder.decodePacket_qk(body);
        // The heap adds at most 24 bytes to a block, and any other block takes at least 32.
        EXPECT_LE(heapInUse() - before, sizeof(Message) + 31) << Message::kId;
    });
}

}  // namespace
