/*
 * Fills a table that maps each message id to the functions that make and decode its class, then
 * decodes a frame in two steps: the head gives the id, and the id picks the functions that read
 * the rest. Each way to fail has its own status, so the caller can tell them apart.
 */
#include "gamemain/net/packet_decoder.h"

// The only file of the client that instantiates the decoders.
#include "netpackets/catalogue.h"

namespace {

/// The factory of one message class.
template <class Message>
struct PacketFactory_Ans {
    static PacketPtr create() { return {std::make_unique<Message>().release(), &destroy}; }

    static void destroy(qk::CCodeObject* message) {
        std::default_delete<Message>()(static_cast<Message*>(message));
    }

    // The cast holds only for an object that `create` of the same factory made, so the two are
    // registered as a pair.
    static bool decode_qk(qk::Reader& stream, qk::CCodeObject& message) {
        return qk::CodeConvert(stream, static_cast<Message&>(message)) == qk::CodeError::None;
    }
};

}  // namespace

void PacketDecoder::registerPacketFactoryAll() {
    qk::ReceivedMessages::forEach([this]<class Message>() {
        using Factory = PacketFactory_Ans<Message>;
        registerPacketFactory(Message::kId, {&Factory::create, &Factory::decode_qk});
    });
}

DecodedPacket PacketDecoder::decodePacket_qk(qk::ByteSpan body) const {
    using Status = DecodedPacket::Status;

    qk::Reader stream(body);
    qk::CMsgHead head;
    if (qk::CodeConvert(stream, head) != qk::CodeError::None) {
        return {.status = Status::BrokenHead, .error = stream.error()};
    }
    const qk::MsgId id = head.usMsgID;
    if (!head.valid()) return {.status = Status::InvalidHead, .id = id};

    const auto found = m_factories.find(id);
    if (found == m_factories.end()) return {.status = Status::UnknownId, .id = id};

    const PacketFactory& factory = found->second;
    PacketPtr message = factory.create();
    // The stream already stands behind the head, so the message is read from there. On failure the
    // half-filled object is freed here and not handed out.
    if (!factory.decode_qk(stream, *message)) {
        return {.status = Status::BrokenMessage, .id = id, .error = stream.error()};
    }
    return {.status = Status::Decoded, .id = id, .message = std::move(message)};
}
