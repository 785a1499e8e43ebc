#include "gamemain/net/packet_decoder.h"

#include <cstdlib>
#include <new>
#include <set>

#include <gtest/gtest.h>

#include "netpackets/catalogue.h"
#include "tests/support/full_message.h"

namespace {

// What this thread allocates while an `Allocations` lives, whatever other threads do meanwhile.
thread_local bool t_isCounting = false;
thread_local size_t t_count = 0;
thread_local size_t t_bytes = 0;

struct Allocations {
    Allocations() {
        t_count = t_bytes = 0;
        t_isCounting = true;
    }
    ~Allocations() { t_isCounting = false; }
    Allocations(const Allocations&) = delete;
    Allocations& operator=(const Allocations&) = delete;
    size_t count() const { return t_count; }
    size_t bytes() const { return t_bytes; }
};

}  // namespace

void* operator new(size_t size) {
    if (t_isCounting) {
        ++t_count;
        t_bytes += size;
    }
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, size_t) noexcept {
    std::free(block);
}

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

TEST(PacketDecoder, AllocatesNothingButTheMessage) {
    const PacketDecoder decoder;
    qk::ReceivedMessages::forEach([&]<class Message>() {
        const qk::Bytes frame = qk::encodeFrame(support::fullMessage<Message>());
        const qk::ByteSpan body = qk::cutFrame(frame).body;
        const Allocations allocations;
        const DecodedPacket packet = decoder.decodePacket_qk(body);
        EXPECT_EQ(allocations.count(), 1U) << Message::kId;
        EXPECT_EQ(allocations.bytes(), sizeof(Message)) << Message::kId;
    });
}

}  // namespace
