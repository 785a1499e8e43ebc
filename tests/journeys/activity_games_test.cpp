// The seven-day cards and the shooting game.

#include "netpackets/messages/activity_games.h"

#include "gamemain/logic/activity/all_active_logic.h"
#include "gamemain/ui/game_window.h"
#include "tags/activity_games.h"
#include "tags/combat.h"
#include "tags/common.h"
#include "tests/support/activity_journey.h"

namespace award = sandbox::award;

namespace {

// Drives the card game and the archery range through the player's taps and checks what the windows
// show and which requests reach the test server. Answers, delays and refusals are queued on the
// server before the tap that triggers the request, so their order against the login matters. The
// helpers of the two fixtures turn a card or target number into a tag and let the animations run
// out. Time moves when a test passes or waits, so the short waits between checks are part of what
// is tested.
struct SevenCards : ActivityJourney {
    void shuffle() {
        tap(PWN_SEVEN_DAY, tags::sevenday::kShuffle);
        // Outlasts the whole shuffle: the cards still refuse taps 2400 ms after the tap and take
        // them again at 3100 ms, so a shorter wait would lose the next touch.
        pass(3200ms);
    }
    // Positions count from 1 and the card tags must be consecutive: card 3 is kCard1 + 2.
    void touchCard(int position) { tap(PWN_SEVEN_DAY, tags::sevenday::kCard1 + position - 1); }
    /// The texts of the cards that lie face up, once they have finished turning.
    std::vector<std::string> faces() {
        // Reading the faces moves the clock, so a call between two timed steps shifts them by 700
        // ms.
        pass(700ms);
        return texts(PWN_SEVEN_DAY, tags::sevenday::kAward);
    }
};

TEST_F(SevenCards, TheChosenCardHoldsTheShuffledAward) {
    // Queued before the login, because the login itself asks for the cards.
    server.answerNext(qk::CAnsSevenDaysGetInfo{.m_beginTime = 20240501,
                                               .m_endTime = 20241107,
                                               .m_CardInfo = {{.m_Award = award::silver(9999)},
                                                              {.m_Award = award::silver(25'000)},
                                                              {.m_Award = award::health(1)},
                                                              {.m_Award = award::gold(5)}}});
    server.answerNext(qk::CAnsSevenDaysTurnCard{.m_Awards = {award::silver(25'000)}});
    server.answerNext(qk::CAnsSevenDaysGetAward{.m_Awards = {award::silver(25'000)}, .m_Pos = 4});
    enterGame();
    openActivity("Lucky Card");
    EXPECT_EQ(text(PWN_SEVEN_DAY, tags::sevenday::kPeriod), "2024.05.01 - 2024.11.07");
    shuffle();
    touchCard(4);
    EXPECT_EQ(server.last<qk::CReqSevenDaysGetAward>().m_Pos, 4);
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    // The drawn award changes places with the one that lay at the touched position: 25000 silver
    // was second and the gold fourth, so they swap and the other two stay. Health has no text of
    // its own, and 25000 is shortened to 2w, in units of ten thousand, while 9999 is written out.
    EXPECT_THAT(faces(), testing::ElementsAre("Silver Coins*9999", "Gold Ingots*5", "", "Silver Coins*2w"));
    EXPECT_TRUE(isVisible(PWN_SEVEN_DAY, tags::sevenday::kMarker, inside(tags::sevenday::kCard4)));
    // Together with the check above, this shows that no other card is marked.
    EXPECT_EQ(count(PWN_SEVEN_DAY, tags::sevenday::kMarker), 1u);
}

TEST_F(SevenCards, ACardAnsweredLateIsTurnedAndLeavesTheBadge) {
    enterGame();
    openActivity("Lucky Card");
    shuffle();
    // Set after the shuffle, just before the touch, so that the delay of 12 seconds falls on the
    // award request.
    server.delayNext(qk::kMsgSevenDaysGetAward, 12'000);
    touchCard(3);
    EXPECT_TRUE(isOpen(PWN_LOADING)) << "the player sees that he waits";
    waitFor(PWN_COMBAT_WIN, 30s);
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    // The long wait must not make the client send its request a second time.
    EXPECT_EQ(server.count(qk::kMsgSevenDaysGetAward), 1);
    EXPECT_EQ(faces().size(), 7u);
    EXPECT_EQ(badgeOf("Lucky Card"), "");
}

TEST_F(SevenCards, TheCardsAskForWhatTheLoginLost) {
    // The login's request goes unanswered, so the queued answer is left for the request made on
    // opening the cards.
    server.ignoreNext(qk::kMsgSevenDaysGetInfo);
    server.answerNext(qk::CAnsSevenDaysGetInfo{
        .m_beginTime = 20240501, .m_endTime = 20241107, .m_CardInfo = {{.m_Award = award::gold(5)}}});
    enterGame();
    openActivity("Lucky Card");
    settle();
    EXPECT_EQ(text(PWN_SEVEN_DAY, tags::sevenday::kPeriod), "2024.05.01 - 2024.11.07");
}

TEST_F(SevenCards, TheCardsAreGreyedWhileTheyTakeNoTap) {
    enterGame();
    openActivity("Lucky Card");
    // Before a shuffle the cards do take taps, though a touch then brings just a tip.
    EXPECT_TRUE(isEnabled(PWN_SEVEN_DAY, tags::sevenday::kCard1 + 2));
    // Taps directly, not through shuffle(), whose wait would skip the moments checked here.
    tap(PWN_SEVEN_DAY, tags::sevenday::kShuffle);
    pass(300ms);
    EXPECT_FALSE(isEnabled(PWN_SEVEN_DAY, tags::sevenday::kCard1 + 2)) << "the cards are gathered";
    EXPECT_FALSE(isEnabled(PWN_SEVEN_DAY, tags::sevenday::kShuffle));
    // Back in their places, they hold taps back a moment longer.
    pass(2100ms);
    // This is 2400 ms after the tap: the button is free again while the cards are not.
    EXPECT_FALSE(isEnabled(PWN_SEVEN_DAY, tags::sevenday::kCard1 + 2));
    EXPECT_TRUE(isEnabled(PWN_SEVEN_DAY, tags::sevenday::kShuffle)) << "a shuffle may start again";
    picture(PWN_SEVEN_DAY, "resting");
    pass(700ms);
    EXPECT_TRUE(isEnabled(PWN_SEVEN_DAY, tags::sevenday::kCard1 + 2));
    touchCard(3);
    EXPECT_EQ(server.count(qk::kMsgSevenDaysGetAward), 1);
}

TEST_F(SevenCards, OneCardADayIsTurnedEvenAfterARefusal) {
    enterGame();
    openActivity("Lucky Card");
    EXPECT_EQ(faces().size(), 7u);
    touchCard(1);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "Shuffle the cards first"));
    // The tip has to be gone, or the later check for the refusal's tip could be met by this one.
    waitClosed(PWN_MSG_TIP);

    shuffle();
    // A second shuffle plays the animation again but must not ask the server for the turn again,
    // hence the count of 1 below.
    tap(PWN_SEVEN_DAY, tags::sevenday::kShuffle);
    pass(700ms);
    picture(PWN_SEVEN_DAY, "shuffle");
    pass(2s);
    EXPECT_EQ(server.count(qk::kMsgSevenDaysTurnCard), 1);

    server.refuseNext(qk::kMsgSevenDaysGetAward, sandbox::kBagFull);
    touchCard(2);
    EXPECT_TRUE(isOpen(PWN_MSG_TIP));
    waitClosed(PWN_MSG_TIP);
    // A refused card stays face down and uses up nothing, so another card may be tried.
    EXPECT_THAT(faces(), testing::IsEmpty());

    server.delayNext(qk::kMsgSevenDaysGetAward, 2000);
    touchCard(7);
    EXPECT_FALSE(tryTap(PWN_SEVEN_DAY, tags::sevenday::kCard1 + 2))
        << "the busy overlay takes the second card";
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    // One request was refused and one answered; the touch on the third card sent none.
    EXPECT_EQ(server.count(qk::kMsgSevenDaysGetAward), 2);
    EXPECT_EQ(faces().size(), 7u);
    EXPECT_EQ(badgeOf("Lucky Card"), "");
    picture(PWN_SEVEN_DAY, "turned");
    touchCard(1);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "Come back tomorrow"));
}

struct Archery : ActivityJourney {
    void enterRange() {
        openActivity("Archery");
        tap(PWN_SHOOT_ACTIVE, tags::shootactive::kEnter);
    }
    // The tags of neighbouring targets lie ten apart: target 12 is kTarget1 + 110.
    void touchTarget(int number) { tap(PWN_SHOOT_MAIN, tags::shootmain::kTarget1 + 10 * (number - 1)); }
    // Waits for the tip to close as well, so that the next shot's wait cannot match the old text.
    void awaitPrize() {
        waitForText(PWN_MSG_TIP, "You receive");
        waitClosed(PWN_MSG_TIP);
    }
    // Uses up the three shots the badge shows at first and leaves targets 1, 4 and 12 hit, which
    // later steps rely on.
    void useFreeShots() {
        for (const int number : {1, 4, 12}) {
            touchTarget(number);
            awaitPrize();
        }
    }
    // Counts requests, so a refused shot is included.
    int shots() const { return server.count(qk::kMsgShoot); }
};

TEST_F(Archery, FreeShotsThenPaidOnes) {
    enterGame();
    openActivity("Archery");
    EXPECT_TRUE(shows(PWN_SHOOT_ACTIVE, "2024.05.12 - 2024.05.18"));
    EXPECT_TRUE(shows(PWN_SHOOT_ACTIVE, "Swift Heron"));
    EXPECT_EQ(badgeOf("Archery"), "3");
    enterRange();
    tap(PWN_SHOOT_MAIN, tags::shootmain::kPrizes);
    EXPECT_TRUE(shows(PWN_SHOOT_AWARD_EXPLAIN, "once a day"));
    tap(PWN_SHOOT_AWARD_EXPLAIN, tags::shootawardexplain::kConfirm);

    useFreeShots();
    // The request counts targets from 0, so target 12 is sent as 11.
    EXPECT_EQ(server.last<qk::CReqShoot>().m_Index, 11);
    EXPECT_EQ(badgeOf("Archery"), "");
    EXPECT_TRUE(shows(PWN_SHOOT_MAIN, "Next shot: 10 gold"));
    touchTarget(4);
    EXPECT_TRUE(shows(PWN_SHOOT_MAIN, "Once is enough!"));
    picture(PWN_SHOOT_MAIN, "hit");

    server.answerNext(qk::CAnsShoot{.m_Awards = {award::gold(50)}, .m_AwardType = 1});
    touchTarget(6);
    // Still the three free shots: the touch on the hit target 4 asked nothing, and target 6 waits
    // for the player's consent.
    EXPECT_EQ(shots(), 3);
    // The tick against asking again is set when the box opens, so confirming here lets the shot at
    // target 7 go without a box.
    tap(PWN_MSG_BOX, tags::msgbox::kNoPromptOk);
    waitForText(PWN_SHOOT_MAIN, "Halt!");
    pass(500ms);
    picture(PWN_SHOOT_MAIN, "banner");
    waitForText(PWN_MSG_TIP, "You receive 50 Gold.");
    waitClosed(PWN_MSG_TIP);

    server.answerNext(qk::CAnsShoot{.m_Awards = {award::silver(44'000)}});
    touchTarget(7);
    pass(1200ms);
    picture(PWN_SHOOT_MAIN, "jackpot");
    waitForText(PWN_MSG_TIP, "You receive 44000 Silver.");
}

TEST_F(Archery, AShotAnsweredLateGivesItsPrizeAndCountsDown) {
    enterGame();
    openActivity("Archery");
    EXPECT_EQ(badgeOf("Archery"), "3");
    enterRange();
    server.delayNext(qk::kMsgShoot, 12'000);
    touchTarget(1);
    pass(1s);  // the arrow flies first
    EXPECT_EQ(shots(), 1);
    EXPECT_TRUE(isOpen(PWN_LOADING)) << "the player sees that he waits";
    waitForText(PWN_MSG_TIP, "You receive", 30s);
    waitClosed(PWN_MSG_TIP);
    EXPECT_EQ(shots(), 1);
    EXPECT_EQ(badgeOf("Archery"), "2");
}

TEST_F(Archery, ARefusedPaidShotIsNotRepeatedByTheNextEntry) {
    enterGame();
    enterRange();
    tap(PWN_SHOOT_MAIN, tags::shootmain::kPrizes);
    tap(PWN_SHOOT_AWARD_EXPLAIN, tags::shootawardexplain::kConfirm);
    useFreeShots();
    // Queued after the free shots, so that the refusal meets the paid one.
    server.refuseNext(qk::kMsgShoot, sandbox::kNoTriesLeft);
    touchTarget(6);
    tap(PWN_MSG_BOX, tags::msgbox::kNoPromptCheck);  // Unticks "Do not ask again".
    tap(PWN_MSG_BOX, tags::msgbox::kNoPromptOk);
    waitFor(PWN_MSG_TIP);
    EXPECT_FALSE(isVisible(PWN_SHOOT_MAIN, tags::shootmain::kMarker6)) << "the refused shot hit nothing";
    waitClosed(PWN_MSG_TIP);
    touchTarget(7);
    EXPECT_FALSE(isOpen(PWN_MSG_BOX)) << "the shot counts as under way for five seconds";

    leaveAndUnload();
    // Proves that the window really was unloaded, so the steps below run on newly built ones.
    EXPECT_FALSE(windows().getWindow(PWN_SHOOT_AWARD_EXPLAIN)->isInited());
    enterRange();
    // Lets the five seconds of the refused shot run out, and gives a wrongly repeated shot time to
    // show up in the count.
    pass(5s);
    // Three free shots and the refused one.
    EXPECT_EQ(shots(), 4);
    tap(PWN_SHOOT_MAIN, tags::shootmain::kPrizes);
    tap(PWN_SHOOT_AWARD_EXPLAIN, tags::shootawardexplain::kConfirm);
    EXPECT_FALSE(isOpen(PWN_SHOOT_AWARD_EXPLAIN));
    EXPECT_EQ(text(PWN_SHOOT_MAIN, tags::shootmain::kName6), "Gate Guard");
    // The hit on target 4 outlives the unloading of the windows.
    EXPECT_TRUE(isVisible(PWN_SHOOT_MAIN, tags::shootmain::kMarker4));
    touchTarget(7);
    // The tick was removed before the refused shot, so the next paid one asks again.
    EXPECT_TRUE(isOpen(PWN_MSG_BOX));
}

TEST_F(Archery, TheFirstAnswerFixesTheTargets) {
    skipGallery();
    enterGame();
    server.answerNext(qk::CAnsShootGetLastWinner{});
    // No card has the number 998: its target keeps its blank face.
    server.answerNext(qk::CAnsShootGetInfo{.m_Npcs = {9, 0, 998}});
    openActivity("Archery");
    EXPECT_FALSE(isVisible(PWN_SHOOT_ACTIVE, tags::shootactive::kLastWinner));
    enterRange();
    // Entering again asks anew, and the answer names other targets.
    server.answerNext(qk::CAnsShootGetInfo{.m_Npcs = {1, 2, 3, 4}, .m_hasShootNpcIndex = {2, 3, 200}});
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHome);
    enterRange();
    pass(10s);
    EXPECT_EQ(server.count(qk::kMsgShootGetInfo), 2);
    // The first answer's 9 still stands here, not the 1 of the second.
    EXPECT_EQ(text(PWN_SHOOT_MAIN, tags::shootmain::kName1), "Scholar Pei");
    EXPECT_EQ(text(PWN_SHOOT_MAIN, tags::shootmain::kName3), "");
    EXPECT_TRUE(isVisible(PWN_SHOOT_MAIN, tags::shootmain::kMarker3));
    // Hits are counted from 0 and are taken from the second answer: 2 marks target 3. Index 3
    // would mark target 4, but the first answer named three targets, and 200 lies beyond them all,
    // so neither leaves a mark.
    EXPECT_FALSE(isVisible(PWN_SHOOT_MAIN, tags::shootmain::kMarker4));
    touchTarget(1);
    EXPECT_TRUE(shows(PWN_SHOOT_MAIN, "Your quiver is empty"));
}

}  // namespace
