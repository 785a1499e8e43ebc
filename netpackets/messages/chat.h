#pragma once

#include "netpackets/message.h"

// Chat.

namespace qk {

/// The `m_Type` of a line. The client takes any other value for a whisper.
enum ChatType : int32_t {
    kChatAnnouncement = 2,
    kChatBroadcast = 3,
    kChatWorld = 5,
    kChatWhisper = 6,
    kChatGameMaster = 8,
    kChatReserved = 9,
};

/// One line of chat.
struct CChatRecord : CCodeObject {
    int32_t m_Type = 0;  ///< A `ChatType`.
    CSizeString<40> m_RecvName;
    int32_t m_Time = 0;
    uint64_t m_Uid = 0;  ///< The sender, as in the fields below.
    CSizeString<40> m_NickName;
    CSizeString<40> m_TitleName;
    CSizeString<500> m_Msg;
    uint8_t m_VipLevel = 0;

    void fields(auto& wire) {
        wire(m_Type, "m_Type");
        wire(m_RecvName, "m_RecvName");
        wire(m_Time, "m_Time");
        wire(m_Uid, "m_Uid");
        wire(m_NickName, "m_NickName");
        wire(m_TitleName, "m_TitleName");
        wire(m_Msg, "m_Msg");
        wire.since(1);
        wire(m_VipLevel, "m_VipLevel");
    }
};

/// New lines.
struct CAreaChatMsgPush : CNoticeMsgBase<kMsgAreaChatMsgPush> {
    CArray<CChatRecord, 50> m_MsgList;

    void fields(auto& wire) { wire(m_MsgList, "m_MsgList"); }
};

struct CReqGetOfflineMsg : CReqMsgBase<kMsgGetOfflineMsg> {};

/// The lines that came while the player was away.
struct CAnsGetOfflineMsg : CAnsMsgBase<kMsgGetOfflineMsg> {
    CArray<CChatRecord, 20> m_MsgList;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_MsgList, "m_MsgList");
    }
};

struct CReqChatSendMsg : CReqMsgBase<kMsgChatSendMsg> {
    uint64_t m_RecvUid = 0;
    CSizeString<40> m_RecvName;
    int32_t m_Type = 0;
    CSizeString<500> m_Msg;

    void fields(auto& wire) {
        wire(m_RecvUid, "m_RecvUid");
        wire(m_RecvName, "m_RecvName");
        wire(m_Type, "m_Type");
        wire(m_Msg, "m_Msg");
    }
};

/// A line was sent; nobody handles it.
struct CAnsChatSendMsg : CAnsMsgBase<kMsgChatSendMsg> {
    int32_t m_Type = 0;
    CSizeString<500> m_Msg;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Type, "m_Type");
        wire(m_Msg, "m_Msg");
    }
};

}  // namespace qk
