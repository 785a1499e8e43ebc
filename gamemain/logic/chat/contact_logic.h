#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gamemain/logic/chat/contact_records.h"
#include "gamemain/logic/game_logic.h"

namespace qk {
struct CAnsGetMailList;
struct CAnsGetNoticeAttachment;
struct CAnsGetOfflineMsg;
struct CAreaChatMsgPush;
struct CErrorAns;
struct UniversalMsgHead;
}  // namespace qk

/// The latest lines of chat, and the notices of the mailbox.
class GameLogic_Contact : public GameLogic {
public:
    static constexpr LogicId kId = LOGIC_CONTACT;
    static constexpr size_t kKeptLines = 80;

    GameLogic_Contact();
    void onEnterGameScene() override;

    // Chat. A line that was sent shows only when the server hands it back.

    static ChatChanNo chatChanNoServ2Client(int32_t serverType);
    /// A whisper, or a line for the world when the name is empty.
    bool sendChatMsgToTarget(const std::string& text, const std::string& receiverName);
    bool sendChatMsg(const std::string& text) { return sendChatMsgToTarget(text, ""); }
    bool sendChatMsgToGM(const std::string& text);
    void sendOfflineChatMsgReq();
    /// Adds a line that only this client sees.
    void insertChatMsg(const std::string& text, const std::string& senderName,
                       const std::string& receiverName, ChatChanNo channel);
    /// A negative channel stands for all.
    void cleanMessage(ChatChanNo channel);

    unsigned getChatMsgCount() const { return static_cast<unsigned>(mChatMsgs.size()); }
    /// 0 is the oldest; null for an index out of range.
    const ChatMsg* getChatMsgByIdx(unsigned index) const;
    /// The index of the newest broadcast, or -1.
    int getLastOtherPlayerChatRecord() const;
    /// The tick at which lines last arrived; 0 before.
    uint32_t getLastChatRecordRecvTime() const { return mLastChatRecvTime; }
    /// The channel of the newest line that has not been seen, or -1.
    int getNewChatType() const { return mNewChatType; }
    void setNewChatType(int channel) { mNewChatType = channel; }

    // Mail and notices

    void sendGetMailListReq(int32_t mailType);
    void sendGetNotifyMsgListReq();
    void sendSetMailReadState(uint32_t msgId);
    /// The attachment counts as taken from now on, unless the request fails.
    void sendExtractAttachment(uint32_t msgId);
    /// The wire has no place for the name, so the server sees a mail to uid 0.
    void sendMailToPlayer(const std::string& receiverName, const std::string& title, const std::string& text);

    unsigned getSysNotifyMsgCount() const { return static_cast<unsigned>(mSysNotifyMsgs.size()); }
    /// Those with attachments come last; null for an index out of range.
    const SysNotifyMsg* getSysNotifyMsgByIdx(unsigned index) const;
    void setSysNotifyMsgReaded(uint32_t msgId, bool read);
    /// How many notices are unread.
    int getNewMsgNum() const;
    /// Whether the server has announced a notice since the list was last asked for.
    bool hasNewNotifyMsg() const { return mHaveNewNotifyMsg; }
    void setHaveNewNotifyMsg(bool waiting) { mHaveNewNotifyMsg = waiting; }

private:
    void recvChatMsgList(const qk::CAreaChatMsgPush& notice);
    void recvOfflineChatMsgAns(const qk::CAnsGetOfflineMsg& answer);
    void append(ChatMsg line);
    void appendUnseen(ChatMsg line);
    void showNewLines();

    void recvGetMailListAns(const qk::CAnsGetMailList& answer);
    void recvExtractAttachment(const qk::CAnsGetNoticeAttachment& answer);
    void recvExtractAttachmentErr(const qk::CErrorAns& refusal);
    void replaceNotices(std::span<const qk::UniversalMsgHead> heads);
    void appendMailsAsChat(std::span<const qk::UniversalMsgHead> heads);
    void markAttachment(uint32_t msgId, bool taken);

    std::deque<ChatMsg> mChatMsgs;
    uint64_t mLastSerial = 0;
    uint32_t mLastChatRecvTime = 0;
    int mNewChatType = -1;

    std::vector<SysNotifyMsg> mSysNotifyMsgs;
    bool mHaveNewNotifyMsg = false;
};

inline GameLogic_Contact& contact() {
    return logic<GameLogic_Contact>();
}
