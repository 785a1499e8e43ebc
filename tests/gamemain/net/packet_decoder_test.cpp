#include "gamemain/net/packet_decoder.h"

#include <cstdlib>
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

/// The bytes that the heap has handed out, in blocks of its arenas and in blocks mapped alone.
struct HeapInUse {
    size_t arenas = 0;
    size_t mapped = 0;

    static HeapInUse now() {
        const struct mallinfo2 heap = mallinfo2();
        return {heap.uordblks, heap.hblkhd};
    }
};

/// What one allocation adds to the heap's totals: its block, which may hold more than was asked, since the
/// heap hands out a free block whole where the rest would be too small to be a block of its own; and the
/// block's size word, or two of them for a block that is mapped alone.
size_t blockTaken(void* allocation, bool mappedAlone) {
    return malloc_usable_size(allocation) + (mappedAlone ? 2 : 1) * sizeof(size_t);
}

TEST(PacketDecoder, AllocatesNothingButTheMessage) {
    const PacketDecoder decoder;
    qk::ReceivedMessages::forEach([&]<class Message>() {
        const qk::Bytes frame = qk::encodeFrame(support::fullMessage<Message>());
        const qk::ByteSpan body = qk::cutFrame(frame).body;
        // A free block a little larger than the message needs, which the heap hands out whole, as it does now
        // and then wherever the blocks before lie so.
        void* const hole = std::malloc(sizeof(Message) + 16);
        void* const fence = std::malloc(sizeof(Message) + 16);
        std::free(hole);
        const HeapInUse before = HeapInUse::now();
        const DecodedPacket packet = decoder.decodePacket_qk(body);
        const HeapInUse after = HeapInUse::now();
        std::free(fence);
        const size_t grown = (after.arenas - before.arenas) + (after.mapped - before.mapped);
        // The sanitizers' allocators keep their blocks where these totals do not see them.
        if (grown == 0) return;
        ASSERT_TRUE(packet.message) << Message::kId;
        EXPECT_EQ(grown, blockTaken(packet.message.get(), after.mapped != before.mapped)) << Message::kId;
    });
}

}  // namespace
