// The guessing game and the tavern. The game leaves the tavern's screens out, so these register them.

#include "tags/lottery.h"

#include "gamemain/logic/activity/all_active_logic.h"
#include "gamemain/logic/lottery/lottery_logic.h"
#include "gamemain/windows/lottery/jiuguan.h"
#include "gamemain/windows/lottery/jiuguan_popups.h"
#include "gamemain/windows/quality/soul_type_select.h"
#include "sandbox/server/lottery.h"
#include "tags/combat.h"
#include "tags/common.h"
#include "tags/explore.h"
#include "tests/support/activity_journey.h"

namespace {

namespace game = tags::caiquanmain;
namespace table = tags::jiuguan;
namespace soul = tags::soultypeselect;
namespace box = tags::msgbox;
using sandbox::GuessingGame;
using testing::ElementsAre;

constexpr WindowId kGame = PWN_GUESS_MAIN, kTavern = PWN_JIUGUAN;

// Fetched anew at each call, so no test keeps a reference to the module from before the login.
GameLogic_Lottery& module() {
    return logic<GameLogic_Lottery>();
}

// Steers the guessing game from the server's side: rules decides each result, so the hand that is
// tapped does not matter.
struct Guessing : ActivityJourney {
    GuessingGame& rules = server.feature<GuessingGame>();

    void play() {
        openActivity("Guessing");
        tap(PWN_GUESS_START, tags::caiquanstart::kStart);
    }

    // A punch is awaited only once the roulette has settled on an opponent, and the seconds left
    // have no value until then.
    void waitForOpponent() {
        waitUntil("a punch is awaited", [] { return module().getGuessSecondsLeft().has_value(); });
    }

    void punch(GuessingGame::Result result) {
        // The result has to be forced before the tap, because the tap sends the punch that the
        // server judges.
        rules.forceResult(result);
        waitForOpponent();
        tap(kGame, game::kScissors);
    }
};

TEST_F(Guessing, TheStatusIsAskedForWhenThePageOpensNotAtEachRefreshOfTheBar) {
    enterGame();
    const int asked = server.count(qk::kMsgGetGuessStatus);
    // With the answer held back for three seconds, the refresh below happens while the status is
    // still unknown, which is when a second request would be most likely.
    server.delayNext(qk::kMsgGetGuessStatus, 3000);
    openActivity("Guessing");
    activities().sendAllActivesReq(true);  // as the bar's timed rebuild does
    // Longer than the delay, so the late answer has arrived and the start window can be open.
    pass(4s);
    EXPECT_EQ(server.count(qk::kMsgGetGuessStatus), asked + 1);
    EXPECT_TRUE(isOpen(PWN_GUESS_START));
}

TEST_F(Guessing, BeatingTheChainPaysTheTotal) {
    // A chain of two makes the second victory the last one. The total is 500 after the first and
    // 1500 after the second.
    rules.setChainLength(2);
    enterGame();
    const uint64_t silver = hero().getMoney();
    play();
    EXPECT_FALSE(isEnabled(kGame, game::kStone)) << "during the roulette";
    EXPECT_EQ(server.count(qk::kMsgGuessPunch), 0);

    punch(GuessingGame::kDrawn);
    // A draw keeps the opponent, so this is still the name of the first one.
    const std::string first = text(kGame, game::kOpponentName);
    punch(GuessingGame::kWon);
    EXPECT_EQ(server.last<qk::CReqGuessPunch>().m_PunchType, PUNCH_SCISSORS);
    EXPECT_EQ(text(kGame, game::kTotal), "500 Silver");
    // Which of the two is met first is not fixed, so the check is that exactly one of them is
    // beaten.
    EXPECT_NE(module().getGuessNpcByIdx(0)->beaten, module().getGuessNpcByIdx(1)->beaten);
    // Cards are numbered from 0, and a chain of two fills only cards 0 and 1.
    EXPECT_FALSE(isVisible(kGame, game::kCard2));

    punch(GuessingGame::kWon);
    EXPECT_NE(text(kGame, game::kOpponentName), first);
    waitForText(PWN_COMBAT_WIN, "*1500");
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    EXPECT_TRUE(isOpen(PWN_GUESS_START));
    EXPECT_EQ(hero().getMoney(), silver + 1500);
    // The draw at the start is no loss, so it must not use up a revival.
    EXPECT_EQ(server.count(qk::kMsgGuessRevive), 0);
    EXPECT_EQ(badgeOf("Guessing"), "4");
}

TEST_F(Guessing, ThreeLossesAreRevivedFreeThenForGoldThenGivenUp) {
    enterGame();
    const int gold = hero().getGold();
    play();
    // Puts 500 silver in the pot, the sum that the offers to give up speak of later.
    punch(GuessingGame::kWon);
    pass(1s);
    picture(kGame, "won");

    punch(GuessingGame::kLost);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "for free"));
    EXPECT_EQ(text(kGame, game::kRevivals), "0");

    // With the free revival gone, the second loss costs 10 gold and the third 20.
    punch(GuessingGame::kLost);
    waitForText(PWN_MSG_BOX, "Play on for 10 gold, or give up and take your 500 silver?");
    tap(PWN_MSG_BOX, box::kGuessOk);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "You paid"));
    EXPECT_EQ(hero().getGold(), gold - 10);

    pass(2s);
    punch(GuessingGame::kLost);
    waitForText(PWN_MSG_BOX, "20 gold");
    // Giving up still pays the 500 silver won at the start, and the game counts as played.
    tap(PWN_MSG_BOX, box::kGuessCancel);
    EXPECT_TRUE(shows(PWN_COMBAT_WIN, "*500"));
    EXPECT_FALSE(isOpen(kGame));
    EXPECT_EQ(module().getGuessRemainTimes(), 4);
}

TEST_F(Guessing, APaidRevivalAnsweredLateRevivesOnceAndIsNotOfferedAgain) {
    enterGame();
    const int gold = hero().getGold();
    play();
    punch(GuessingGame::kLost);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "for free"));
    punch(GuessingGame::kLost);
    waitForText(PWN_MSG_BOX, "for 10 gold");
    // The second loss has used up nothing yet; the revival is paid for only when this answer
    // comes, twelve seconds later.
    server.delayNext(qk::kMsgGuessRevive, 12'000);
    tap(PWN_MSG_BOX, box::kGuessOk);
    EXPECT_TRUE(isOpen(PWN_LOADING)) << "the gold is held until the answer";
    // The limit of 30 seconds has to be longer than the delay of twelve.
    waitForText(PWN_MSG_TIP, "You paid", 30s);
    EXPECT_EQ(hero().getGold(), gold - 10);
    EXPECT_EQ(server.count(qk::kMsgGuessRevive), 2) << "the free one and the paid one";
    pass(2s);
    EXPECT_FALSE(isOpen(PWN_MSG_BOX)) << "the revival is not offered again";
    // A victory after the revival shows that the game really goes on, and that the old loss does
    // not bring the offer back.
    punch(GuessingGame::kWon);
    pass(1s);
    EXPECT_FALSE(isOpen(PWN_MSG_BOX));
}

TEST_F(Guessing, TheDeadlineSendsOnePunchAndALostOneIsNoDeadEnd) {
    enterGame();
    play();
    waitForOpponent();
    // The countdown is hidden at first and appears only when part of the time has run out.
    EXPECT_FALSE(isVisible(kGame, game::kCountdown));
    // The player's eleven seconds are not the wall clock's.
    clock.setWallTime(clock.wallSeconds() + 120);
    // The wall clock has just jumped by two minutes. If the deadline followed it, the punch would
    // be sent within these three seconds.
    pass(3s);
    EXPECT_TRUE(isVisible(kGame, game::kCountdown));
    EXPECT_EQ(server.count(qk::kMsgGuessPunch), 0);
    picture(kGame, "countdown");

    // The deadline punches for him once, and he sees that its result is awaited; a punch that the link lost
    // has the way out of that link.
    server.ignoreNext(qk::kMsgGuessPunch);
    // Together with the three seconds before, this passes the eleven that the player has. The
    // server was told beforehand to ignore the punch, since the client sends it by itself.
    pass(12s);
    EXPECT_EQ(server.count(qk::kMsgGuessPunch), 1);
    EXPECT_TRUE(isOpen(PWN_LOADING));
    takeTheWayOut();
    play();
    // The total starts again with the first victory, so nothing of the broken game is carried
    // over.
    punch(GuessingGame::kWon);
    EXPECT_EQ(text(kGame, game::kTotal), "500 Silver");
}

TEST_F(Guessing, AfterARefusedPunchAHandAsksForTheOpponentAfresh) {
    enterGame();
    play();
    waitForOpponent();
    // The refusal ends this opponent's turn without a result, and the game must not be stuck
    // there.
    server.refuseNext(qk::kMsgGuessPunch, sandbox::kNotYet);
    tap(kGame, game::kScissors);
    waitClosed(PWN_MSG_TIP);
    const int asked = server.count(qk::kMsgGetGuessNextHero);
    server.delayNext(qk::kMsgGetGuessNextHero, 5000);
    // This hand sends no punch. It only asks for the opponent, and the choice is made again once
    // he is there.
    tap(kGame, game::kStone);
    EXPECT_TRUE(isOpen(PWN_LOADING)) << "he sees that he waits for his opponent";
    EXPECT_EQ(server.count(qk::kMsgGetGuessNextHero), asked + 1);
    punch(GuessingGame::kWon);
    EXPECT_EQ(text(kGame, game::kTotal), "500 Silver");
}

TEST_F(Guessing, AnOpponentChosenAfterThePlayerLeftPunchesNothingForHim) {
    skipGallery();
    enterGame();
    // The answer is held back for so long that the player can leave and start another game
    // meanwhile.
    server.delayNext(qk::kMsgGetGuessNextHero, 30000);
    play();
    waitUntil("the opponent is asked for", [this] { return server.count(qk::kMsgGetGuessNextHero) == 1; });
    // He sees that his opponent is awaited, and leaves by the way out.
    EXPECT_TRUE(isOpen(PWN_LOADING));
    takeTheWayOut();
    // Skips twenty of those thirty seconds before the next game begins.
    fastForward(20s);
    play();
    pass(1s);
    // An opponent meant for the game he left must not start a deadline that punches in the new
    // one.
    EXPECT_EQ(server.count(qk::kMsgGuessPunch), 0);
    waitForOpponent();
    EXPECT_EQ(server.count(qk::kMsgGetGuessNextHero), 2) << "he is given an opponent again";
    EXPECT_EQ(server.count(qk::kMsgGuessPunch), 0);
}

TEST_F(Guessing, AStatusThatCallsForAFreeRevivalGetsOneOnly) {
    enterGame();
    // Says that the player has lost and still has one free revival.
    const qk::CAnsGetGuessStatus fallen{.m_LastFreeReviveTimes = 1, .m_NeedRevive = 1};
    // The status that the guessing page asks for, and the one that the revival asks for after it.
    server.answerNext(fallen);
    server.answerNext(qk::CAnsGuessRevive{});
    server.answerNext(fallen);
    // Clears what the login sent, so that the list compared at the end begins with this status
    // request.
    server.forgetRequests();
    logic<GameLogic_Lottery>().sendGuessStatusReq();
    settle();
    // The second status says the same as the first, yet no second revival follows; otherwise the
    // two messages could go on asking for each other.
    EXPECT_THAT(server.receivedIds(),
                ElementsAre(qk::kMsgGetGuessStatus, qk::kMsgGuessRevive, qk::kMsgGetGuessStatus));
}

struct Tavern : Journey {
    // The screens are added before the login here, and the table is opened directly in its betting
    // state.
    void enterTavern(int silver) {
        addScreen<kTavern, GWindowJiuguan>();
        addScreen<PWN_JIUGUAN_NO_BET, GWindowJiuguannoBet>();
        addScreen<PWN_JIUGUAN_LOTT_SUCC, GWindowJiuguanLottSucc>();
        addScreen<PWN_JIUGUAN_LOTT_LOSE, GWindowJiuguanLottLose>();
        addScreen<PWN_JIUGUAN_RULE, GWindowJiuguanRule>();
        addScreen<PWN_SOUL_TYPE_SELECT, GWindowSoulTypeSelect>();
        server.player().silver = silver;
        enterGame();
        windows().closeAllFullScreenWindow();
        windows().openWindow(kTavern, TAVERN_BETTING);
    }

    // Plays one draw for purple souls on the bets that lie on the table. The places count from 1
    // and are forced before the draw is asked for.
    void draw(std::vector<int> places) {
        server.feature<sandbox::Tavern>().forcePlaces(std::move(places));
        tap(kTavern, table::kDraw);
        tap(PWN_SOUL_TYPE_SELECT, soul::kPurple);
        tap(PWN_SOUL_TYPE_SELECT, soul::kOk);
    }

    /// From 1.
    std::vector<int> litPlaces() {
        std::vector<int> lit;
        // Lamp tags follow each other from kLamp0, so kLamp2 is place 3. The result is in
        // ascending order, and expected lists must be too.
        for (int place = 0; place < kTavernRingPlaces; ++place)
            if (isVisible(kTavern, table::kLamp0 + place)) lit.push_back(place + 1);
        return lit;
    }
};

TEST_F(Tavern, BetsAreLimitedByTheSilverAndToNinetyNine) {
    enterTavern(10'050);
    EXPECT_EQ(server.count(qk::kMsgGetGambleConf), 1);
    EXPECT_EQ(text(kTavern, table::kFaceValue), "One bet: 100 silver");
    tap(kTavern, table::kRules);
    tap(PWN_JIUGUAN_RULE, tags::jiuguan_rule::kOk);
    // Nothing is bet yet, so the draw is turned down with a window of its own.
    tap(kTavern, table::kDraw);
    tap(PWN_JIUGUAN_NO_BET, tags::jiuguan_nobet::kOk);

    // Puts 99 bets on the first place at once instead of by 99 taps; the other places stay empty.
    windows().setWindowUserData<kTavern>(TavernBets{99});
    tap(kTavern, table::kBet0);
    EXPECT_EQ(text(kTavern, table::kBets0), "99");
    tap(kTavern, table::kBet7);
    // 100 bets of 100 silver are down: 10050 - 10000 = 50. That is less than one more bet, so the
    // next tap offers help with the money and adds nothing.
    EXPECT_EQ(text(kTavern, table::kSilver), "50");
    tap(kTavern, table::kBet7);
    EXPECT_EQ(text(kTavern, table::kBets7), "1");
    tap(PWN_MSG_BOX, box::kMoneyCancel);

    tap(kTavern, table::kReset);
    // Bets are only held back until a draw, so a reset gives the full sum back.
    EXPECT_EQ(text(kTavern, table::kSilver), "10050");
}

TEST_F(Tavern, TheTableAsksForTheBetsValueThatTheLoginLost) {
    // Set before the login, which is when the value is first asked for. The table has to notice
    // that it is missing and ask again.
    server.ignoreNext(qk::kMsgGetGambleConf);
    enterTavern(1000);
    settle();
    EXPECT_EQ(text(kTavern, table::kFaceValue), "One bet: 100 silver");
}

TEST_F(Tavern, FreeGoldComesOffASoulsPrice) {
    enterTavern(1000);
    tap(kTavern, table::kBet2);
    server.answerNext(qk::CAnsGetGambleInfo{
        .m_HoldGold = 70, .m_SoulStatus = {{.m_Num = 10, .m_Cost = 4}, {.m_Num = 10, .m_Cost = 120}}});
    tap(kTavern, table::kDraw);
    // Ten gold come off each price: orange falls from 120 to 110, and purple, at 4, stops at 0
    // instead of going below it.
    EXPECT_EQ(text(PWN_SOUL_TYPE_SELECT, soul::kPurplePrice), "0");
    EXPECT_EQ(text(PWN_SOUL_TYPE_SELECT, soul::kOrangePrice), "110");
    tap(PWN_SOUL_TYPE_SELECT, soul::kOrange);
    EXPECT_EQ(node(PWN_SOUL_TYPE_SELECT, soul::kMarker).position(),
              node(PWN_SOUL_TYPE_SELECT, soul::kOrange).position());
    picture(PWN_SOUL_TYPE_SELECT, "orange");
    tap(PWN_SOUL_TYPE_SELECT, soul::kCancel);
    // Looking at the prices and cancelling must not start a draw.
    EXPECT_EQ(server.count(qk::kMsgGamble), 0);
}

TEST_F(Tavern, ADrawIsWonOrLostOnceTheLampRests) {
    enterTavern(1000);
    tap(kTavern, table::kBet2);
    tap(kTavern, table::kBet2);
    draw({3});
    EXPECT_EQ(server.last<qk::CReqGetGambleInfo>().m_BetNum, 2);
    const auto request = server.last<qk::CReqGamble>();
    EXPECT_EQ(request.m_Type, 8);
    EXPECT_EQ(request.m_GambleItems.size(), 8);
    // The entry at index 2 belongs to place 3 and holds the place followed by its two bets.
    EXPECT_THAT(request.m_GambleItems[2], ElementsAre(3, 2));

    // While the lamp runs, a tap on a bet is ignored and the souls already won are not shown, so
    // the result is not given away early.
    tap(kTavern, table::kBet2);
    EXPECT_EQ(text(kTavern, table::kBets2), "2");
    EXPECT_EQ(text(kTavern, table::kPurpleSouls), "0");
    picture(kTavern, "running");
    waitFor(PWN_JIUGUAN_LOTT_SUCC);
    // Place 3 gives three souls for each bet, and two bets lie on it.
    EXPECT_EQ(text(PWN_JIUGUAN_LOTT_SUCC, tags::jiuguan_lottsucc::kSouls), "x6");
    EXPECT_THAT(litPlaces(), ElementsAre(3));
    // The winning lamp has an animation that must end with the window, or it would run on into the
    // next draw.
    EXPECT_EQ(node(kTavern, table::kLamp2).runningActionCount(), 1);
    tap(PWN_JIUGUAN_LOTT_SUCC, tags::jiuguan_lottsucc::kOk);
    EXPECT_EQ(node(kTavern, table::kLamp2).runningActionCount(), 0);
    EXPECT_EQ(text(kTavern, table::kPurpleSouls), "6");

    // The silver follows the bets again.
    tap(kTavern, table::kBet0);
    // The two old bets stay on the table and one is added. 1000 - 200 for the first draw + 20
    // returned - 300 for the three bets = 520.
    EXPECT_EQ(text(kTavern, table::kSilver), "520");
    draw({4});
    waitFor(PWN_JIUGUAN_LOTT_LOSE);
    // Place 4 has no bet on it. Ten silver come back for each of the three bets.
    EXPECT_EQ(text(PWN_JIUGUAN_LOTT_LOSE, tags::jiuguan_lottlose::kSilver), "30");
    tap(PWN_JIUGUAN_LOTT_LOSE, tags::jiuguan_lottlose::kOk);
}

TEST_F(Tavern, TheBetsStandStillWhileTheDrawIsAskedFor) {
    skipGallery();
    enterTavern(1000);
    tap(kTavern, table::kBet2);
    server.delayNext(qk::kMsgGetGambleInfo, 3000);
    tap(kTavern, table::kDraw);
    pass(1s);
    EXPECT_TRUE(isOpen(PWN_LOADING)) << "the player sees that the draw waits";
    EXPECT_FALSE(tryTap(kTavern, table::kBet2));
    EXPECT_FALSE(tryTap(kTavern, table::kReset));
    // The choice of souls opens with the delayed answer, so this tap comes after the wait.
    tap(PWN_SOUL_TYPE_SELECT, soul::kPurple);
    tap(PWN_SOUL_TYPE_SELECT, soul::kOk);
    EXPECT_EQ(text(kTavern, table::kBets2), "1");
    // One bet was down when the draw was asked for, and the same one must be sent, whatever was
    // tapped in between.
    EXPECT_THAT(server.last<qk::CReqGamble>().m_GambleItems[2], ElementsAre(3, 1));
}

TEST_F(Tavern, ALuckyPlaceLightsFurtherLamps) {
    // The first place drawn is the lucky one. It is not lit at the end; the places after it are,
    // so 10, 1, 2, 24 leaves 1, 2 and 24 lit.
    const struct {
        std::vector<int> drawn, lit;
        const char* souls;
    } cases[] = {
        {{10, 1, 2, 24}, {1, 2, 24}, "x4"},
        {{10, 1, 23, 24}, {1, 23, 24}, "x4"},
        {{22, 6, 13}, {6, 13}, "x2"},
    };
    // Entered once for all cases: the single bet stays on the table and serves each of the three
    // draws.
    enterTavern(1000);
    tap(kTavern, table::kBet0);
    for (const auto& [drawn, lit, souls] : cases) {
        draw(drawn);
        // The lamp runs to several places in a draw, which takes longer than a plain one.
        waitFor(PWN_JIUGUAN_LOTT_SUCC, 40s);
        EXPECT_EQ(litPlaces(), lit);
        EXPECT_EQ(text(PWN_JIUGUAN_LOTT_SUCC, tags::jiuguan_lottsucc::kSouls), souls);
        EXPECT_FALSE(isVisible(PWN_JIUGUAN_LOTT_SUCC, tags::jiuguan_lottsucc::kPlace2));
        tap(PWN_JIUGUAN_LOTT_SUCC, tags::jiuguan_lottsucc::kOk);
    }
}

}  // namespace
