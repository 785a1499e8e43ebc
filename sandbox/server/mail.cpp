/*
 * Keeps the player's notices, lists them newest first, and hands out each attachment once. A
 * notice's id is its place in m_notices counted from 1, so notices may only be added at the end:
 * removing or reordering them would change ids that the client holds. The read and taken marks
 * live in the notices and are kept with them.
 */
#include "sandbox/server/mail.h"

#include "sandbox/server/rivals.h"

namespace sandbox {
namespace {

const Enrol<Mail> kMail;

// These numbers go to the client as they stand, in m_SubType, so they can't be renumbered freely.
enum SubType {
    kAttacked = 1,
    kFreed = 3,
    kFollowed = 5,
    kMessageLeft = 6,
    kGift = 7,
    kRested = 17,
    kRobbed = 26
};
constexpr int kRobbedFragment = 4011;

}  // namespace

Mail::Mail(GameServer& owner) : Feature(owner) {
    handle(&Mail::list, &Mail::markRead, &Mail::takeAttachment,
           [](const qk::CReqSendPersonalMail&) { return qk::CAnsSendPersonalMail{}; });
    keep("mail.notices", m_notices);
    post({.subType = kGift,
          .title = "Welcome! Here is something for the road.",
          .attachment = {award::gold(20), award::silver(2000)}});
}

void Mail::makeVeteran() {
    // Posted from oldest to newest, on top of the constructor's welcome gift.
    post({.subType = kRested, .title = "You are rested, and ready to travel on.", .read = true});
    post({.subType = kFreed,
          .title = "Iron Abbot has set a friend of yours free.",
          .about = "Iron Abbot",
          .read = true});
    post({.subType = kFollowed, .title = "Snow Lotus follows you now.", .about = "Snow Lotus"});
    post({.subType = kRobbed,
          .title = "Crimson Fox has robbed you of a fragment.",
          .about = "Crimson Fox",
          .value = kRobbedFragment});
    post({.subType = kAttacked,
          .title = "North Wind challenged you, and was beaten off.",
          .about = "North Wind"});
    post({.subType = kMessageLeft, .title = "Lady Wei has left you a message.", .about = "Lady Wei"});
    post({.subType = kGift,
          .title = "The arena thanks you for a season of fine duels.",
          .attachment = {award::gold(100), award::goods(3026, 3)}});
}

int Mail::post(Notice notice) {
    m_notices.push_back(std::move(notice));
    // The size after adding is the new notice's id.
    return static_cast<int>(m_notices.size());
}

qk::CAnsGetMailList Mail::list(const qk::CReqGetMailList& request) const {
    qk::CAnsGetMailList answer{.m_Type = request.m_Type};
    if (request.m_Type != qk::kMailNotice) return answer;
    // Counts down to 1, not 0, because id is unsigned; the notice sits at id - 1.
    for (size_t id = m_notices.size(); id > 0; --id) {
        const Notice& notice = m_notices[id - 1];
        // The rival is looked up by name at each listing. A notice that names nobody known goes
        // out with uid 0.
        const Rival* rival = feature<Rivals>().find(notice.about);
        answer.m_MailList.AddOneItem({.m_RecvUid = player().uid,
                                      .m_SubType = notice.subType,
                                      .m_Title = notice.title,
                                      .m_MsgID = static_cast<uint32_t>(id),
                                      .m_ReadStatus = notice.read,
                                      .m_Data = {rival ? rival->uid : 0, static_cast<uint64_t>(notice.value)},
                                      .m_HasAttachment = !notice.attachment.empty(),
                                      .m_AttachmentTaken = notice.taken});
    }
    return answer;
}

qk::CAnsUpdateStatus Mail::markRead(const qk::CReqUpdateStatus& request) {
    // Any status other than kMailRead turns the notice back to unread.
    noticeWith(request.m_MsgID).read = request.m_Status == qk::kMailRead;
    return {};
}

qk::CAnsGetNoticeAttachment Mail::takeAttachment(const qk::CReqGetNoticeAttachment& request) {
    // This refers into m_notices, so a notice posted before its last use below could leave it
    // dangling.
    Notice& notice = noticeWith(request.m_MsgID);
    require(!notice.taken, kAlreadyTaken);
    qk::CAnsGetNoticeAttachment answer;
    answer.m_Awards.assign(player().gain(notice.attachment));
    notice.taken = true;
    return answer;
}

}  // namespace sandbox
