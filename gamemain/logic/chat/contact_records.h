#pragma once

#include <cstdint>
#include <string>

enum ChatChanNo : int {
    CHAN_ALL = -1,  ///< For `cleanMessage`.
    CHAN_WORLD = 0,
    CHAN_PRIVATE = 1,
    CHAN_RESERVED = 2,
    CHAN_BROADCAST = 3,
};

/// One line of chat.
struct ChatMsg {
    ChatChanNo channel = CHAN_WORLD;
    int32_t mailId = 0;  ///< Of a personal mail that is shown as chat.
    int32_t time = 0;
    uint64_t senderUid = 0;
    std::string senderName = {};
    std::string titleName = {};
    std::string recvName = {};
    std::string text = {};
    uint8_t vipLevel = 0;
    /// Tells lines apart while their indexes shift; no two ever have the same.
    uint64_t serial = 0;
};

/// The mailbox's tabs, as bits of a notice's `tabMask`. The mailbox is opened with one of them.
enum NoticeTab : int {
    NOTICE_TAB_ALL = 1,
    NOTICE_TAB_FIGHTS = 2,
    NOTICE_TAB_FRIENDS = 4,
    NOTICE_TAB_SYSTEM = 8,
};

/// One notice of the mailbox.
struct SysNotifyMsg {
    uint32_t msgId = 0;
    bool isRead = false;
    uint8_t tabMask = NOTICE_TAB_ALL;
    int32_t subType = 0;  ///< The event that it reports.
    std::string title = {};
    std::string timeText = {};
    int32_t readStatus = 0;  ///< As it was received.
    uint64_t playerUid = 0;  ///< The other player of the event.
    int32_t value = 0;
    bool hasAttachment = false;
    bool attachmentTaken = false;
};
