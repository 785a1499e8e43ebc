/*
 * Times decoding one full message against a plain copy of the same bytes and reports the ratio, so
 * that the figure depends less on the speed of the machine. Both sides repeat their work equally
 * often in each sample, so the repeats cancel out.
 */
#include <cstring>

#include "benchmarks/measure.h"
#include "gamemain/net/packet_decoder.h"
#include "netpackets/messages/player_data.h"
#include "tests/support/full_message.h"

namespace {

TEST(Decoding, decode_vs_memcpy) {
    constexpr int kRuns = 101;
    constexpr int kRepeats = 100;
    const qk::Bytes frame = qk::encodeFrame(support::fullMessage<qk::CAnsGetMineInfo>());
    const qk::ByteSpan body = qk::cutFrame(frame).body;
    const PacketDecoder decoder;
    // A decode that gives up early would be timed as a fast one, so the test ends here if it
    // fails.
    ASSERT_TRUE(decoder.decodePacket_qk(body).message);

    const double decoding = typicalTimeOf(kRuns, [&] {
        for (int repeat = 0; repeat < kRepeats; ++repeat) decoder.decodePacket_qk(body);
    });
    qk::Bytes copy(body.size());
    // Called through a pointer that the compiler cannot see through, so that every copy is made.
    void* (*volatile copyBytes)(void*, const void*, size_t) = std::memcpy;
    const double copying = typicalTimeOf(kRuns, [&] {
        for (int repeat = 0; repeat < kRepeats; ++repeat) copyBytes(copy.data(), body.data(), body.size());
    });
    report("decode_vs_memcpy", decoding / copying, 60);
}

}  // namespace
