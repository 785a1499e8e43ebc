#pragma once

#include "netpackets/message.h"

// System announcements.

namespace qk {

/// One announcement.
struct CAnnouncementEx : CCodeObject {
    int32_t m_OrderID = 0;
    CSizeString<20> m_Column;
    CSizeString<100> m_Title;
    CSizeString<1024> m_Content;

    void fields(auto& wire) {
        wire(m_OrderID, "m_OrderID");
        wire(m_Column, "m_Column");
        wire(m_Title, "m_Title");
        wire(m_Content, "m_Content");
    }
};

/// The announcements; they replace those held so far.
struct CAnnouncementExPush : CNoticeMsgBase<kMsgAnnouncementExPush> {
    CArray<CAnnouncementEx, 10> m_Announcement;

    void fields(auto& wire) { wire(m_Announcement, "m_Announcement"); }
};

/// One announcement of the older form.
struct CAnnouncement : CCodeObject {
    int32_t OrderID = 0;
    CSizeString<20> Column;
    CSizeString<100> Title;
    CSizeString<512> Content;
    CSizeString<256> Remark;
    CSizeString<100> Time;

    void fields(auto& wire) {
        wire(OrderID, "OrderID");
        wire(Column, "Column");
        wire(Title, "Title");
        wire(Content, "Content");
        wire(Remark, "Remark");
        wire(Time, "Time");
    }
};

/// Announcements of the older form; nobody handles them.
struct CAnnouncementPush : CNoticeMsgBase<kMsgAnnouncementPush> {
    CArray<CAnnouncement, 10> m_Announcement;

    void fields(auto& wire) { wire(m_Announcement, "m_Announcement"); }
};

/// A system message that the client ignores.
struct CNoticeMsgPush : CNoticeMsgBase<kMsgNoticeMsgPush> {
    CSizeString<1024> m_MsgList;

    void fields(auto& wire) { wire(m_MsgList, "m_MsgList"); }
};

/// A long system message; nobody handles it.
struct CNoticeMsgPushEx : CNoticeMsgBase<kMsgNoticeMsgPushEx> {
    CSizeString<4096> m_Msg;

    void fields(auto& wire) { wire(m_Msg, "m_Msg"); }
};

}  // namespace qk
