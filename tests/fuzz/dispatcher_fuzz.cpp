// Whatever a game server sends, the dispatcher stays inside the bytes and inside its messages.

#include <algorithm>

#include "engine/platform/check.h"
#include "gamemain/net/packet_dispatcher.h"
#include "tests/support/test_host.h"

namespace {

/// Takes the first two bytes as a message id and the rest as that message's version and fields, and
/// supplies the lengths and the header, which random bytes seldom get right.
qk::Bytes frameAround(qk::ByteSpan input) {
    constexpr size_t kHeadSize = 24;
    qk::CMsgHead head{.usMsgType = qk::MsgType::Answer};
    qk::Reader reader(input);
    if (qk::CodeConvert(reader, head.usMsgID) != qk::CodeError::None) return {};
    const qk::ByteSpan rest = input.subspan(reader.position());

    const size_t messageSize = sizeof(int32_t) + rest.size();
    qk::Bytes frame(qk::kFrameLengthSize + kHeadSize + messageSize);
    qk::Writer writer(frame);
    qk::CodeConvert(writer, static_cast<uint32_t>(frame.size()));
    qk::CodeConvert(writer, head);
    qk::CodeConvert(writer, static_cast<int32_t>(messageSize));
    std::copy(rest.begin(), rest.end(), writer.take(rest.size()));
    return frame;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static support::TestHost host;
    static PacketDispatcher packets;
    NetConnection connection(1);

    const qk::ByteSpan input(data, size);
    ENGINE_CHECK(packets.onReceiveMsg(connection, input) <= size);

    const qk::Bytes frame = frameAround(input);
    ENGINE_CHECK(packets.onReceiveMsg(connection, frame) == frame.size());

    host.clearConsole();
    return 0;
}
