/*
 * Turns the body of one frame into a JSON line that holds either the message's fields or the
 * reason it is dropped. The constructor fills a table from message id to class name and typed
 * writer. `line` gets a decoded message only as its base class, and finds its way back to the
 * concrete type through that table. An id that decodes but is not in the table makes `at` throw.
 */
#include "tools/wiredump/frame_printer.h"

#include <cstdlib>
#include <typeinfo>

#include <cxxabi.h>
#include <fmt/format.h>

#include "netpackets/catalogue.h"
#include "tools/wiredump/json_writer.h"

namespace wiredump {
namespace {

/// A class's name without its namespace.
std::string className(const std::type_info& type) {
    // The demangled name comes from `malloc`, hence `free`. On failure it is null, and the raw
    // name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Without a colon `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

template <class Message>
void writeFields(std::string& json, const qk::CCodeObject& message) {
    // The cast is unchecked: the writer must be the one stored under the id of this very message.
    writeJson(json, static_cast<const Message&>(message));
}

std::string_view describe(qk::CodeError error) {
    if (error == qk::CodeError::StringTooLong) return "string longer than its field";
    if (error == qk::CodeError::ArrayTooLong) return "array count above its capacity";
    return "buffer too short";
}

}  // namespace

// The text goes in unescaped, so it must hold no quote, backslash or control character.
std::string errorLine(qk::MsgId id, std::string_view error) {
    return fmt::format(R"({{"id":{},"error":"{}"}})", int{id}, error);
}

FramePrinter::FramePrinter() {
    qk::ReceivedMessages::forEach([this]<class Message>() {
        m_classes[Message::kId] = {className(typeid(Message)), &writeFields<Message>};
    });
}

std::string FramePrinter::line(qk::ByteSpan body) const {
    using Status = DecodedPacket::Status;

    const DecodedPacket packet = m_decoder.decodePacket_qk(body);
    if (packet.status == Status::InvalidHead) return errorLine(packet.id, "invalid header");
    if (packet.status == Status::UnknownId) return errorLine(packet.id, "unknown message id");
    if (packet.status != Status::Decoded) return errorLine(packet.id, describe(packet.error));

    const MessageClass& type = m_classes.at(packet.id);
    std::string json = fmt::format(R"({{"id":{},"class":"{}","fields":)", int{packet.id}, type.name);
    type.writeFields(json, *packet.message);
    return json + '}';
}

}  // namespace wiredump
