#pragma once

#include <map>
#include <memory>

#include "netpackets/frame.h"

/// Owns a message of any class. Messages have no virtual destructor, so the deleter knows the class.
using PacketPtr = std::unique_ptr<qk::CCodeObject, void (*)(qk::CCodeObject*)>;

/// Makes and decodes the messages of one id.
struct PacketFactory {
    PacketPtr (*create)();
    bool (*decode_qk)(qk::Reader& stream, qk::CCodeObject& message);
};

/// What became of one frame.
struct DecodedPacket {
    enum class Status { Decoded, BrokenHead, InvalidHead, UnknownId, BrokenMessage };

    Status status = Status::BrokenHead;
    qk::MsgId id{};                             ///< 0 when the header is broken.
    qk::CodeError error = qk::CodeError::None;  ///< What broke the header or the message.
    PacketPtr message{nullptr, nullptr};        ///< Null unless decoded.
};

/// The factory table: turns the frames of a server into message objects. It logs nothing.
class PacketDecoder {
public:
    PacketDecoder() { registerPacketFactoryAll(); }

    /// Decodes a frame's header and message; bytes after the message are ignored. The message is all
    /// that it allocates.
    DecodedPacket decodePacket_qk(qk::ByteSpan body) const;

private:
    void registerPacketFactoryAll();
    void registerPacketFactory(qk::MsgId id, PacketFactory factory) { m_factories[id] = factory; }

    std::map<qk::MsgId, PacketFactory> m_factories;
};
