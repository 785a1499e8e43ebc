/*
 * Reads, filters and answers the notices in the player's mailbox, and takes their attachments. A
 * test starts either with the few notices of a new player or with the fuller list that
 * enterAsVeteran prepares, and both must be set up on the server before the login. The server can
 * delay, refuse or ignore a request, which shows how the contact logic keeps its requests, its
 * unread count and its taken marks in step. An attachment counts as taken from the moment it is
 * asked for, and is freed again by a refusal or a new connection.
 */
#include "sandbox/server/mail.h"

#include "gamemain/logic/chat/contact_logic.h"
#include "netpackets/messages/book.h"
#include "tags/chat.h"
#include "tags/combat.h"
#include "tags/home.h"
#include "tags/social.h"
#include "tests/support/journey.h"
#include "tests/support/on_screen.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace box = tags::notifymsg;

struct Mailbox : Journey {
    sandbox::Mail& mail() { return server.feature<sandbox::Mail>(); }
    void openMailbox() { tap(PWN_MAIN_TOP_BAR, tags::maintopbar::kMessages); }
    void enterAsVeteran() {
        // Has to precede the login, which loads the list that the tests then see.
        server.makeVeteran();
        enterGame();
        openMailbox();
    }
    std::vector<std::string> titles() { return texts(PWN_NOTIFY_MSG, box::kTitle); }
    bool isMarked() { return isVisible(PWN_MAIN_TOP_BAR, tags::maintopbar::kNewMessage); }
};

TEST_F(Mailbox, TheNoticeListIsAskedForAgainOnlyAfterItsAnswer) {
    enterGame();
    const int asked = server.count(qk::kMsgGetMailList);
    server.delayNext(qk::kMsgGetMailList, 2000);
    contact().sendGetNotifyMsgListReq();
    contact().sendGetNotifyMsgListReq();  // as entering the game again before the answer does
    // Both calls made during the wait are remembered as one wish, so a single further request
    // follows the answer.
    contact().sendGetNotifyMsgListReq();
    pass(500ms);
    EXPECT_EQ(server.count(qk::kMsgGetMailList), asked + 1);
    // The list wanted again may have been wanted for a change that the first one predates.
    pass(2s);
    EXPECT_EQ(server.count(qk::kMsgGetMailList), asked + 2);
    // Nothing is under way any more, so this request goes out at once.
    contact().sendGetNotifyMsgListReq();
    pass(500ms);
    EXPECT_EQ(server.count(qk::kMsgGetMailList), asked + 3);
}

TEST_F(Mailbox, TabsFilterTheNoticesButNotTheUnreadCount) {
    enterAsVeteran();
    // The three tabs below show 2 + 2 + 3 = 7 notices, so one of the eight appears only in the
    // full list.
    EXPECT_EQ(titles().size(), 8U);
    tap(PWN_NOTIFY_MSG, box::kFightsTab);
    EXPECT_THAT(titles(), ElementsAre(HasSubstr("North Wind"), HasSubstr("Iron Abbot")));
    tap(PWN_NOTIFY_MSG, box::kFriendsTab);
    EXPECT_THAT(titles(), ElementsAre(HasSubstr("Lady Wei"), HasSubstr("Snow Lotus")));
    tap(PWN_NOTIFY_MSG, box::kSystemTab);
    EXPECT_THAT(titles(), ElementsAre(HasSubstr("arena"), HasSubstr("Welcome"), HasSubstr("rested")));
    EXPECT_TRUE(isVisible(PWN_NOTIFY_MSG, box::kSystemMarker));
    EXPECT_FALSE(isVisible(PWN_NOTIFY_MSG, box::kAllMarker));
    // The count covers the whole mailbox, not just the three notices on this tab.
    EXPECT_EQ(contact().getNewMsgNum(), 6);

    tap(PWN_NOTIFY_MSG, box::kOpen);
    EXPECT_TRUE(isOpen(PWN_HERO_STATE));
    EXPECT_FALSE(isOpen(PWN_NOTIFY_MSG));
    EXPECT_EQ(contact().getNewMsgNum(), 6) << "that one had been read";
    EXPECT_TRUE(isMarked());
}

TEST_F(Mailbox, AShortTabShowsFromTheTopOfItsPanel) {
    enterAsVeteran();
    tap(PWN_NOTIFY_MSG, box::kFightsTab);
    ASSERT_EQ(titles().size(), 2U);
    // With two rows in a tall panel, the free room must lie below them.
    EXPECT_LT(support::roomAboveRows(node(PWN_NOTIFY_MSG, box::kList)), 20) << "not at the panel's bottom";
}

TEST_F(Mailbox, AttachmentsStandOnTopAndOnlyTheyRepeat) {
    enterGame();
    const auto head = [](uint32_t id, const char* title, bool attached) {
        return qk::UniversalMsgHead{.m_Title = title, .m_MsgID = id, .m_HasAttachment = attached};
    };
    // Notices with attachments come first, in the server's order. The second plain notice with id
    // 1 is dropped and the first title stays, while the plain one with id 4 is kept beside the
    // attachment of the same id.
    server.answerNext(qk::CAnsGetMailList{
        .m_MailList = {head(1, "Lanterns at the inn", false), head(4, "Your arena prize", true),
                       head(2, "Snow on the pass", false), head(1, "Lanterns at the inn, again", false),
                       head(5, "A gift for the road", true), head(4, "Your arena prize, again", false)},
        .m_Type = qk::kMailNotice});
    openMailbox();
    EXPECT_THAT(titles(), ElementsAre("Your arena prize", "A gift for the road", "Lanterns at the inn",
                                      "Snow on the pass", "Your arena prize, again"));
}

TEST_F(Mailbox, ANoticeLeadsToItsPlayerAndIsReadAfterwards) {
    enterAsVeteran();
    tap(PWN_NOTIFY_MSG, box::kOpen, inRowOf("North Wind"));
    EXPECT_EQ(text(PWN_PLAYER_DETAIL, tags::playerdetail::kName), "North Wind");
    // Opening this unread notice lowers the count from 6 to 5.
    EXPECT_EQ(contact().getNewMsgNum(), 5);
    tap(PWN_PLAYER_DETAIL, tags::playerdetail::kClose);
    // Opening the mailbox again shows whether the notice is still read after the first visit is
    // over.
    openMailbox();
    EXPECT_EQ(contact().getNewMsgNum(), 5) << "the server was told";
}

TEST_F(Mailbox, ARobberyIsAvengedAtOnce) {
    enterAsVeteran();
    tap(PWN_NOTIFY_MSG, box::kAvenge);
    waitFor(PWN_COMBAT);
    // The request names the stolen piece, so the fight is about that one.
    EXPECT_EQ(server.last<qk::CReqRobMateria>().m_MateriaID, 4011);
}

TEST_F(Mailbox, ReplyingLooksUpTheSendersName) {
    enterAsVeteran();
    tap(PWN_NOTIFY_MSG, box::kReply);
    // The sender's name is not there at once; it comes with the answer to a status request, of
    // which one is enough.
    waitForText(PWN_CHAT, "Lady Wei", 1s);
    EXPECT_TRUE(isVisible(PWN_CHAT, tags::chat::kWhispersMarker));
    EXPECT_FALSE(isOpen(PWN_NOTIFY_MSG));
    EXPECT_EQ(server.count(qk::kMsgUpdateStatus), 1);
}

TEST_F(Mailbox, AnAttachmentIsTakenOnceUnlessThatIsRefused) {
    enterGame();
    const int gold = hero().getGold();
    openMailbox();
    // The refused attempt must leave the button in place, because the same attachment is taken
    // further down.
    server.refuseNext(qk::kMsgGetNoticeAttachment, sandbox::kBagFull);
    tap(PWN_NOTIFY_MSG, box::kTake);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "full"));
    EXPECT_FALSE(isMarked());

    tap(PWN_NOTIFY_MSG, box::kSystemTab);
    tap(PWN_NOTIFY_MSG, box::kTake);
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    EXPECT_EQ(hero().getGold(), gold + 20);
    // Its button says so at once, on the tab where it was taken.
    EXPECT_EQ(count(PWN_NOTIFY_MSG, box::kTake), 0u);
    // The list is drawn again after taking, and this must not throw the player back to the first
    // tab.
    EXPECT_TRUE(isVisible(PWN_NOTIFY_MSG, box::kSystemMarker));
    picture(PWN_NOTIFY_MSG, "taken");
    // Taken is no button to tap: a tap on it would change nothing and say nothing.
    EXPECT_FALSE(isEnabled(PWN_NOTIFY_MSG, box::kTaken));
    // One refused and one granted request.
    EXPECT_EQ(server.count(qk::kMsgGetNoticeAttachment), 2);
}

TEST_F(Mailbox, ATakeAnsweredLateGivesItsAwardAndARefusalAfterItFreesOnlyItsOwn) {
    // Posted before the login, so that the mailbox holds two attachments that can be told apart by
    // title.
    mail().post({.title = "Second", .attachment = {sandbox::award::gold(1)}});
    enterGame();
    const auto isTaken = [](std::string_view title) {
        // The logic returns null past the last notice, which ends the loop. A title that is not
        // found counts as not taken.
        for (unsigned i = 0; const SysNotifyMsg* notice = contact().getSysNotifyMsgByIdx(i); ++i)
            if (notice->title == title) return notice->attachmentTaken;
        return false;
    };
    const int gold = hero().getGold();
    openMailbox();
    server.delayNext(qk::kMsgGetNoticeAttachment, 12'000);
    tap(PWN_NOTIFY_MSG, box::kTake, inRowOf("Second"));
    EXPECT_TRUE(isOpen(PWN_LOADING)) << "the player sees that he waits";
    // Waits longer than the delay of twelve seconds.
    waitFor(PWN_COMBAT_WIN, 30s);
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    EXPECT_EQ(hero().getGold(), gold + 1);
    EXPECT_TRUE(isTaken("Second"));

    // The first take is finished by now, so the refusal can only concern the second.
    server.refuseNext(qk::kMsgGetNoticeAttachment, sandbox::kBagFull);
    tap(PWN_NOTIFY_MSG, box::kTake, inRowOf("Welcome"));
    EXPECT_TRUE(shows(PWN_MSG_TIP, "full"));
    EXPECT_TRUE(isTaken("Second")) << "the refusal frees its own attachment, not the one taken";
    EXPECT_EQ(server.count(qk::kMsgGetNoticeAttachment), 2);
}

TEST_F(Mailbox, ATakeThatIsNeverAnsweredLeavesTheMailboxTrue) {
    skipGallery();
    mail().post({.title = "Second", .attachment = {sandbox::award::gold(1)}});
    enterGame();
    openMailbox();
    // The server drops the request without any answer, so nothing on its side is taken.
    server.ignoreNext(qk::kMsgGetNoticeAttachment);
    tap(PWN_NOTIFY_MSG, box::kTake, nth(0));
    pass(1s);
    EXPECT_TRUE(isOpen(PWN_LOADING));
    EXPECT_FALSE(tryTap(PWN_NOTIFY_MSG, box::kTake)) << "the next waits for it";
    takeTheWayOut();
    EXPECT_FALSE(isOpen(PWN_NOTIFY_MSG));
    EXPECT_TRUE(isOpen(PWN_HOME_PAGE));

    openMailbox();
    // The login's list is the truth here: the mark set by the unanswered request must not survive
    // the way out.
    EXPECT_EQ(count(PWN_NOTIFY_MSG, box::kTake), 2u) << "the server never took it";
    tap(PWN_NOTIFY_MSG, box::kTake, nth(1));
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    EXPECT_EQ(count(PWN_NOTIFY_MSG, box::kTake), 1u);
    EXPECT_EQ(count(PWN_NOTIFY_MSG, box::kTaken), 1u);
    tap(PWN_NOTIFY_MSG, box::kTake);
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    // The ignored request and the two that were granted.
    EXPECT_EQ(server.count(qk::kMsgGetNoticeAttachment), 3);
    EXPECT_EQ(count(PWN_NOTIFY_MSG, box::kTaken), 2u);
}

TEST_F(Mailbox, AnswersAboutAttachmentsAreMatchedInOrder) {
    mail().post({.title = "Second", .attachment = {sandbox::award::gold(1)}});
    enterGame();
    const auto isTaken = [](unsigned index) {
        return contact().getSysNotifyMsgByIdx(index)->attachmentTaken;
    };
    server.refuseNext(qk::kMsgGetNoticeAttachment, sandbox::kBagFull);
    // Ids count from 1 and list positions from 0: attachment 1 is at index 0, attachment 2 at
    // index 1.
    contact().sendExtractAttachment(1);
    contact().sendExtractAttachment(2);  // waits: both would go into the same bag
    EXPECT_FALSE(isTaken(1));
    settle();
    // The refusal has freed the first one. The second was never sent, so it is not marked either
    // and can be asked for again.
    EXPECT_FALSE(isTaken(0));
    EXPECT_FALSE(isTaken(1));
    contact().sendExtractAttachment(2);
    settle();
    EXPECT_FALSE(isTaken(0));
    EXPECT_TRUE(isTaken(1));
    // The refused request for 1 and the granted one for 2; the call made during the wait sent
    // nothing.
    EXPECT_EQ(server.count(qk::kMsgGetNoticeAttachment), 2);

    server.ignoreNext(qk::kMsgGetNoticeAttachment);
    contact().sendExtractAttachment(1);
    settle();
    // Still marked, because no answer has come that would free it.
    EXPECT_TRUE(isTaken(0));
    server.dropLink();
    tapText(PWN_MSG_BOX, "Reconnect");
    // No answer can arrive over the lost link, so the reconnection has to take the mark away, or
    // the attachment could not be asked for again.
    waitUntil("the new connection frees the attachment", [&] { return !isTaken(0); });
}

}  // namespace
