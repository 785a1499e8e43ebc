/*
 * Asks the server for lists of mail and keeps the notices of the mailbox, while personal mails
 * turn into lines of private chat. The type in a list's answer decides where its heads go: notices
 * replace the whole stored list, personal mails are appended to the chat and reported as read.
 * Taking an attachment marks its notice as soon as the request is sent, and an error answer takes
 * that mark back. Notices are looked up by id, so an id that the current list lacks changes
 * nothing.
 */
#include <algorithm>

#include "engine/platform/clock.h"
#include "gamemain/data/hero.h"
#include "gamemain/logic/chat/contact_logic.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/awards.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/server_errors.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/mail.h"

namespace {

// The three lists share no subtype, so a notice has the general bit and at most one other. Subtype
// 5 gives 1 | 4 = 5 and subtype 7 gives 1 | 8 = 9, while one that no list names, such as 15, gives
// just 1.
uint8_t tabMaskOf(int32_t subType) {
    const auto isAmong = [subType](std::initializer_list<int> kinds) {
        return std::ranges::find(kinds, subType) != kinds.end();
    };
    if (isAmong({7, 8, 9, 11, 13, 14, 17, 18, 23, 24, 25})) return NOTICE_TAB_ALL | NOTICE_TAB_SYSTEM;
    if (isAmong({1, 2, 3, 4, 10, 12, 19, 20, 21, 22})) return NOTICE_TAB_ALL | NOTICE_TAB_FIGHTS;
    if (isAmong({5, 6})) return NOTICE_TAB_ALL | NOTICE_TAB_FRIENDS;
    return NOTICE_TAB_ALL;
}

// Both `isRead` and `readStatus` come from the same field, but only `isRead` is changed later by
// setSysNotifyMsgReaded. A status other than kMailRead counts as unread.
SysNotifyMsg noticeOf(const qk::UniversalMsgHead& head) {
    return {.msgId = head.m_MsgID,
            .isRead = head.m_ReadStatus == qk::kMailRead,
            .tabMask = tabMaskOf(head.m_SubType),
            .subType = head.m_SubType,
            .title = head.m_Title.Get(),
            .timeText = head.m_Time.Get(),
            .readStatus = head.m_ReadStatus,
            .playerUid = head.m_Data[0],
            .value = static_cast<int32_t>(head.m_Data[1]),
            .hasAttachment = head.m_HasAttachment != 0,
            .attachmentTaken = head.m_AttachmentTaken != 0};
}

// The result points into the vector, so it must not be kept across a change of the list.
SysNotifyMsg* findNotice(std::vector<SysNotifyMsg>& notices, uint32_t msgId) {
    const auto found = std::ranges::find(notices, msgId, &SysNotifyMsg::msgId);
    return found == notices.end() ? nullptr : &*found;
}

}  // namespace

void GameLogic_Contact::sendGetMailListReq(int32_t mailType) {
    dispatcher().sendMsg(qk::CReqGetMailList{.m_Type = mailType}, {.subject = mailType});
}

void GameLogic_Contact::sendGetNotifyMsgListReq() {
    sendGetMailListReq(qk::kMailNotice);
    // Lowered at the asking and not at the answer, so that a flag raised in between stays up.
    mHaveNewNotifyMsg = false;
}

void GameLogic_Contact::recvGetMailListAns(const qk::CAnsGetMailList& answer) {
    // An answer of any other type changes nothing and is only logged.
    if (answer.m_Type == qk::kMailNotice) replaceNotices(answer.m_MailList);
    if (answer.m_Type == qk::kMailPersonal) appendMailsAsChat(answer.m_MailList);
    logInfo(".. GameLogic_Contact::recvGetMailListAns ; type:%d msg count:%d", answer.m_Type,
            answer.m_MailList.size());
}

// Each group is stored in the reverse of the order received, and the group with attachments
// follows the other. Heads 1, 2a, 3, 4a, where "a" has an attachment, end up as 3, 1, 4a, 2a. An
// empty answer empties the mailbox.
void GameLogic_Contact::replaceNotices(std::span<const qk::UniversalMsgHead> heads) {
    std::vector<SysNotifyMsg> plain;
    std::vector<SysNotifyMsg> withAttachment;
    for (const qk::UniversalMsgHead& head : heads) {
        if (!findNotice(plain, head.m_MsgID))
            (head.m_HasAttachment ? withAttachment : plain).push_back(noticeOf(head));
    }
    mSysNotifyMsgs.assign(plain.rbegin(), plain.rend());
    mSysNotifyMsgs.insert(mSysNotifyMsgs.end(), withAttachment.rbegin(), withAttachment.rend());
    windows().updateWindow(PWN_NOTIFY_MSG);
}

void GameLogic_Contact::appendMailsAsChat(std::span<const qk::UniversalMsgHead> heads) {
    for (const qk::UniversalMsgHead& head : heads) {
        // The line takes the time at which the list is handled, not the mail's own, and shows the
        // mail's title as its text.
        append({.channel = CHAN_PRIVATE,
                .mailId = static_cast<int32_t>(head.m_MsgID),
                .time = static_cast<int32_t>(engine::wallTime()),
                .senderUid = head.m_SendUid,
                .senderName = head.m_SendNickName.Get(),
                .text = head.m_Title.Get()});
        sendSetMailReadState(head.m_MsgID);
    }
}

// The pointer goes stale with the next list of notices or the next entry into the game scene, so
// callers should fetch it anew.
const SysNotifyMsg* GameLogic_Contact::getSysNotifyMsgByIdx(unsigned index) const {
    return index < mSysNotifyMsgs.size() ? &mSysNotifyMsgs[index] : nullptr;
}

int GameLogic_Contact::getNewMsgNum() const {
    return static_cast<int>(std::ranges::count(mSysNotifyMsgs, false, &SysNotifyMsg::isRead));
}

// Tells only the server. The stored notice keeps its `isRead` until setSysNotifyMsgReaded is
// called as well, and getNewMsgNum counts by that.
void GameLogic_Contact::sendSetMailReadState(uint32_t msgId) {
    dispatcher().sendMsg(qk::CReqUpdateStatus{
        .m_Type = qk::kMailNotice, .m_MsgID = static_cast<int32_t>(msgId), .m_Status = qk::kMailRead});
    logInfo(".. GameLogic_Contact::sendSetMailReadState id:%d", msgId);
}

// Changes only the stored notice: nothing is sent, and the window is not refreshed from here.
void GameLogic_Contact::setSysNotifyMsgReaded(uint32_t msgId, bool read) {
    if (SysNotifyMsg* notice = findNotice(mSysNotifyMsgs, msgId)) notice->isRead = read;
}

// The id also travels as the subject, because recvExtractAttachmentErr reads it back from there to
// find the notice. If sendMsg returns false, the notice stays as it was.
void GameLogic_Contact::sendExtractAttachment(uint32_t msgId) {
    // Shown taken while it is asked; a refusal gives back the one that it refuses.
    if (dispatcher().sendMsg(qk::CReqGetNoticeAttachment{.m_MsgID = static_cast<int32_t>(msgId)},
                             {.subject = msgId}))
        markAttachment(msgId, true);
}

// The notice was already marked at the request, so success has only the awards left to show.
void GameLogic_Contact::recvExtractAttachment(const qk::CAnsGetNoticeAttachment& answer) {
    if (!answer.m_Awards.empty()) MiscUtils::showQKCAwardListDetail(answer.m_Awards);
}

void GameLogic_Contact::recvExtractAttachmentErr(const qk::CErrorAns& refusal) {
    const int64_t refused = dispatcher().answered().subject;
    // Without a particular subject it is unknown which notice was refused, so no mark is taken
    // back. The error is shown in either case.
    if (refused != Asked::kAnySubject) markAttachment(static_cast<uint32_t>(refused), false);
    showServerError(refusal.m_stResult.iResultID);
}

// The notices of the last login go; the list that the new one asks for tells which attachments are taken.
void GameLogic_Contact::onEnterGameScene() {
    mChatMsgs.clear();
    // Serials may start again only because the chat lines are emptied along with them; otherwise
    // an old line and a new one could share a serial.
    mLastSerial = 0;
    mLastChatRecvTime = 0;
    mNewChatType = -1;
    mSysNotifyMsgs.clear();
    mHaveNewNotifyMsg = false;
}

void GameLogic_Contact::markAttachment(uint32_t msgId, bool taken) {
    SysNotifyMsg* notice = findNotice(mSysNotifyMsgs, msgId);
    // The list may have been replaced between the request and its refusal; then there is no mark
    // to change and no window to refresh.
    if (!notice) return;
    notice->attachmentTaken = taken;
    // Its button says at once what a tap would do now.
    windows().updateWindow(PWN_NOTIFY_MSG);
}

void GameLogic_Contact::sendMailToPlayer(const std::string& receiverName, const std::string& title,
                                         const std::string& text) {
    dispatcher().sendMsg(
        qk::CReqSendPersonalMail{.m_Mail = {.m_Head = {.m_RecvName = receiverName,
                                                       .m_SendUid = hero().getUID(),
                                                       .m_SendNickName = hero().getRoleName(),
                                                       .m_Title = title},
                                            .m_Content = {.m_StringMsg = text}}});
}
