#pragma once

#include "netpackets/message.h"
#include "netpackets/messages/records.h"

// Personal mail and system notices.

namespace qk {

enum MailType : int32_t { kMailPersonal = 1, kMailNotice = 2 };
inline constexpr int32_t kMailRead = 1;

/// The head of a mail or a system notice.
struct UniversalMsgHead : CCodeObject {
    uint64_t m_RecvUid = 0;
    CSizeString<40> m_RecvName;  ///< Not on the wire.
    uint64_t m_SendUid = 0;
    CSizeString<40> m_SendNickName;
    int32_t m_SubType = 0;  ///< The kind of notice; decides where opening it leads.
    CSizeString<100> m_Title;
    uint32_t m_MsgID = 0;
    CSizeString<100> m_Time;     ///< As text to show.
    int32_t m_ReadStatus = 0;    ///< `kMailRead`, or unread.
    CArray<uint64_t, 2> m_Data;  ///< The uid that a notice is about, and a value.
    uint16_t m_HasAttachment = 0;
    uint16_t m_AttachmentTaken = 0;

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

/// A whole mail.
struct UniversalMsg : CCodeObject {
    UniversalMsgHead m_Head;
    UniversalMsgContent m_Content;

    void fields(auto& wire) {
        wire(m_Head, "m_Head");
        wire(m_Content, "m_Content");
    }
};

struct CReqGetMailList : CReqMsgBase<kMsgGetMailList> {
    int32_t m_Type = 0;  ///< A `MailType`.

    void fields(auto& wire) { wire(m_Type, "m_Type"); }
};

/// The player's mails or notices.
struct CAnsGetMailList : CAnsMsgBase<kMsgGetMailList> {
    CArray<UniversalMsgHead, 20> m_MailList;
    int32_t m_Type = 0;  ///< A `MailType`.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_MailList, "m_MailList");
        wire(m_Type, "m_Type");
    }
};

struct CReqGetNoticeAttachment : CReqMsgBase<kMsgGetNoticeAttachment> {
    int32_t m_MsgID = 0;

    void fields(auto& wire) { wire(m_MsgID, "m_MsgID"); }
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

struct CReqSendPersonalMail : CReqMsgBase<kMsgSendPersonalMail> {
    UniversalMsg m_Mail;

    void fields(auto& wire) { wire(m_Mail, "m_Mail"); }
};

/// A mail was sent; nobody handles it.
struct CAnsSendPersonalMail : CAnsMsgBase<kMsgSendPersonalMail> {};

struct CReqUpdateStatus : CReqMsgBase<kMsgUpdateStatus> {
    int32_t m_Type = 0;  ///< A `MailType`.
    int32_t m_MsgID = 0;
    int32_t m_Status = 0;

    void fields(auto& wire) {
        wire(m_Type, "m_Type");
        wire(m_MsgID, "m_MsgID");
        wire(m_Status, "m_Status");
    }
};

/// A mail is marked as read; nobody handles it.
struct CAnsUpdateStatus : CAnsMsgBase<kMsgUpdateStatus> {};

}  // namespace qk
