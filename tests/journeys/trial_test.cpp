/*
 * Plays the trial through its windows against a sandbox server: the gate, the run of fights, the
 * choice of buffs and the rankings. The tests enter the game, tap or let time pass, then compare
 * what the windows show with the state of the client's module and the requests that the server
 * counted. An answer, delay or refusal given to the server is spent on a later request, so it has
 * to be set before the tap or call that sends it; a push goes out unasked.
 */
#include "tags/trial.h"

#include "gamemain/logic/trial/fight_logic.h"
#include "gamemain/logic/trial/trial_result.h"
#include "netpackets/messages/trial.h"
#include "sandbox/server/combat.h"
#include "tags/combat.h"
#include "tags/home.h"
#include "tests/support/journey.h"

using testing::ElementsAre;

namespace {

namespace gate = tags::fight;
namespace challenge = tags::fight_challenge;
namespace ranking = tags::fighttoplist;
namespace result = tags::fightcombat_result;

struct Trial : Journey {
    static GameLogic_Fight& module() { return logic<GameLogic_Fight>(); }

    // Enters the game itself, so what the login should find on the server, such as a veteran's
    // record, has to be set before this call.
    void openGate() {
        enterGame();
        tap(PWN_HOME_PAGE, tags::homepage::kTrials);
    }
    // Needs the challenge window open with its attack button showing. The outcome is forced before
    // the tap that asks for the fight. The result window is left open, and the caller has to close
    // it before another fight.
    void fight(bool won) {
        server.feature<sandbox::Combats>().forceOutcome(won);
        tap(PWN_FIGHT_CHALLENGE, challenge::kAttack);
        skipFight();
        waitFor(PWN_FIGHT_RESULT);
    }
};

// Follows one run from the gate to its end: a win leads to stage 2 and another guardian, a defeat
// closes the run and costs one of three tries.
TEST_F(Trial, ARunGoesOnUntilTheFirstDefeat) {
    server.makeVeteran();
    openGate();
    EXPECT_EQ(text(PWN_FIGHT, gate::kTodayBest), "18");
    EXPECT_EQ(text(PWN_FIGHT, gate::kBestEver), "27");
    tap(PWN_FIGHT, gate::kBegin);
    EXPECT_EQ(module().getMonsterByIdx(0)->stars, 3) << "the most stars come first";
    // Index 3 has no monster and gives null, so a caller has to check before it reads the stars.
    EXPECT_EQ(module().getMonsterByIdx(3), nullptr);
    EXPECT_EQ(text(PWN_FIGHT_CHALLENGE, challenge::kStage), "1");
    // Read before the fight, because the window shows the next guardian after a win.
    const std::string guardian = text(PWN_FIGHT_CHALLENGE, challenge::kName);

    fight(true);
    // No card was tapped. The request carries 3, the stars of the monster at index 0, and not that
    // index.
    EXPECT_EQ(server.last<qk::CReqBloodyCombat>().m_Select, 3);
    EXPECT_EQ(text(PWN_FIGHT_RESULT, result::kMainText), "You have defeated " + guardian + ".");
    EXPECT_TRUE(shows(PWN_FIGHT_RESULT, "Stars +3, now 3"));
    EXPECT_TRUE(shows(PWN_FIGHT_RESULT, "*900"));
    picture(PWN_FIGHT_RESULT, "won");
    tap(PWN_FIGHT_RESULT, result::kOk);
    EXPECT_FALSE(isOpen(PWN_COMBAT));
    EXPECT_EQ(text(PWN_FIGHT_CHALLENGE, challenge::kStage), "2");
    EXPECT_NE(text(PWN_FIGHT_CHALLENGE, challenge::kName), guardian);

    fight(false);
    // The lost fight at stage 2 adds nothing: one stage and three stars are what the win before it
    // brought.
    EXPECT_TRUE(shows(PWN_FIGHT_RESULT, "Stages cleared: 1. Stars earned: 3."));
    EXPECT_TRUE(shows(PWN_FIGHT_RESULT, "Your rank today"));
    // A tap on a bare point of the screen closes the result too. After a defeat the challenge goes
    // with it, while after the win it stayed for stage 2.
    tapAt({20, 200});
    EXPECT_FALSE(isOpen(PWN_FIGHT_RESULT) || isOpen(PWN_FIGHT_CHALLENGE));
    EXPECT_EQ(module().getRemainTimes(), 2);
    fastForward(2min);
    settle();
    EXPECT_EQ(module().getRemainTimes(), 3) << "the sandbox gives a try back";
    tap(PWN_FIGHT, gate::kBegin);
}

TEST_F(Trial, AnyOtherVerdictEndsTheRunAndListsEightAwards) {
    enterGame();
    qk::CAnsBloodyCombat answer{
        .m_getStar = 3, .m_type = 5, .m_enemyID = 7, .m_curStage = 10, .m_curStar = 30};
    // Ten different goods are two more than the window lists, so the count of 8 below shows the
    // limit and not the number sent.
    for (int egg = 0; egg < 10; ++egg)
        answer.m_awards.AddOneItem(sandbox::award::goods(item::kFirstChristmasEgg + egg));
    server.answerNext(answer);
    module().sendBloodyCombatReq(1);
    settle();
    // No fight is played here, so the test opens the result itself; the window shows what the
    // module kept of the answer.
    windows().openWindow(PWN_FIGHT_RESULT);
    EXPECT_TRUE(shows(PWN_FIGHT_RESULT, "with 30 stars"));
    EXPECT_TRUE(shows(PWN_FIGHT_RESULT, "not in today's ranking"));
    EXPECT_EQ(count(PWN_FIGHT_RESULT, result::kCell), 8u);
}

TEST_F(Trial, TheCountersDecideWhereTheGateLeads) {
    openGate();
    // With no tries left, the tap on begin brings a tip and the gate stays open.
    server.push(qk::CAnsBloodyGetInfo{.m_lastTimes = 0});
    settle();
    tap(PWN_FIGHT, gate::kBegin);
    EXPECT_TRUE(isOpen(PWN_MSG_TIP) && isOpen(PWN_FIGHT));

    // The counters pushed below make the client ask for the enemies and the buffs, so both answers
    // are queued first. The hero 990 matches no card, which leaves the stage on show without an
    // attack button.
    server.answerNext(qk::CAnsGetBloodyEnemyData{.m_heroID = 990, .m_diffInfo = {{.m_star = 1}}});
    server.answerNext(qk::CAnsGetBloodyCurBuff());
    server.push(qk::CAnsBloodyGetInfo{.m_curStep = 2});
    settle();
    EXPECT_FALSE(isOpen(PWN_FIGHT));
    EXPECT_EQ(text(PWN_FIGHT_CHALLENGE, challenge::kStage), "2");
    EXPECT_FALSE(isVisible(PWN_FIGHT_CHALLENGE, challenge::kAttack)) << "no card has that id";
}

// A relay gives again on the new link what the old one carried last, before the game is taken back: the
// counters of a run that ended since lead nowhere, and those that come once the link answers still do.
TEST_F(Trial, CountersThatARelayGivesAgainOnANewLinkLeadNowhere) {
    openGate();
    settle();
    // Holding the relogin's answer for two seconds leaves a gap in which the new link is up but
    // the game is not yet taken back. The push below, checked after 500 ms, falls into that gap.
    server.delayNext(qk::kMsgRelogin, 2000);
    server.dropLink();
    tapText(PWN_MSG_BOX, "Reconnect");
    waitUntil("the relogin has come", [this] { return server.count(qk::kMsgRelogin) == 1; });
    server.push(qk::CAnsBloodyGetInfo{.m_curStep = 2});
    pass(500ms);
    EXPECT_FALSE(isOpen(PWN_FIGHT_CHALLENGE)) << "old counters took the player to a run";
    waitClosed(PWN_PLEASE_WAIT);
    settle();
    // Checked again once the relogin is through: the old counters must not have been kept and
    // acted on late.
    EXPECT_FALSE(isOpen(PWN_FIGHT_CHALLENGE));
    // The game is taken back at home.
    tap(PWN_HOME_PAGE, tags::homepage::kTrials);

    server.answerNext(qk::CAnsGetBloodyEnemyData{.m_heroID = 990, .m_diffInfo = {{.m_star = 1}}});
    server.answerNext(qk::CAnsGetBloodyCurBuff());
    // The same counters as before, now after the relogin, do open the run. This shows that the
    // moment of their coming decides, not their content.
    server.push(qk::CAnsBloodyGetInfo{.m_curStep = 2});
    settle();
    EXPECT_TRUE(isOpen(PWN_FIGHT_CHALLENGE));
}

// The ranking opens over the gate, which stays open below it.
TEST_F(Trial, ARunUnderWayLeavesTheRankingThatThePlayerReads) {
    server.makeVeteran();
    openGate();
    tap(PWN_FIGHT, gate::kToday);
    settle();
    // At the open gate this push would lead into the run. Here the ranking lies over the gate, and
    // closing it must lead back to the gate.
    server.push(qk::CAnsBloodyGetInfo{.m_curStep = 2});
    settle();
    EXPECT_TRUE(isOpen(PWN_FIGHT_TOP_LIST));
    EXPECT_FALSE(isOpen(PWN_FIGHT_CHALLENGE));
    tap(PWN_FIGHT_TOP_LIST, ranking::kClose);
    EXPECT_TRUE(isOpen(PWN_FIGHT));
}

TEST_F(Trial, TheGateAsksForTheCountersThatTheLoginLost) {
    server.makeVeteran();
    // The login's own request for the counters gets no answer. The 3 tries and the best of 27 can
    // then only come from the request that the gate sends when it opens.
    server.ignoreNext(qk::kMsgBloodyGetInfo);
    openGate();
    settle();
    EXPECT_EQ(module().getRemainTimes(), 3);
    EXPECT_EQ(text(PWN_FIGHT, gate::kBestEver), "27");
    tap(PWN_FIGHT, gate::kBegin);
    EXPECT_TRUE(isOpen(PWN_FIGHT_CHALLENGE));
}

TEST_F(Trial, UpToThreeBuffsAreChosen) {
    server.makeVeteran();
    enterGame();
    windows().openWindow(PWN_FIGHT, TRIAL_BUFF_CHOICE);
    module().sendBuffListReq();
    settle();
    EXPECT_EQ(text(PWN_FIGHT, gate::kValue1), "+11.25%");
    for (const int cell : {gate::kCell8, gate::kCell0, gate::kCell4}) tap(PWN_FIGHT, cell);
    picture(PWN_FIGHT, "buffs");
    // A fourth choice is refused with a tip and changes nothing. The tip has to be gone before the
    // next taps.
    tap(PWN_FIGHT, gate::kCell1);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "three blessings"));
    waitClosed(PWN_MSG_TIP);
    // A second tap on a chosen cell gives it up, which makes room for cell 1. Cells 8, 4 and 1 are
    // chosen now.
    tap(PWN_FIGHT, gate::kCell0);
    tap(PWN_FIGHT, gate::kCell1);

    // Cells count from 0 and buff types from 1, so a list of types 1 to 5 fills cells 0 to 4. Of
    // the chosen cells, 1 gives type 2, 4 gives type 5, and 8 is empty and drops out.
    qk::CAnsGetBufInfo fewer;
    for (uint8_t type = 1; type <= 5; ++type) fewer.m_BufInfo.AddOneItem({.m_BufType = type});
    server.push(fewer);
    settle();
    tap(PWN_FIGHT, gate::kConfirm);
    EXPECT_THAT(server.last<qk::CReqBloodySetBuf>().m_bufType, ElementsAre(2, 5))
        << "the ninth cell has no buff";
    EXPECT_EQ(text(PWN_FIGHT_CHALLENGE, challenge::kStage), "1");
    EXPECT_EQ(module().getMyBuffCount(), 2);
}

// Opening the list and tapping the third section make two requests. A repeated tap within two
// minutes sends none, and one after two minutes sends the third.
TEST_F(Trial, ARankingIsAskedForAgainOnlyAfterTwoMinutes) {
    server.makeVeteran();
    openGate();
    const auto requests = [&] { return server.count(qk::kMsgGetBloodyRankList); };
    tap(PWN_FIGHT, gate::kToday);
    tap(PWN_FIGHT_TOP_LIST, ranking::kSection2);
    const std::string rank = text(PWN_FIGHT_TOP_LIST, ranking::kOwnRank);
    EXPECT_EQ(text(PWN_FIGHT_TOP_LIST, ranking::kRank, inRowOf("Old Master")), "No. " + rank);
    EXPECT_EQ(text(PWN_FIGHT_TOP_LIST, ranking::kRank), "No. 1");
    tap(PWN_FIGHT_TOP_LIST, ranking::kSection2);
    EXPECT_EQ(requests(), 2);
    fastForward(2min);
    tap(PWN_FIGHT_TOP_LIST, ranking::kSection2);
    EXPECT_EQ(requests(), 3);
    tap(PWN_FIGHT_TOP_LIST, ranking::kClose);

    // Ranked 4 yesterday but not today: the own rank reads "not ranked" even in yesterday's list.
    server.answerNext(qk::CAnsGetBloodyRankList{.m_Rank = -1, .m_YesdayRank = 4});
    tap(PWN_FIGHT, gate::kYesterday);
    const auto request = server.last<qk::CReqGetBloodyRankList>();
    // No section was tapped since the list was opened anew, yet the request is for the third, the
    // one last shown. Sections count from 1 in the request and from 0 in the tags.
    EXPECT_EQ(request.m_Section, 3);
    EXPECT_EQ(request.m_ListType, 1);
    EXPECT_NE(text(PWN_FIGHT_TOP_LIST, ranking::kOwnRank), rank);
    EXPECT_EQ(text(PWN_FIGHT_TOP_LIST, ranking::kOwnRank), "not ranked")
        << "today's rank decides in both lists";
}

TEST_F(Trial, ASectionShowsOnlyItsOwnRows) {
    server.makeVeteran();
    openGate();
    tap(PWN_FIGHT, gate::kToday);
    tap(PWN_FIGHT_TOP_LIST, ranking::kSection2);
    EXPECT_TRUE(shows(PWN_FIGHT_TOP_LIST, "Old Master"));
    server.delayNext(qk::kMsgGetBloodyRankList, 15'000);
    tap(PWN_FIGHT_TOP_LIST, ranking::kSection0);
    // The answer is still 14 seconds away. The old rows have to go at the tap, or they would stand
    // under the wrong section until then.
    pass(1s);
    EXPECT_FALSE(shows(PWN_FIGHT_TOP_LIST, "Old Master")) << "the third section's rows";
    tap(PWN_FIGHT_TOP_LIST, ranking::kSection2);
    EXPECT_TRUE(isOpen(PWN_LOADING)) << "the second waits for the first's answer";
    pass(16s);
    settle();
    // Today's list, the third section, the first and the third again make 4. The return to the
    // third asks anew, although two minutes have not passed, because another section came between.
    EXPECT_EQ(server.count(qk::kMsgGetBloodyRankList), 4);
    EXPECT_TRUE(shows(PWN_FIGHT_TOP_LIST, "Old Master"));
}

// A refusal must not start the two-minute wait: the second tap on the same section sends a request
// at once, the third in all.
TEST_F(Trial, ARefusedRankingLeavesNoOtherRowsAndMayBeAskedForAgain) {
    skipGallery();
    server.makeVeteran();
    openGate();
    tap(PWN_FIGHT, gate::kToday);
    const auto firstSection = texts(PWN_FIGHT_TOP_LIST, ranking::kName);
    ASSERT_FALSE(firstSection.empty());
    server.refuseNext(qk::kMsgGetBloodyRankList, sandbox::kNotYet);
    tap(PWN_FIGHT_TOP_LIST, ranking::kSection1);
    waitFor(PWN_MSG_TIP);
    EXPECT_TRUE(texts(PWN_FIGHT_TOP_LIST, ranking::kName).empty());

    tap(PWN_FIGHT_TOP_LIST, ranking::kSection1);
    EXPECT_EQ(server.count(qk::kMsgGetBloodyRankList), 3);
    const auto secondSection = texts(PWN_FIGHT_TOP_LIST, ranking::kName);
    EXPECT_FALSE(secondSection.empty());
    EXPECT_NE(secondSection, firstSection);
}

}  // namespace

TEST_F(Trial, OneTapOnAttackStartsOneFightWhateverRefreshesMeanwhile) {
    server.makeVeteran();
    openGate();
    tap(PWN_FIGHT, gate::kBegin);
    server.delayNext(qk::kMsgBloodyCombat, 7000);
    tap(PWN_FIGHT_CHALLENGE, challenge::kAttack);
    pass(6s);
    // The refresh comes one second before the answer. It redraws the window but must not give the
    // attack button back while the request is under way.
    windows().updateWindow(PWN_FIGHT_CHALLENGE);
    EXPECT_FALSE(tryTap(PWN_FIGHT_CHALLENGE, challenge::kAttack));
    waitFor(PWN_COMBAT);
    EXPECT_EQ(server.count(qk::kMsgBloodyCombat), 1);
}

TEST_F(Trial, ARefusedAttackOffersTheAttackAgain) {
    server.makeVeteran();
    openGate();
    tap(PWN_FIGHT, gate::kBegin);
    server.refuseNext(qk::kMsgBloodyCombat, sandbox::kNotYet);
    tap(PWN_FIGHT_CHALLENGE, challenge::kAttack);
    waitFor(PWN_MSG_TIP);
    settle();
    EXPECT_TRUE(isVisible(PWN_FIGHT_CHALLENGE, challenge::kAttack)) << "the guardian was not fought";
    fight(true);
    // The refused request and the one that led to the fight.
    EXPECT_EQ(server.count(qk::kMsgBloodyCombat), 2);
}

TEST_F(Trial, TheGuardianBeatenWhileAListIsLateMakesWayForTheNext) {
    server.makeVeteran();
    openGate();
    tap(PWN_FIGHT, gate::kBegin);
    const std::string beaten = text(PWN_FIGHT_CHALLENGE, challenge::kName);
    // The list that the screen asked for stands, late, when the fight is won.
    server.delayNext(qk::kMsgGetBloodyEnemyData, 12'000);
    // This list is asked for before the win and still holds the beaten guardian, but its answer
    // comes only after 12 seconds.
    module().sendMonsterListReq();

    fight(true);
    tap(PWN_FIGHT_RESULT, result::kOk);
    pass(13s);
    settle();
    // Begin, the call above and the win each ask once. The win's request waits for the late
    // answer, so the new guardian is the last to reach the screen.
    EXPECT_EQ(server.count(qk::kMsgGetBloodyEnemyData), 3) << "the win asks for its own list";
    EXPECT_TRUE(logged(".. msgid:1195 waits for the answer of the one before it"));
    EXPECT_EQ(text(PWN_FIGHT_CHALLENGE, challenge::kStage), "2");
    EXPECT_NE(text(PWN_FIGHT_CHALLENGE, challenge::kName), beaten);
}
