#pragma once

#include <cstdint>

#include "netpackets/message_ids.h"
#include "netpackets/qklib/include/qkobject.h"

namespace qk {

/// The direction that a frame's header states.
enum class MsgType : uint16_t { Request = 1, Answer = 2, Notice = 3 };

/// Gives a message class its id and its direction.
template <MsgId ID, MsgType TYPE>
struct CMsgBase : CCodeObject {
    static constexpr MsgId kId = ID;
    static constexpr MsgType kType = TYPE;

    /// The field list of a message with an empty body; every other message has its own.
    void fields(auto& /*wire*/) {}
};

/// Base of what the client sends.
template <MsgId ID>
struct CReqMsgBase : CMsgBase<ID, MsgType::Request> {};

/// Base of what the server replies, under the request's id.
template <MsgId ID>
struct CAnsMsgBase : CMsgBase<ID, MsgType::Answer> {
    /// A refusal comes as `CErrorAns`, so only the order number's answer, which starts a payment, tests it.
    /// Nine answers leave it off the wire.
    int32_t m_Result = 0;

    /// The field list of an answer that carries nothing else.
    void fields(auto& wire) { wire(m_Result, "m_Result"); }
};

/// Base of what the server sends unasked.
template <MsgId ID>
struct CNoticeMsgBase : CMsgBase<ID, MsgType::Notice> {};

}  // namespace qk
