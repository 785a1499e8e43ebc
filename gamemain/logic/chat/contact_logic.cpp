/*
 * Sends chat messages and gathers all chat lines, whether pushed, fetched after being offline or
 * added locally, in one queue. Records from the server become lines through `lineOf`, then
 * `appendUnseen` notes their channel and `append` numbers them. After a batch `showNewLines` trims
 * the queue and updates the chat window. The constructor also registers the handlers for mail
 * lists and attachments.
 */
#include "gamemain/logic/chat/contact_logic.h"

#include "engine/platform/clock.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/chat.h"
#include "netpackets/messages/mail.h"

namespace {

// The receiver is passed in because the offline answer's lines are given none. The serial is left
// for `append` to set.
ChatMsg lineOf(const qk::CChatRecord& record, std::string_view receiverName) {
    return {.channel = GameLogic_Contact::chatChanNoServ2Client(record.m_Type),
            .time = record.m_Time,
            .senderUid = record.m_Uid,
            .senderName = record.m_NickName.Get(),
            .titleName = record.m_TitleName.Get(),
            .recvName = std::string(receiverName),
            .text = record.m_Msg.Get(),
            .vipLevel = record.m_VipLevel};
}

}  // namespace

GameLogic_Contact::GameLogic_Contact() {
    dispatcher().registerPacketHandler(this, &GameLogic_Contact::recvChatMsgList);
    dispatcher().registerAnswerHandler(this, &GameLogic_Contact::recvOfflineChatMsgAns, {.refresh = true});
    // The server also sends personal mail as this answer unasked; a notice list replaces the one held.
    dispatcher().registerAnswerHandler(this, &GameLogic_Contact::recvGetMailListAns,
                                       {.refresh = true, .pushed = true}, &qk::CAnsGetMailList::m_Type);
    dispatcher().registerAnswerHandler(this, &GameLogic_Contact::recvExtractAttachment,
                                       {.holds = holding::kAwards});
    dispatcher().registerErrorMsgHandler(qk::kMsgGetNoticeAttachment, this,
                                         &GameLogic_Contact::recvExtractAttachmentErr);
    logInfo("GameLogic_Contact init..ok");
}

// Announcements and broadcasts share one channel. A type not listed here, such as a whisper,
// counts as private.
ChatChanNo GameLogic_Contact::chatChanNoServ2Client(int32_t serverType) {
    switch (serverType) {
    case qk::kChatAnnouncement:
    case qk::kChatBroadcast: return CHAN_BROADCAST;
    case qk::kChatWorld: return CHAN_WORLD;
    case qk::kChatReserved: return CHAN_RESERVED;
    default: return CHAN_PRIVATE;
    }
}

bool GameLogic_Contact::sendChatMsgToTarget(const std::string& text, const std::string& receiverName) {
    // An empty name sends the text to everybody in the world channel, so a whisper must have its
    // receiver filled in.
    const qk::ChatType type = receiverName.empty() ? qk::kChatWorld : qk::kChatWhisper;
    return dispatcher().sendMsg(
        qk::CReqChatSendMsg{.m_RecvName = receiverName, .m_Type = type, .m_Msg = text});
}

// Needs a type of its own, as a message without a receiver would otherwise go out as world chat.
bool GameLogic_Contact::sendChatMsgToGM(const std::string& text) {
    return dispatcher().sendMsg(qk::CReqChatSendMsg{.m_Type = qk::kChatGameMaster, .m_Msg = text});
}

void GameLogic_Contact::sendOfflineChatMsgReq() {
    dispatcher().sendMsg(qk::CReqGetOfflineMsg{});
}

// The queue may exceed its limit while the batch is added. It is trimmed once at the end, so the
// chat window is also updated once, not per line.
void GameLogic_Contact::recvChatMsgList(const qk::CAreaChatMsgPush& notice) {
    for (const qk::CChatRecord& record : notice.m_MsgList) appendUnseen(lineOf(record, record.m_RecvName));
    showNewLines();
    windows().updateWindow(PWN_DRAG_CHAT_LAYER);
    logInfo(".. recvChatMsgList . recv cnt:%d curr cnt:%d", notice.m_MsgList.size(), mChatMsgs.size());
}

void GameLogic_Contact::recvOfflineChatMsgAns(const qk::CAnsGetOfflineMsg& answer) {
    for (const qk::CChatRecord& record : answer.m_MsgList) appendUnseen(lineOf(record, ""));
    showNewLines();
    windows().updateWindow(PWN_DRAG_CHAT_LAYER);
    logInfo(".. recvOfflineChatMsgAns . recv cnt:%d curr cnt:%d", answer.m_MsgList.size(), mChatMsgs.size());
}

void GameLogic_Contact::insertChatMsg(const std::string& text, const std::string& senderName,
                                      const std::string& receiverName, ChatChanNo channel) {
    // Calls `append` directly, so a line added by the client does not change `mNewChatType`. It
    // has no sender id, just a name.
    append({.channel = channel,
            .time = static_cast<int32_t>(engine::wallTime()),
            .senderName = senderName,
            .recvName = receiverName,
            .text = text});
    showNewLines();
}

// Serials go on rising while old lines leave the front, so they still identify a line after its
// index has shifted.
void GameLogic_Contact::append(ChatMsg line) {
    line.serial = ++mLastSerial;
    mChatMsgs.push_back(std::move(line));
}

void GameLogic_Contact::appendUnseen(ChatMsg line) {
    // Read before the line is moved away below. After a batch it holds the channel of the last
    // record.
    mNewChatType = line.channel;
    append(std::move(line));
}

void GameLogic_Contact::showNewLines() {
    while (mChatMsgs.size() > kKeptLines) mChatMsgs.pop_front();
    mLastChatRecvTime = engine::tickCount();
    windows().updateWindow(PWN_CHAT);
}

void GameLogic_Contact::cleanMessage(ChatChanNo channel) {
    // A negative channel removes the lines of every channel. The serial counter is not reset, so
    // later lines do not reuse numbers.
    std::erase_if(mChatMsgs,
                  [channel](const ChatMsg& line) { return channel < 0 || line.channel == channel; });
}

// The pointer and the index hold only until lines are added, trimmed or erased.
const ChatMsg* GameLogic_Contact::getChatMsgByIdx(unsigned index) const {
    return index < mChatMsgs.size() ? &mChatMsgs[index] : nullptr;
}

int GameLogic_Contact::getLastOtherPlayerChatRecord() const {
    // Searches from the newest line back for a broadcast. The test comes before the decrement, so
    // the unsigned index stops after 0: three lines are visited as 2, 1, 0, and an empty queue
    // gives -1.
    for (size_t index = mChatMsgs.size(); index-- > 0;) {
        if (mChatMsgs[index].channel == CHAN_BROADCAST) return static_cast<int>(index);
    }
    return -1;
}
