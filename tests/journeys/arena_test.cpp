// The arena, and the activity that awards its ranks.

#include "netpackets/messages/arena.h"

#include "gamemain/logic/arena/arena_logic.h"
#include "gamemain/windows/arena/arena_window.h"
#include "netpackets/messages/activity_bar.h"
#include "netpackets/messages/login.h"
#include "sandbox/server/combat.h"
#include "tags/account.h"
#include "tags/arena.h"
#include "tags/bag.h"
#include "tags/combat.h"
#include "tags/shop.h"
#include "tests/support/activity_journey.h"
#include "tests/support/grid_cells.h"

using testing::ElementsAre;
namespace award = sandbox::award;

namespace {

namespace page = tags::arena;
namespace top = tags::arenatoplist;
namespace table = tags::arenarankaward;
namespace event = tags::athleticssort;

// Steps shared by the arena tests. Taps and texts go through the windows, while the server object
// scripts answers and counts requests, so a test can check both what the player sees and what was
// sent.
struct Arena : Journey {
    void enterArena() {
        enterGame();
        tap(PWN_HOME_PAGE, tags::homepage::kArena);
    }
    // The server's player has to be a veteran before the login, because the login already asks for
    // the rank. The tests below rely on this player's rank 9 today and 11 yesterday.
    void enterAsVeteran() {
        server.makeVeteran();
        enterArena();
    }
    // Fixes the result of a fight, so it is called before the tap that starts one.
    void forceOutcome(bool won) { server.feature<sandbox::Combats>().forceOutcome(won); }
    // Checks the wording, often a price, before agreeing to it. A mismatch is recorded without
    // stopping the test, and OK is tapped all the same.
    void confirm(std::string_view question) {
        EXPECT_TRUE(shows(PWN_MSG_BOX, question));
        tapText(PWN_MSG_BOX, "OK");
    }
    // Waits until the tip has gone, so that a following check cannot be met by the old tip. The
    // words are added to the failure because its line lies in this helper and would not tell which
    // tip was expected.
    void expectTip(std::string_view words) {
        EXPECT_TRUE(shows(PWN_MSG_TIP, words)) << words;
        waitClosed(PWN_MSG_TIP);
    }
};

TEST_F(Arena, ThePageAsksForTheStandingThatTheLoginLost) {
    server.makeVeteran();
    // The login's request uses up this one ignored answer. The 9 can therefore reach the page only
    // through a further request made after it.
    server.ignoreNext(qk::kMsgGetUserRank);
    enterArena();
    settle();
    EXPECT_EQ(text(PWN_ARENA, page::kRank), "9");
}

TEST_F(Arena, AWinTakesTheRankAndItsRestCanBeBoughtOff) {
    enterAsVeteran();
    EXPECT_EQ(text(PWN_ARENA, page::kRank), "9");
    EXPECT_EQ(text(PWN_ARENA, page::kYesterday), "11");
    EXPECT_THAT(texts(PWN_ARENA, page::kRowRank),
                ElementsAre("No. 3", "No. 4", "No. 5", "No. 6", "No. 7", "No. 8"));
    EXPECT_FALSE(isVisible(PWN_ARENA, page::kCooldownPanel));
    // The held list runs opposite to the rows: its last entry is No. 3, which is shown first. The
    // uid is kept now because the list changes after the win.
    const uint64_t third = arena().mChallPlayers.back().uid;

    forceOutcome(true);
    tap(PWN_ARENA, page::kChallenge, inRowOf("No. 3"));
    // One tap leads to one request for the comparison and to an attack on the uid of the tapped
    // row, not on a neighbour in the reversed list.
    EXPECT_EQ(server.count(qk::kMsgGetCompareList), 1U);
    EXPECT_EQ(server.last<qk::CReqArenaAttack>().m_Uid, third);
    skipFight();
    tap(PWN_COMBAT_WIN_EX, tags::combatwinex::kNext);
    // The second window does not follow in every case, so it is closed only if it is there.
    if (isOpen(PWN_COMBAT_WIN)) tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    // The winner takes the loser's place outright: from 9 to 3, not one step up to 8.
    EXPECT_EQ(text(PWN_ARENA, page::kRank), "3");
    EXPECT_EQ(text(PWN_ARENA, page::kChallenges), "4");
    picture(PWN_ARENA, "resting");

    // During the rest this button does nothing at all, neither box nor tip, whereas buying and
    // challenging below each answer with a tip.
    tap(PWN_ARENA, page::kSkip);
    EXPECT_FALSE(isOpen(PWN_MSG_BOX) || isOpen(PWN_MSG_TIP));
    tap(PWN_ARENA, page::kBuy);
    expectTip("still resting");
    // At rank 3 the rows have moved up too, so No. 1 can now be tapped.
    tap(PWN_ARENA, page::kChallenge, inRowOf("No. 1"));
    expectTip("still resting");

    // The rest is longer than eight minutes, so the button that ends it is still there to tap. The
    // gold is read just before, so that the difference is this payment alone.
    fastForward(8min);
    const int gold = hero().getGold();
    tap(PWN_ARENA, page::kClear);
    confirm("for 4 gold");
    expectTip("You paid 4 gold");
    EXPECT_EQ(hero().getGold(), gold - 4);
    EXPECT_FALSE(isVisible(PWN_ARENA, page::kCooldownPanel));
}

TEST_F(Arena, ChallengesAreBoughtUntilTheServerSaysNoMore) {
    // Queued before the login so that the first request for the list gets it: no challenges left
    // and a short rest. The nick is a format specifier, which must appear as typed and not be
    // filled in.
    server.answerNext(
        qk::CAnsGetChallengeList{.m_LastTimes = 0,
                                 .m_LastCDTime = 2,
                                 .m_List = {{.m_Rank = 5, .m_Uid = 7, .m_Nick = "%s", .m_Level = 3}}});
    enterAsVeteran();
    // A challenge during the rest would be refused for the rest, and the tip about missing
    // challenges would not be reached.
    waitUntil("the rest is over", [this] { return !isVisible(PWN_ARENA, page::kCooldownPanel); });
    tap(PWN_ARENA, page::kChallenge, inRowOf("%s"));
    expectTip("No challenges are left");

    // The first purchase shows 6 although the scripted list said 0. The number comes from the
    // server, which keeps its own count; adding one on the client would give 1.
    for (const char* left : {"6", "7", "8"}) {
        tap(PWN_ARENA, page::kBuy);
        confirm("for 10 gold");
        expectTip("one more challenge");
        EXPECT_EQ(text(PWN_ARENA, page::kChallenges), left);
    }
    // After three purchases the fourth is refused by a tip straight after the tap, with no
    // question about a price.
    tap(PWN_ARENA, page::kBuy);
    expectTip("again today");
}

// A fight, a purchase of a challenge and the rank award, each answered long after the tap on a live link.
TEST_F(Arena, WhatIsAnsweredLateIsShownAsTheServerDidIt) {
    enterAsVeteran();
    const uint64_t third = arena().mChallPlayers.back().uid;
    forceOutcome(true);
    // The answer comes after 12 seconds, so the waits below allow 30. The delay holds for the next
    // such request only, which is why each part of this test sets its own.
    server.delayNext(qk::CReqArenaAttack::kId, 12'000);
    tap(PWN_ARENA, page::kChallenge, inRowOf("No. 3"));
    EXPECT_TRUE(isOpen(PWN_LOADING)) << "the player sees that he waits";
    waitFor(PWN_COMBAT, 30s);
    skipFight();
    tap(PWN_COMBAT_WIN_EX, tags::combatwinex::kNext);
    if (isOpen(PWN_COMBAT_WIN)) tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    EXPECT_EQ(server.last<qk::CReqArenaAttack>().m_Uid, third);
    // Waiting 12 seconds must not send the attack again, since a second one could cost another
    // challenge.
    EXPECT_EQ(server.count(qk::CReqArenaAttack::kId), 1);
    EXPECT_EQ(text(PWN_ARENA, page::kRank), "3");
    EXPECT_EQ(text(PWN_ARENA, page::kChallenges), "4");

    // Read from the server, which does the paying. Only a rise is checked here; the exact sum is
    // checked in the test of the rank award.
    const int silver = server.player().silver;
    server.delayNext(qk::CReqGetArenaAward::kId, 12'000);
    tap(PWN_ARENA, page::kGetAward);
    waitFor(PWN_COMBAT_WIN, 30s);
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    EXPECT_GT(server.player().silver, silver);
    waitUntil(
        "the award leaves the offer", [&] { return !isVisible(PWN_ARENA, page::kGetAward); }, 10s);

    // Buying is refused while the fight's rest lasts, so it has to run out first.
    waitUntil(
        "the rest is over", [this] { return !isVisible(PWN_ARENA, page::kCooldownPanel); }, 15min);
    const int gold = hero().getGold();
    server.delayNext(qk::CReqBuyChallenge::kId, 12'000);
    tap(PWN_ARENA, page::kBuy);
    confirm("for 10 gold");
    EXPECT_TRUE(isOpen(PWN_LOADING));
    // The tip is awaited by its text because it comes only with the late answer. After it the
    // count goes from 4 to 5, and the 10 gold are taken once.
    waitForText(PWN_MSG_TIP, "one more challenge", 30s);
    EXPECT_EQ(text(PWN_ARENA, page::kChallenges), "5");
    EXPECT_EQ(hero().getGold(), gold - 10);
    EXPECT_EQ(server.count(qk::CReqBuyChallenge::kId), 1);
}

TEST_F(Arena, ANewcomerHadNoRankYesterday) {
    // The lowest level is enough to hold a rank today, but yesterday's is missing and must be
    // shown in words instead of a number.
    server.player().level = GameLogic_Arena::kFirstLevel;
    enterArena();
    EXPECT_NE(text(PWN_ARENA, page::kRank), "0");
    EXPECT_EQ(text(PWN_ARENA, page::kYesterday), "Not ranked");
}

TEST_F(Arena, AsksAgainOnlyForWhatIsMissingOrStale) {
    // Leaves the arena, lets the time pass and returns. The result is the total of list requests
    // since the start, not those of this visit.
    const auto listsAfterReturning = [this](Duration away) {
        tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHome);
        fastForward(away);
        tap(PWN_HOME_PAGE, tags::homepage::kArena);
        return server.count(qk::kMsgGetChallengeList);
    };
    server.answerNext(qk::CAnsGetChallengeList{});
    enterAsVeteran();
    EXPECT_EQ(server.count(qk::kMsgGetChallengeList), 1U) << "an empty list starts no loop";
    // Worked through: entering asks once. After 3 seconds the list is asked for again because it
    // came back empty. 170 seconds later the second list is still fresh enough, but 11 more make
    // 181 and it is stale, which gives the third request.
    EXPECT_EQ(listsAfterReturning(3s), 2U);
    EXPECT_EQ(listsAfterReturning(170s), 2U);
    EXPECT_EQ(listsAfterReturning(11s), 3U);
    // The award table did arrive, so none of the returns asks for it again.
    EXPECT_EQ(server.count(qk::kMsgGetAwardInfo), 1U);
}

TEST_F(Arena, SkippingRanksTakesATokenFromTheShop) {
    server.player().level = 10;
    // The player has gold but no token, so that the refused skip leads to the shop and the
    // purchase can be paid.
    server.player().gold = 500;
    enterArena();
    tap(PWN_ARENA, page::kSkip);
    confirm("1 Duel Token");
    // Agreeing without a token ends in this tip and then in the offer to buy one. No skip is
    // counted for it, as the single one at the end shows.
    expectTip("too few Duel Tokens");
    tap(PWN_SHOP_BUY_TIP, tags::shopbuytip::kBuy);
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);

    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHeroes);
    tapText(PWN_INV_CARD, "Items");
    // The second way to skip is to use the token from the bag, which asks the same question and
    // ends on the arena page.
    tap(PWN_INV_ITEM, support::cellTag(PWN_INV_ITEM, "Duel Token"));
    tap(PWN_ITEM_DETAIL, tags::itemdetail::kUse);
    confirm("1 Duel Token");
    EXPECT_EQ(hero().countInvItem(item::kArenaSkipRank), 0);
    EXPECT_EQ(texts(PWN_ARENA, page::kRowRank).front(), "No. 25");
    EXPECT_EQ(arena().mSkipRankTimes, 1);
}

TEST_F(Arena, RevengeIsOnThePlayerOfTheReportThatTheBoxWasOpenedFor) {
    enterAsVeteran();
    // A copy, because the held reports are replaced further down while the test still needs the
    // old uids.
    const std::vector<ArenaRecord> reports = arena().mWarRecords;
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_TRUE(reports[0].isWin && !reports[0].isAttacker);
    EXPECT_FALSE(reports[1].isWin);

    // Two reports allow the indexes 0 and 1. The one past the end and the negative one must be
    // turned away before any box opens.
    for (const int index : {2, -1}) {
        GWArena_EventListener().btnRevengeCallback(index);
        EXPECT_FALSE(isOpen(PWN_MSG_BOX)) << index;
    }
    forceOutcome(true);
    GWArena_EventListener().btnRevengeCallback(1);
    // The reports are listed anew, in another order, before OK.
    qk::CAnsGetWarReport relisted;
    // The new list puts the player of the old report 0 at index 1, the index the box was opened
    // with. A box that kept the index instead of the player would now take revenge on the wrong
    // one.
    relisted.m_WarReport.resize(2);
    relisted.m_WarReport[0].m_Report.m_Uid = reports[0].uid;
    relisted.m_WarReport[0].m_Nick = "Newcomer";
    relisted.m_WarReport[1].m_Report.m_Uid = reports[0].uid + 1;
    relisted.m_WarReport[1].m_Nick = "Nobody";
    server.answerNext(relisted);
    arena().sendCombatRecordListReq();
    settle();
    // Makes sure that the new order has arrived before OK; otherwise the check of the uid below
    // would prove nothing.
    EXPECT_EQ(arena().mWarRecords[1].uid, reports[0].uid);
    confirm("revenge for 5 gold");
    EXPECT_EQ(server.count(qk::kMsgRevenge), 1U);
    EXPECT_EQ(server.last<qk::CReqRevenge>().m_Uid, reports[1].uid);
    EXPECT_TRUE(isOpen(PWN_COMBAT));
    // The win moves the veteran from 9 to 8, and the revenge itself becomes the newest report, at
    // the front.
    EXPECT_EQ(arena().mRank, 8);
    EXPECT_TRUE(arena().mWarRecords[0].isAttacker && arena().mWarRecords[0].isWin);
}

TEST_F(Arena, TheTopListHasTwentyPlacesHoweverManyAreHeld) {
    enterAsVeteran();
    tap(PWN_ARENA, page::kTopList);
    EXPECT_EQ(text(PWN_ARENA_TOP_LIST, top::kRank, inRowOf("Old Master")), "No. 9");
    tap(PWN_ARENA_TOP_LIST, top::kClose);

    // A trend above zero marks the row as rising, one below zero as falling. Only two players are
    // sent, yet the striped places stay 10 and 10.
    server.answerNext(
        qk::CAnsGetRankList{.m_RankList = {{.m_Uid = 5, .m_Rank = 1, .m_Nick = "Up", .m_Trend = 3},
                                           {.m_Uid = 6, .m_Rank = 2, .m_Nick = "Down", .m_Trend = -1}}});
    tap(PWN_ARENA, page::kTopList);
    EXPECT_THAT(texts(PWN_ARENA_TOP_LIST, top::kName), ElementsAre("Up", "Down"));
    EXPECT_TRUE(isVisible(PWN_ARENA_TOP_LIST, top::kRising, inRowOf("Up")));
    EXPECT_TRUE(isVisible(PWN_ARENA_TOP_LIST, top::kFalling, inRowOf("Down")));
    EXPECT_EQ(count(PWN_ARENA_TOP_LIST, top::kOdd), 10U);
    EXPECT_EQ(count(PWN_ARENA_TOP_LIST, top::kEven), 10U);
}

TEST_F(Arena, TheRankAwardIsClaimedAndThenCountedDown) {
    enterAsVeteran();
    EXPECT_EQ(text(PWN_ARENA, page::kAwardMoney), "25000");
    EXPECT_EQ(text(PWN_ARENA, page::kAwardName), "Great Pill");
    tap(PWN_ARENA, page::kAwardTable);
    // Rank 9 lies in the range 4 to 10, so this row has to name the same pill as the page does.
    EXPECT_TRUE(shows(PWN_ARENA_RANK_AWARD, "Great Pill*5", inRowOf("No. 4 to 10")));
    tap(PWN_ARENA_RANK_AWARD, table::kOk);

    const int silver = server.player().silver;
    tap(PWN_ARENA, page::kGetAward);
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    EXPECT_EQ(server.player().silver, silver + 25000);
    // The next award is a day away: the countdown starts at 24 hours and shows this text after
    // about five seconds.
    waitForText(PWN_ARENA, "23:59:55");
    EXPECT_FALSE(isVisible(PWN_ARENA, page::kGetAward));
}

TEST_F(Arena, TheAwardTableIsSortedAndShowsThreeKnownAwardsOfARange) {
    const qk::CAward token = award::goods(item::kArenaSkipRank, 5);
    // Sent out of order: 501, 2, 10, 1. Rank 1 has four awards and shows the first three, without
    // the experience. Health is not shown, so 501 keeps only its token and the range 10 to 20,
    // left with nothing, gets no row, just like the empty range 2 to 9.
    server.answerNext(qk::CAnsGetAwardInfo{
        .m_RankAwards = {{.m_RankBegin = 501, .m_RankEnd = 501, .m_Awards = {award::health(5), token}},
                         {.m_RankBegin = 2, .m_RankEnd = 9},
                         {.m_RankBegin = 10, .m_RankEnd = 20, .m_Awards = {award::health(5)}},
                         {.m_RankBegin = 1,
                          .m_RankEnd = 1,
                          .m_Awards = {award::silver(7), award::gold(8), token, award::experience(9)}}}});
    enterAsVeteran();
    tap(PWN_ARENA, page::kAwardTable);
    EXPECT_THAT(texts(PWN_ARENA_RANK_AWARD, inside(table::kList)),
                ElementsAre("No. 1", "7*Silver Coins", "8*Gold Ingots", "Duel Token*5", "No. 501 and below",
                            "Duel Token*5"));
    EXPECT_EQ(count(PWN_ARENA_RANK_AWARD, table::kRow), 2U) << "no empty panel for ranks 2 to 9";
}

TEST_F(Arena, ASlowServerIsAskedOnceAndItsAnswersBringNoArenaBack) {
    // Slower than the arena's two seconds between tries, with no challengers to show.
    for (int i = 0; i < 10; ++i) {
        server.answerNext(qk::CAnsGetChallengeList{});
        server.delayNext(qk::kMsgGetUserRank, 3000);
        server.delayNext(qk::kMsgGetWarReport, 3000);
    }
    enterAsVeteran();
    // Long enough for many tries at two seconds each. Ten scripted rounds are queued so that a
    // repeated request would also meet an empty list and slow answers, and would show in the
    // counts.
    fastForward(20s);
    EXPECT_EQ(server.count(qk::kMsgGetChallengeList), 1U);
    EXPECT_EQ(server.count(qk::kMsgGetWarReport), 1U);

    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHome);
    tap(PWN_HOME_PAGE, tags::homepage::kArena);
    EXPECT_EQ(server.count(qk::kMsgGetWarReport), 2U) << "the list is still empty";
    // The arena is left before the reports, delayed by three seconds, arrive. The five seconds
    // that follow let them come in while the home page is open.
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHome);
    fastForward(5s);
    EXPECT_FALSE(isOpen(PWN_ARENA)) << "the late answers showed the arena again";
    EXPECT_TRUE(isOpen(PWN_HOME_PAGE));
}

TEST_F(Arena, AReconnectMakesTheArenaAskAgain) {
    enterAsVeteran();
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHome);
    // The fight's answer is lost with the link: the server has moved the rank meanwhile.
    server.dropLink();
    waitForText(PWN_MSG_BOX, "Reconnect");
    tapText(PWN_MSG_BOX, "Reconnect");
    waitClosed(PWN_PLEASE_WAIT);
    // Counted after the reconnect, so that requests made by the new login are not taken for the
    // arena's. The list was fetched moments ago and would still be fresh, so the extra request
    // comes from the lost link.
    const int lists = server.count(qk::kMsgGetChallengeList);
    const int ranks = server.count(qk::kMsgGetUserRank);
    tap(PWN_HOME_PAGE, tags::homepage::kArena);
    EXPECT_EQ(server.count(qk::kMsgGetChallengeList), lists + 1);
    EXPECT_GT(server.count(qk::kMsgGetUserRank), ranks);
}

TEST_F(Arena, ASkipHoldsItsTokensUntilItsAnswer) {
    server.player().level = 10;
    // Two tokens, so that a second skip could be paid for: the second tap must fail because of the
    // loading window and not for want of a token.
    server.player().gain(award::goods(item::kArenaSkipRank, 2));
    enterArena();
    // The arena's own first list must be in before the delay is set, or the delay would fall on
    // that request instead of the skip.
    settle();
    server.delayNext(qk::kMsgGetChallengeList, 2000);
    tap(PWN_ARENA, page::kSkip);
    confirm("1 Duel Token");
    EXPECT_TRUE(isOpen(PWN_LOADING)) << "the tokens are held until the answer";
    EXPECT_FALSE(tryTap(PWN_ARENA, page::kSkip));
    waitClosed(PWN_LOADING);
    // A skip goes out as a list request with this field set to 1, not as a message of its own.
    EXPECT_EQ(server.last<qk::CReqGetChallengeList>().m_Cross, 1);
    EXPECT_EQ(arena().mSkipRankTimes, 1);
}

TEST_F(Arena, ASkipConfirmedWhileTheListIsLateWaitsInSightAndGoesOut) {
    server.player().level = 10;
    server.player().gain(award::goods(item::kArenaSkipRank, 2));
    enterGame();
    // Here the delay is meant for the arena's first list, so the skip is confirmed while that
    // request is still unanswered.
    server.delayNext(qk::kMsgGetChallengeList, 12'000);
    tap(PWN_HOME_PAGE, tags::homepage::kArena);
    tap(PWN_ARENA, page::kSkip);
    confirm("1 Duel Token");
    EXPECT_TRUE(isOpen(PWN_LOADING)) << "the skip waits for the list, and the player sees it";
    waitClosed(PWN_LOADING, 30s);
    settle();
    // The plain list came first and the skip second. Neither was sent twice, and the waiting skip
    // was not lost.
    EXPECT_EQ(server.count(qk::kMsgGetChallengeList), 2);
    EXPECT_EQ(server.last<qk::CReqGetChallengeList>().m_Cross, 1);
    EXPECT_EQ(arena().mSkipRankTimes, 1);

    // From the bag, which opens the arena and so asks for its list.
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHeroes);
    tapText(PWN_INV_CARD, "Items");
    // This delay falls on the list that the arena asks for when the bag opens it; the skip again
    // has to wait behind it.
    server.delayNext(qk::kMsgGetChallengeList, 12'000);
    tap(PWN_INV_ITEM, support::cellTag(PWN_INV_ITEM, "Duel Token"));
    tap(PWN_ITEM_DETAIL, tags::itemdetail::kUse);
    confirm("1 Duel Token");
    EXPECT_TRUE(isOpen(PWN_LOADING));
    waitClosed(PWN_LOADING, 30s);
    settle();
    EXPECT_EQ(server.last<qk::CReqGetChallengeList>().m_Cross, 1);
    // Both tokens are gone, one for each skip, so neither skip was dropped or charged twice.
    EXPECT_EQ(hero().countInvItem(item::kArenaSkipRank), 0);
}

// The same ranks seen through the activity window, which the tests open without entering the arena
// first.
struct Athletics : ActivityJourney {};

TEST_F(Athletics, YesterdaysRankEarnsAPrize) {
    server.makeVeteran();
    enterGame();
    openActivity("Champions");
    EXPECT_EQ(badgeOf("Champions"), "1");
    EXPECT_EQ(text(PWN_ATHLETICS_SORT, event::kRank), "No. 9");
    EXPECT_EQ(text(PWN_ATHLETICS_SORT, event::kLastRank), "No. 11");
    EXPECT_TRUE(shows(PWN_ATHLETICS_SORT, "80*Gold Ingots"));

    tap(PWN_ATHLETICS_SORT, event::kAwardTable);
    // The row holds further texts, so only these two are required.
    EXPECT_THAT(texts(PWN_ATHLETICS_AWARD, inRowOf("No. 3")),
                testing::IsSupersetOf({"140*Gold Ingots", "4"}));
    tap(PWN_ATHLETICS_AWARD, table::kClose);

    const int gold = hero().getGold();
    tap(PWN_ATHLETICS_SORT, event::kGetAward);
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    // Claiming pays the 80 shown above, swaps the button for the mark and clears the badge, which
    // counted the open prize.
    EXPECT_EQ(hero().getGold(), gold + 80);
    EXPECT_TRUE(isVisible(PWN_ATHLETICS_SORT, event::kTaken));
    EXPECT_FALSE(isVisible(PWN_ATHLETICS_SORT, event::kGetAward));
    EXPECT_EQ(badgeOf("Champions"), "");

    tap(PWN_ATHLETICS_SORT, event::kArena);
    EXPECT_TRUE(isOpen(PWN_ARENA) && !isOpen(PWN_ACTIVE_BAR));
}

TEST_F(Athletics, ALostStandingIsAskedForAgainAndANewLoginForgetsTheOld) {
    server.makeVeteran();
    server.ignoreNext(qk::kMsgGetArenaRankActiveInfo);
    enterGame();
    openActivity("Champions");
    // Without the standing the page cannot know of a prize and offers none. Leaving and opening it
    // again is what brings the next request.
    EXPECT_FALSE(isVisible(PWN_ATHLETICS_SORT, event::kGetAward));
    leaveAndUnload();
    openActivity("Champions");
    EXPECT_EQ(text(PWN_ATHLETICS_SORT, event::kLastRank), "No. 11");
    EXPECT_TRUE(isVisible(PWN_ATHLETICS_SORT, event::kGetAward));

    server.push(qk::CNotifyKickoff{});
    tapText(PWN_MSG_BOX, "OK");
    // Queued before the new login. Rank 30 and a prize already taken both differ from the first
    // login's 11 and open prize, so anything kept from it would show.
    server.answerNext(qk::CAnsGetArenaRankActiveInfo{.m_ToAccountTime = 65, .m_HadGet = 1, .m_LastRank = 30});
    tap(PWN_LOGIN, tags::login::kEnter);
    waitUntilInGame();
    openActivity("Champions");
    EXPECT_EQ(text(PWN_ATHLETICS_SORT, event::kLastRank), "No. 30");
    EXPECT_TRUE(isVisible(PWN_ATHLETICS_SORT, event::kTaken));
    EXPECT_FALSE(isVisible(PWN_ATHLETICS_SORT, event::kGetAward));
}

TEST_F(Athletics, ANewcomerHoldsNoRankAndIsSentToTheStory) {
    server.player().level = 9;
    enterGame();
    openActivity("Champions");
    EXPECT_EQ(text(PWN_ATHLETICS_SORT, event::kRank), "Not ranked yet");
    tap(PWN_ATHLETICS_SORT, event::kArena);
    // One level short of the arena, the button answers with a tip and the window stays open, so
    // the story button can be tapped next.
    EXPECT_TRUE(shows(PWN_MSG_TIP, "level 10"));
    tap(PWN_ATHLETICS_SORT, event::kStory);
    EXPECT_FALSE(isOpen(PWN_ATHLETICS_SORT));
    EXPECT_TRUE(isOpen(PWN_MISSION_SCENARIO_LIST));
}

TEST_F(Athletics, AnEmptyTableStartsNoLoopAndEachAnswerStartsTheCountdownAnew) {
    enterGame();
    for (const size_t visit : {1U, 2U}) {
        // 65 seconds are 00:01:05, so 00:01:03 appears about two seconds after the answer. The
        // second visit must pass the same text again, which shows that the countdown restarts from
        // its own answer.
        server.answerNext(qk::CAnsGetArenaRankActiveInfo{.m_ToAccountTime = 65});
        server.answerNext(qk::CAnsGetRankActiveAwardInfo{});
        openActivity("Champions");
        waitForText(PWN_ATHLETICS_SORT, "00:01:03", 3s);
        // More than the 65 seconds: the countdown stops at zero, and neither its end nor the empty
        // table sends another request, so the total equals the number of visits.
        fastForward(70s);
        EXPECT_EQ(text(PWN_ATHLETICS_SORT, event::kWaitingCountdown), "00:00:00");
        EXPECT_EQ(server.count(qk::kMsgGetArenaRankActiveInfo), visit);
        leaveAndUnload();
    }
}

}  // namespace
