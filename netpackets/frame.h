#pragma once

#include <optional>
#include <span>
#include <vector>

#include "netpackets/message.h"
#include "netpackets/qklib/include/qkcode_convert.h"

// A frame is one message on the TCP stream: its whole length, a `CMsgHead`, the message.

namespace qk {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

inline constexpr size_t kFrameLengthSize = 4;
/// A peer that announces a longer frame is broken.
inline constexpr size_t kMaxFrameSize = size_t{16} << 20;

/// Says which message a frame holds.
struct CMsgHead : CCodeObject {
    MsgId usMsgID{};
    MsgType usMsgType{};
    int64_t llMsgAct = 0;  ///< Sent as 0 and ignored, like `iCmdSeq`.
    int32_t iCmdSeq = 0;

    void fields(auto& wire) {
        wire(usMsgID, "usMsgID");
        wire(usMsgType, "usMsgType");
        wire(llMsgAct, "llMsgAct");
        wire(iCmdSeq, "iCmdSeq");
    }

    /// Whether a receiver goes on to the message.
    bool valid() const;
};

/// What the received bytes begin with.
struct FrameCut {
    enum class Status {
        Complete,
        Incomplete,  ///< Wait for more bytes.
        BadLength,   ///< The next frame can't be found any more: give the connection up.
    };

    Status status = Status::Incomplete;
    size_t size = 0;  ///< The length that the frame announces; 0 while unknown, or if bad.
    ByteSpan body;    ///< Of a complete frame: header and message.
};

/// Finds the first frame of `received`.
FrameCut cutFrame(ByteSpan received);

/// The header of a frame's body, if it decodes and is valid.
std::optional<CMsgHead> decodeHead(ByteSpan body);

/// The message of a frame's body, if it is a well-formed `Message`.
template <WireObject Message>
std::optional<Message> decodeMessage(ByteSpan body) {
    Reader stream(body);
    CMsgHead head;
    std::optional<Message> message = Message();
    CodeConvert(stream, head);
    CodeConvert(stream, *message);
    if (!stream.ok() || !head.valid() || head.usMsgID != Message::kId) message.reset();
    return message;
}

/// Builds the frame of `message` at the start of `buffer` and returns it; empty when it does not fit.
template <WireObject Message>
ByteSpan encodeFrame(const Message& message, std::span<uint8_t> buffer) {
    Writer stream(buffer);
    stream.take(kFrameLengthSize);
    CodeConvert(stream, CMsgHead{.usMsgID = Message::kId, .usMsgType = Message::kType});
    if (CodeConvert(stream, message) != CodeError::None) return {};

    const size_t size = stream.position();
    stream.seek(0);
    CodeConvert(stream, static_cast<uint32_t>(size));
    return buffer.first(size);
}

/// The frame of `message`, whatever its size.
template <WireObject Message>
Bytes encodeFrame(const Message& message) {
    constexpr size_t kFirstTry = 1024;
    for (Bytes frame(kFirstTry);; frame.resize(2 * frame.size())) {
        if (const size_t size = encodeFrame(message, frame).size()) {
            frame.resize(size);
            return frame;
        }
    }
}

}  // namespace qk
