/*
 * Uses the chat as a player would, with the sandbox server carrying his lines and speaking for the
 * others. Tests write through send or the whisper dialogs and receive through hear, which waits
 * until the line has reached the client, and then compare the rows on screen with the last request
 * sent. They cover the pause between lines, the choice of a whisper target, text that must survive
 * refreshes, the limit on kept lines and the ticker outside the chat. What send does depends on
 * the open tab: it speaks to the world or whispers to the chosen target.
 */
#include "tags/chat.h"

#include "gamemain/logic/chat/chat_target.h"
#include "gamemain/logic/chat/contact_logic.h"
#include "netpackets/messages/mail.h"
#include "sandbox/server/chat.h"
#include "sandbox/server/rivals.h"
#include "tags/home.h"
#include "tags/social.h"
#include "tests/support/journey.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
namespace chat = tags::chat;
namespace naming = tags::chatinputtarget;
namespace whisper = tags::chatinputtargettext;

struct Chat : Journey {
    sandbox::Chat& talk() { return server.feature<sandbox::Chat>(); }
    void openChat() { tap(PWN_DRAG_CHAT_LAYER, tags::dragchat::kBubble); }
    void enterChat() {
        enterGame();
        openChat();
    }
    // Settles after each record, so the row can be checked at once. A test that needs many lines
    // calls say itself and settles once.
    void hear(const qk::CChatRecord& record) {
        talk().say(record);
        settle();
    }
    void hear(std::string_view speaker, std::string_view words) {
        hear(talk().line(qk::kChatWorld, speaker, words));
    }
    void send(std::string_view words) {
        typeInto(PWN_CHAT, chat::kInput, words);
        tap(PWN_CHAT, chat::kSend);
    }
    std::vector<std::string> lines() { return texts(PWN_CHAT, chat::kText); }
    void expectTip(std::string_view words) {
        EXPECT_TRUE(shows(PWN_MSG_TIP, words)) << words;
        // Closes the tip, so that the next check cannot be met by the one before it.
        windows().closeWindow(PWN_MSG_TIP);
    }
};

TEST_F(Chat, TheWorldHearsOneLineInTenSeconds) {
    enterChat();
    EXPECT_FALSE(isOpen(PWN_DRAG_CHAT_LAYER));
    send("");
    expectTip("Write something");

    send("各位大侠好");
    EXPECT_EQ(server.last<qk::CReqChatSendMsg>().m_Type, 5);
    EXPECT_THAT(lines(), ElementsAre("【World】  " + server.player().name + ": 各位大侠好"));
    EXPECT_EQ(text(PWN_CHAT, chat::kInput), "");

    pass(5s);
    // Refused after 5 s, but the text stays in the field, so a bare tap on send is enough once the
    // ten seconds are over.
    send("Again");
    expectTip("ten seconds");
    pass(5s);
    tap(PWN_CHAT, chat::kSend);
    EXPECT_THAT(lines(), ElementsAre(EndsWith("好"), EndsWith("Again")));

    tap(PWN_CHAT, chat::kGuildTab);
    expectTip("not open yet");
    // The tab that is not open yet does not take the place of the one in use.
    EXPECT_TRUE(isVisible(PWN_CHAT, chat::kWorldMarker));
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHome);
    EXPECT_FALSE(isOpen(PWN_CHAT));
    EXPECT_TRUE(isOpen(PWN_DRAG_CHAT_LAYER));
}

TEST_F(Chat, WhispersByNameNeedNoPauseInTheirDialog) {
    enterChat();
    tap(PWN_CHAT, chat::kWhispersTab);
    send("Anyone?");
    expectTip("whom to whisper to");

    // Without a target, kCompose asks for a name first. Once there is one, the same button opens
    // the dialog for the words.
    tap(PWN_CHAT, chat::kCompose);
    typeInto(PWN_CHAT_TARGET_NAME, naming::kInput, "La");
    tap(PWN_CHAT_TARGET_NAME, naming::kOk);
    EXPECT_FALSE(isVisible(PWN_CHAT, chat::kTarget)) << "two bytes are no name";
    tap(PWN_CHAT, chat::kChoose);
    typeInto(PWN_CHAT_TARGET_NAME, naming::kInput, "Lazy");
    tap(PWN_CHAT_TARGET_NAME, naming::kOk);

    for (const char* words : {"Wake up, the boss has come to the valley", "Hurry"}) {
        tap(PWN_CHAT, chat::kCompose);
        typeInto(PWN_CHAT_TARGET_CONTENT, whisper::kInput, words);
        // The reply comes in while the dialog is open, and the words typed there must survive it.
        // It therefore also stands before the whisper in the list.
        hear(talk().line(qk::kChatWhisper, "Lazy Tiger", "Hm?"));
        tap(PWN_CHAT_TARGET_CONTENT, whisper::kOk);
    }
    // The client sends the name as it was typed, while the line that comes back carries the full
    // name.
    EXPECT_EQ(server.last<qk::CReqChatSendMsg>().m_RecvName, "Lazy");
    EXPECT_THAT(lines(), ElementsAre(EndsWith("From Lazy Tiger: Hm?"), EndsWith("valley"), EndsWith("Hm?"),
                                     EndsWith("To Lazy Tiger: Hurry")));
}

TEST_F(Chat, ALongWhisperIsWrittenFromTheTopOfItsBox) {
    enterChat();
    tap(PWN_CHAT, chat::kWhispersTab);
    tap(PWN_CHAT, chat::kChoose);
    typeInto(PWN_CHAT_TARGET_NAME, naming::kInput, "Lazy");
    tap(PWN_CHAT_TARGET_NAME, naming::kOk);
    tap(PWN_CHAT, chat::kCompose);
    typeInto(PWN_CHAT_TARGET_CONTENT, whisper::kInput, "Hurry");
    const engine::Node& field = node(PWN_CHAT_TARGET_CONTENT, whisper::kInput);
    // Y grows upwards, so the difference of the two maxY values is the gap between the top of the
    // box and the top of the text.
    const float room = field.parent()->worldBoundingBox().maxY() - field.worldBoundingBox().maxY();
    EXPECT_LT(room, 20) << "the first line is at the top";

    constexpr std::string_view kLong = "Wake up, the boss has come down to the valley";
    typeInto(PWN_CHAT_TARGET_CONTENT, whisper::kInput, kLong);
    // The same node is measured again: the text has to grow downwards, or its top would leave the
    // box.
    EXPECT_LT(field.parent()->worldBoundingBox().maxY() - field.worldBoundingBox().maxY(), 20) << "and stays";
    EXPECT_GT(field.contentSize().height, 50) << "on more lines";
    picture(PWN_CHAT_TARGET_CONTENT, "long");
    tap(PWN_CHAT_TARGET_CONTENT, whisper::kOk);
    // The words arrive exactly as typed, so the wrapping on screen adds no line breaks to the
    // message.
    EXPECT_EQ(server.last<qk::CReqChatSendMsg>().m_Msg, kLong);
}

TEST_F(Chat, TappingAnotherPlayersLineChoosesTheTarget) {
    enterChat();
    hear("Herald", "Hear ye");
    send("Mine");
    hear("Sword Saint", "Who dares?");
    // Row 0 is the Herald's and row 1 the player's own. Neither can be whispered to, so only row 2
    // sets a target.
    for (const size_t place : {0U, 1U}) tap(PWN_CHAT, chat::kSender, nth(place));
    EXPECT_FALSE(isVisible(PWN_CHAT, chat::kTarget));
    tap(PWN_CHAT, chat::kSender, nth(2));
    EXPECT_EQ(text(PWN_CHAT, chat::kTarget), "Whispers go to V8 Sword Saint");

    // Lets the ten seconds since the last line run out before the input field is used again.
    pass(10s);
    tap(PWN_CHAT, chat::kWhispersTab);
    send("I do");
    EXPECT_EQ(server.last<qk::CReqChatSendMsg>().m_Type, 6);
    EXPECT_THAT(lines(), ElementsAre(EndsWith("To Sword Saint: I do")));
    EXPECT_TRUE(isVisible(PWN_CHAT, chat::kTarget));

    pass(10s);
    tap(PWN_CHAT, chat::kWorldTab);
    send("It is settled");
    // A line to the world drops the target, whereas the whisper above kept it.
    EXPECT_FALSE(isVisible(PWN_CHAT, chat::kTarget));
}

TEST_F(Chat, WhatThePlayerTypesStaysUntilItIsSent) {
    enterChat();
    hear("Sword Saint", "Who dares?");
    typeInto(PWN_CHAT, chat::kInput, "I do");
    tap(PWN_CHAT, chat::kSender, nth(0));
    EXPECT_EQ(text(PWN_CHAT, chat::kInput), "I do") << "choosing a target";
    tap(PWN_CHAT, chat::kWhispersTab);
    EXPECT_EQ(text(PWN_CHAT, chat::kInput), "I do") << "a tab switch";
    const sandbox::Rival& tiger = server.feature<sandbox::Rivals>().get("Lazy Tiger");
    // Only the uid is given, so the name has to come from the server, and its arrival refreshes
    // the window while there is text in the field.
    windows().setWindowUserData<PWN_CHAT>({.uid = tiger.uid});
    settle();
    EXPECT_THAT(text(PWN_CHAT, chat::kTarget), EndsWith("Lazy Tiger"));
    EXPECT_EQ(text(PWN_CHAT, chat::kInput), "I do") << "the target's name arriving";

    tap(PWN_CHAT, chat::kSend);
    EXPECT_EQ(server.last<qk::CReqChatSendMsg>().m_Msg, "I do");
    EXPECT_EQ(text(PWN_CHAT, chat::kInput), "");

    tap(PWN_CHAT, chat::kCompose);
    typeInto(PWN_CHAT_TARGET_CONTENT, whisper::kInput, "Hurry");
    // Forces the refresh that any change in the game could cause while the dialog is open.
    windows().updateAllWindow();
    EXPECT_EQ(text(PWN_CHAT_TARGET_CONTENT, whisper::kInput), "Hurry") << "a refresh";
}

TEST_F(Chat, ATargetWithoutANameIsAskedForOnceAndAgainOnlyWhenThePlayerActs) {
    enterGame();
    // A uid that the server does not know, so the request for the name is refused.
    windows().openWindowWith<PWN_CHAT>({.uid = 987'654'321}, CHAT_TAB_PRIVATE);
    pass(5s);
    EXPECT_EQ(server.count(qk::kMsgGetPVPDetail), 1);
    windows().closeWindow(PWN_MSG_TIP);
    pass(5s);
    EXPECT_FALSE(isOpen(PWN_MSG_TIP)) << "a refusal is told once";

    send("Anyone?");
    // Sending is an act of the player and may ask once more. The 5 s after it must add no third
    // request.
    EXPECT_EQ(server.count(qk::kMsgGetPVPDetail), 2);
    pass(5s);
    EXPECT_EQ(server.count(qk::kMsgGetPVPDetail), 2);

    // A name that the server knows arrives with the answer.
    const sandbox::Rival& tiger = server.feature<sandbox::Rivals>().get("Lazy Tiger");
    windows().openWindowWith<PWN_CHAT>({.uid = tiger.uid}, CHAT_TAB_PRIVATE);
    settle();
    // The third request in all: one for opening, one for sending and this one for the new target.
    EXPECT_EQ(server.count(qk::kMsgGetPVPDetail), 3);
    EXPECT_THAT(text(PWN_CHAT, chat::kTarget), EndsWith("Lazy Tiger"));
}

TEST_F(Chat, APlayersCardLeadsToAWhisper) {
    server.player().level = 10;
    enterGame();
    tap(PWN_HOME_PAGE, tags::homepage::kPvp);
    tap(PWN_PVP_MAIN, tags::pvpmain::kRecommendToSearch);
    typeInto(PWN_PVP_MAIN, tags::pvpmain::kInput, "Lazy Tiger");
    tap(PWN_PVP_MAIN, tags::pvpmain::kSubmit);
    tap(PWN_PVP_MAIN, tags::pvpmain::kSearchTap);
    EXPECT_EQ(text(PWN_PVP_MAIN, tags::pvpmain::kInput), "Lazy Tiger") << "kept for another search";
    // The card hands its player over as the target, so send below whispers without a name being
    // typed.
    tap(PWN_PLAYER_DETAIL, tags::playerdetail::kMessage);

    send("Hello");
    EXPECT_THAT(lines(), ElementsAre(EndsWith("To Lazy Tiger: Hello")));
}

TEST_F(Chat, TheBacklogWaitsAndTheRivalsTalkOn) {
    talk().liven();
    enterGame();
    // A whisper in the backlog counts as new until the chat is opened, which resets the type to
    // -1.
    EXPECT_EQ(contact().getNewChatType(), CHAN_PRIVATE);
    EXPECT_THAT(text(PWN_MAIN_BBS, tags::mainbbs::kText), testing::StartsWith("Herald "));

    tap(PWN_MAIN_BBS, tags::mainbbs::kChat);
    EXPECT_EQ(contact().getNewChatType(), -1);
    EXPECT_EQ(lines().size(), 10U);
    send("Good morning, all");
    fastForward(20s);
    // 10 lines from the backlog, the player's own and one answer make 12, which leaves one for the
    // gossip.
    EXPECT_EQ(lines().size(), 13U) << "the own line, an answer and some gossip";
}

TEST_F(Chat, ABroadcastReachesTheTickerOnceTheChatIsClosed) {
    enterChat();
    hear(talk().line(qk::kChatBroadcast, "Herald", "The boss wakes"));
    // A later line to the world, which must not push the broadcast out of the ticker.
    hear("Noodle Boy", "Run!");
    EXPECT_EQ(text(PWN_MAIN_BBS, tags::mainbbs::kText), "");
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHome);
    EXPECT_EQ(text(PWN_MAIN_BBS, tags::mainbbs::kText), "Herald The boss wakes");

    contact().cleanMessage(CHAN_BROADCAST);
    // Of the two lines heard only the broadcast is removed, and the world line stays.
    EXPECT_EQ(contact().getChatMsgCount(), 1U);
}

TEST_F(Chat, ANewLineDropsTheOldestOfEightyAndLeavesRowsAndTypingAlone) {
    enterChat();
    for (int number = 1; number <= 85; ++number)
        talk().say(talk().line(qk::kChatWorld, "Noodle Boy", "Bowl " + std::to_string(number)));
    settle();
    ASSERT_EQ(lines().size(), 80U);
    // 85 lines less the 80 kept means that Bowl 1 to Bowl 5 are gone.
    EXPECT_THAT(lines().front(), EndsWith("Bowl 6"));
    // Holding the node keeps it alive, so its address cannot be reused by a new row and the
    // comparison at the end is sound.
    const engine::NodePtr second = engine::shared(node(PWN_CHAT, chat::kText, nth(1)));

    typeInto(PWN_CHAT, chat::kInput, "Half a ");
    hear("Noodle Boy", "Sold out");
    // type goes on at the cursor where typeInto stopped, so the field must have kept both its text
    // and its focus.
    type("thought");
    EXPECT_EQ(text(PWN_CHAT, chat::kInput), "Half a thought");
    EXPECT_EQ(lines().size(), 80U);
    // The second row has moved up to first place as the same node, so the list was not built anew.
    EXPECT_EQ(&node(PWN_CHAT, chat::kText, nth(0)), second.get());
}

TEST_F(Chat, WhatPlayersWriteIsNoMarkup) {
    enterChat();
    // Brackets and backslashes in the name, title and words must appear as written and neither
    // open a tag nor escape what follows.
    hear({.m_Type = 5,
          .m_NickName = "[a=x]\\",
          .m_TitleName = "[ol",
          .m_Msg = "[image=x.png][color=000000]\\"});
    hear({.m_Type = 4, .m_NickName = "[b", .m_Msg = "c", .m_VipLevel = 3});
    // The player's own uid makes this a whisper he sent, so it reads "To" with the receiver. The
    // record before it has no such uid and reads "From".
    hear({.m_Type = 6, .m_RecvName = "[d", .m_Uid = hero().getUID(), .m_Msg = "e"});
    hear({.m_Type = 9, .m_Msg = "f"});
    EXPECT_THAT(lines(), ElementsAre("【World】  [a=x]\\[[ol]: [image=x.png][color=000000]\\",
                                     "【Whisper】 V3 From [b: c", "【Whisper】  To [d: e", "【Guild】   f"));
}

TEST_F(Chat, PersonalMailsBecomeWhispersAndAreMarkedRead) {
    enterGame();
    server.push(
        qk::CAnsGetMailList{.m_MailList = {{.m_SendNickName = "Wen", .m_Title = "Come home", .m_MsgID = 1}},
                            .m_Type = qk::kMailPersonal});
    settle();
    // The client reports the mail as read on its own, before the chat is opened.
    EXPECT_EQ(server.last<qk::CReqUpdateStatus>().m_MsgID, 1);
    openChat();
    // The words of the whisper are taken from the title of the mail.
    EXPECT_THAT(lines(), ElementsAre(EndsWith("From Wen: Come home")));
}

}  // namespace
