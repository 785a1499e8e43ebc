#pragma once

#include "netpackets/message.h"

// The connection itself: its events, the heartbeat and the refusal of any request.

namespace qk {

/// Why a request was refused.
struct CResult : CCodeObject {
    int32_t iResultID = 0;         ///< The error number.
    CSizeString<201> szResultMsg;  ///< Never shown.

    void fields(auto& wire) {
        wire(iResultID, "iResultID");
        wire(szResultMsg, "szResultMsg");
    }
};

/// Comes in place of the answer when the server refuses a request.
struct CErrorAns : CCodeObject {
    static constexpr MsgId kId = kMsgError;
    static constexpr MsgType kType = MsgType::Answer;

    MsgId usReqMsgID{};  ///< The request that failed.
    CResult m_stResult;

    void fields(auto& wire) {
        wire(usReqMsgID, "usReqMsgID");
        wire(m_stResult, "m_stResult");
    }
};

/// An attempt to connect has ended. The dispatcher makes it; it never travels.
struct CClientNetAnsConn : CAnsMsgBase<kMsgClientNetConn> {
    int32_t m_ConnId = 0;
    int32_t m_IsOk = 0;  ///< 1 connected, 0 failed.
};

/// The connection is gone. The dispatcher makes it; it never travels.
struct CClientNetAnsLost : CAnsMsgBase<kMsgClientNetLost> {
    int32_t m_ConnId = 0;
};

/// Asks for a sign of life.
struct CReqHeartbeat : CReqMsgBase<kMsgHeartbeat> {};

/// Proves that the link is alive.
struct CAnsHeartbeat : CAnsMsgBase<kMsgHeartbeat> {
    int32_t m_Now = 0;  ///< The server's time.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Now, "m_Now");
    }
};

}  // namespace qk
