#pragma once

#include "netpackets/message.h"
#include "netpackets/messages/records.h"

// Personal mail and system notices.

namespace qk {

/// The head of a mail or a system notice.
struct UniversalMsgHead : CCodeObject {
    uint64_t m_RecvUid = 0;
    uint64_t m_SendUid = 0;
    CSizeString<40> m_SendNickName;
    int32_t m_SubType = 0;  ///< The kind of notice; decides where opening it leads.
    CSizeString<100> m_Title;
    uint32_t m_MsgID = 0;
    CSizeString<100> m_Time;     ///< As text to show.
    int32_t m_ReadStatus = 0;    ///< 1: read.
    CArray<uint64_t, 2> m_Data;  ///< The uid that a notice is about, and a value.
    int16_t m_HasAttachment = 0;
    int16_t m_AttachmentTaken = 0;

    void fields(auto& wire) {
        wire(m_RecvUid, "m_RecvUid");
        wire(m_SendUid, "m_SendUid");
        wire(m_SendNickName, "m_SendNickName");
        wire(m_SubType, "m_SubType");
        wire(m_Title, "m_Title");
        wire(m_MsgID, "m_MsgID");
        wire(m_Time, "m_Time");
        wire(m_ReadStatus, "m_ReadStatus");
        wire(m_Data, "m_Data");
        wire.since(1);
        wire(m_HasAttachment, "m_HasAttachment");
        wire.since(2);
        wire(m_AttachmentTaken, "m_AttachmentTaken");
    }
};

/// An award at a position.
struct CGridAward : CCodeObject {
    CAward m_Award;
    int32_t m_GridID = 0;

    void fields(auto& wire) {
        wire(m_Award, "m_Award");
        wire(m_GridID, "m_GridID");
    }
};

/// The body of a mail.
struct UniversalMsgContent : CCodeObject {
    CSizeString<2048> m_StringMsg;
    CArray<CGridAward, 12> m_Awards;

    void fields(auto& wire) {
        wire(m_StringMsg, "m_StringMsg");
        wire(m_Awards, "m_Awards");
    }
};

/// The player's mails or notices.
struct CAnsGetMailList : CAnsMsgBase<kMsgGetMailList> {
    CArray<UniversalMsgHead, 20> m_MailList;
    int32_t m_Type = 0;  ///< 1 personal mails, 2 system notices.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_MailList, "m_MailList");
        wire(m_Type, "m_Type");
    }
};

/// A notice's attachment was taken.
struct CAnsGetNoticeAttachment : CAnsMsgBase<kMsgGetNoticeAttachment> {
    CArray<CAward, 12> m_Awards;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Awards, "m_Awards");
    }
};

/// The body of one mail; nobody handles it.
struct CAnsGetMailContent : CAnsMsgBase<kMsgGetMailContent> {
    UniversalMsgContent m_Content;
    int32_t m_ReadStatus = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Content, "m_Content");
        wire(m_ReadStatus, "m_ReadStatus");
    }
};

/// A mail's awards were taken; nobody handles it.
struct CAnsGetMailAwards : CAnsMsgBase<kMsgGetMailAwards> {
    CArray<CAward, 12> m_Awards;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Awards, "m_Awards");
    }
};

/// A mail was sent; nobody handles it.
struct CAnsSendPersonalMail : CAnsMsgBase<kMsgSendPersonalMail> {};

/// A mail is marked as read; nobody handles it.
struct CAnsUpdateStatus : CAnsMsgBase<kMsgUpdateStatus> {};

}  // namespace qk
