/*
 * Cuts length-prefixed frames off received bytes and decodes their headers; a frame's body is a
 * view into the caller's bytes, not a copy.
 */
#include "netpackets/frame.h"

namespace qk {

bool CMsgHead::valid() const {
    // Servers may state one type more than the client has a name for.
    constexpr MsgType kHighestType{4};
    return usMsgID != MsgId{} && usMsgType >= MsgType::Request && usMsgType <= kHighestType;
}

FrameCut cutFrame(ByteSpan received) {
    Reader stream(received);
    uint32_t size = 0;
    if (CodeConvert(stream, size) != CodeError::None) return {};
    // The length counts its own 4 bytes, so 4 would leave no body; testing this first keeps the
    // caller from waiting on a bad length.
    if (size <= kFrameLengthSize || size > kMaxFrameSize) return {.status = FrameCut::Status::BadLength};
    // With 10 bytes received of 30, this gives Incomplete and size 30.
    if (size > received.size()) return {.size = size};
    return {FrameCut::Status::Complete, size, received.subspan(kFrameLengthSize, size - kFrameLengthSize)};
}

std::optional<CMsgHead> decodeHead(ByteSpan body) {
    Reader stream(body);
    CMsgHead head;
    if (CodeConvert(stream, head) != CodeError::None || !head.valid()) return std::nullopt;
    return head;
}

}  // namespace qk
