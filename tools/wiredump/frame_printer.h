#pragma once

#include <map>
#include <string>
#include <string_view>

#include "gamemain/net/packet_decoder.h"

namespace wiredump {

/// The line for bytes that the client would drop.
std::string errorLine(qk::MsgId id, std::string_view error);

/// Turns a server's frames into JSON, decoding them as the client does.
class FramePrinter {
public:
    FramePrinter();

    /// The line for the body of one frame, without a line end.
    std::string line(qk::ByteSpan body) const;

private:
    struct MessageClass {
        std::string name;
        void (*writeFields)(std::string& json, const qk::CCodeObject& message);
    };

    PacketDecoder m_decoder;
    std::map<qk::MsgId, MessageClass> m_classes;
};

}  // namespace wiredump
