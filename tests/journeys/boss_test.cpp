/*
 * Plays the world boss event through the client's windows against the sandbox server, from the
 * closed gate through gathering, fight and end to the claim of the award. The fixture places the
 * event in time with setFightTime, taps nodes by window and tag, and compares what the screen
 * shows with the state of GameLogic_Boss and the requests that the server counted. Answers are
 * delayed, ignored, replaced or pushed to bring about late, missing and odd ones. A fight time set
 * before enterGame needs nothing more, while one set during the fight is followed by
 * sendBeginTimeReq, so that the client learns of it.
 */
#include "tags/boss.h"

#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "gamemain/logic/boss/boss_logic.h"
#include "sandbox/server/boss.h"
#include "tags/combat.h"
#include "tags/common.h"
#include "tests/support/activity_journey.h"

namespace {

namespace gate = tags::bossactive;
namespace field = tags::bossmain;
namespace box = tags::msgbox;
using sandbox::WorldBoss;
using testing::ElementsAre;
using testing::StartsWith;

constexpr WindowId kGate = PWN_BOSS_ACTIVE, kField = PWN_BOSS_MAIN;

struct Boss : ActivityJourney {
    // Bound while the fixture is built, which works because the base class is constructed before
    // this member.
    WorldBoss& event = server.feature<WorldBoss>();

    static GameLogic_Boss& module() { return logic<GameLogic_Boss>(); }

    // Takes the event at the moment where it stands, so a test that needs a certain moment sets it
    // before this call, or sets it afterwards and asks for the time again.
    void enterFight() {
        server.makeVeteran();
        enterGame();
        openActivity("World Boss");
        tap(kGate, gate::kEnter);
    }

    /// Up to the list of what the attack brought.
    void attack() {
        tap(kField, field::kAttack);
        skipFight();
        // The win window is still open on return. A test that goes on at the field taps its kOk
        // first.
        waitFor(PWN_COMBAT_WIN);
    }

    // The cast to a reference throws std::bad_cast if the tag belongs to a node that is no sprite,
    // so a wrong tag fails the test instead of reading a null pointer.
    engine::Sprite& sprite(int tag) { return dynamic_cast<engine::Sprite&>(node(kField, tag)); }
    bool showsPicture(int tag, const std::string& name) {
        // Compares the textures themselves, not their names. This relies on the cache handing out
        // the same texture for the same path.
        return sprite(tag).texture() == engine::textures().load("image/xhdpi/boss/" + name + ".png");
    }
};

TEST_F(Boss, TheGateAsksForTheScheduleThatTheLoginLost) {
    server.makeVeteran();
    // Fight time counts from the start of the fight, so this is 60 s before the gathering begins.
    event.setFightTime(-WorldBoss::kGatheringSeconds - 60);
    // The status request of the login gets no answer, so the hours at the gate can only come from
    // a request made later, when the activity is opened.
    server.ignoreNext(qk::kMsgGetGBActiveStatus);
    enterGame();
    openActivity("World Boss");
    settle();
    EXPECT_EQ(text(kGate, gate::kHours), "12:01 - 12:19");
}

TEST_F(Boss, GoesThroughAllItsPhases) {
    server.makeVeteran();
    event.setFightTime(-WorldBoss::kGatheringSeconds - 60);
    enterGame();
    openActivity("World Boss");
    EXPECT_EQ(text(kGate, gate::kHours), "12:01 - 12:19") << "from the gathering to the end of the fight";
    // The gathering is 60 s away and a little time has passed since it was set, which leaves 5x
    // seconds.
    EXPECT_THAT(text(kGate, gate::kCountdown), StartsWith("Opens in 00:00:5"));
    EXPECT_FALSE(isEnabled(kGate, gate::kEnter));

    // The gate opens by the clock alone.
    server.forgetRequests();
    fastForward(60s);
    EXPECT_EQ(module().getActiveStatus(), EBS_READY);
    EXPECT_FALSE(isVisible(kGate, gate::kCountdown));
    tap(kGate, gate::kEnter);
    // The list is exact and ordered: a further request at the opening of the gate or on entering
    // the field would fail here.
    EXPECT_THAT(server.receivedIds(), ElementsAre(1150, 1142, 1145));
    EXPECT_FALSE(isOpen(PWN_ACTIVE_BAR));
    // The timer first runs to the start of the fight. The hours span 18 minutes, of which 3 are
    // the gathering and 15 the fight.
    EXPECT_THAT(text(kField, field::kTimer), StartsWith("02:5"));
    EXPECT_EQ(text(kField, field::kLife), "2000000/2000000");
    EXPECT_TRUE(showsPicture(field::kBoss, "boss997"));
    tap(kField, field::kAttack);
    // The attack button can be tapped during the gathering, but no request leaves the client
    // before the fight has begun.
    EXPECT_EQ(server.count(qk::kMsgGBAttack), 0);

    // 200 s take up the 180 s of gathering and about 20 s of the fight, so 15:00 has run down to
    // 14:3x.
    fastForward(200s);
    EXPECT_EQ(module().getActiveStatus(), EBS_BEGIN);
    EXPECT_THAT(text(kField, field::kTimer), StartsWith("14:3"));
    EXPECT_EQ(count(kField, field::kRow), 10u);
    EXPECT_TRUE(isVisible(kField, field::kNoHurt));

    tap(kField, field::kRouseGold);
    tap(PWN_MSG_BOX, box::kBestirOk);
    EXPECT_EQ(server.last<qk::CReqGBCrazy>().m_Type, 1);
    EXPECT_EQ(text(kField, field::kBonus), "10%");

    attack();
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    // The field's own numbers come with a ranking answer, and 3 s is long enough for the next one
    // on its clock.
    pass(3s);
    EXPECT_THAT(text(kField, field::kOwnHurt), StartsWith(std::to_string(module().getHurt()) + " ("));
    EXPECT_TRUE(shows(kField, "Old Master"));
    EXPECT_THAT(text(kField, field::kCooldownTimer), StartsWith("00:"));
    picture(kField, "resting");
    tap(kField, field::kAttack);
    // Still one: the tap during the cooldown sent no second attack.
    EXPECT_EQ(server.count(qk::kMsgGBAttack), 1);
    tap(kField, field::kSkip);
    tap(PWN_MSG_BOX, box::kCooldownOk);
    pass(1s);
    EXPECT_FALSE(isVisible(kField, field::kCooldown));

    // The notice of its death waits behind the award list.
    attack();
    // The client hears of the death only with a later answer, so time has to pass before its state
    // changes to EBS_END.
    event.leaveLife(0);
    pass(3s);
    EXPECT_EQ(module().getActiveStatus(), EBS_END);
    EXPECT_FALSE(isOpen(PWN_MSG_BOX));
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    EXPECT_TRUE(shows(PWN_MSG_BOX, "The boss has fallen!"));
    tap(PWN_MSG_BOX, box::kNoticeOk);
    EXPECT_FALSE(isOpen(kField));
    EXPECT_TRUE(isOpen(PWN_ACTIVE_BAR));
    // Reading the notice is what closes the field and moves the state on from EBS_END to EBS_WAIT.
    EXPECT_EQ(module().getActiveStatus(), EBS_WAIT);
    EXPECT_EQ(text(kGate, gate::kLastRank), "No. 1");

    tap(kGate, gate::kClaim);
    EXPECT_EQ(server.last<qk::CReqGetGBAward>().m_Type, 1);
    EXPECT_TRUE(shows(PWN_MSG_BOX, "1.Rank 1: Great Pill *5\r\n2."));
    tap(PWN_MSG_BOX, box::kNoticeOk);
    // A claim that brought an award disables the button. The last test shows that an empty answer
    // leaves it enabled.
    EXPECT_FALSE(isEnabled(kGate, gate::kClaim));

    // The next boss has its own picture.
    fastForward(std::chrono::seconds(WorldBoss::kPauseSeconds));
    tap(kGate, gate::kEnter);
    EXPECT_TRUE(showsPicture(field::kBoss, "boss998"));
}

TEST_F(Boss, ACooldownSkipAnsweredLateEndsTheCooldownOnce) {
    server.makeVeteran();
    event.setFightTime(10);
    enterGame();
    openActivity("World Boss");
    tap(kGate, gate::kEnter);
    attack();
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    pass(1s);
    ASSERT_TRUE(isVisible(kField, field::kCooldown));

    // Read after the attack and before the skip, so that the comparison below sees only what the
    // skip costs.
    const int gold = hero().getGold();
    // The delay is in milliseconds: the answer comes after 12 s, well within the 30 s allowed for
    // the loading window to close.
    server.delayNext(qk::kMsgGBClearAttackCD, 12'000);
    tap(kField, field::kSkip);
    tap(PWN_MSG_BOX, box::kCooldownOk);
    EXPECT_TRUE(isOpen(PWN_LOADING)) << "the gold is held until the answer";
    waitClosed(PWN_LOADING, 30s);
    pass(1s);
    EXPECT_FALSE(isVisible(kField, field::kCooldown));
    // One request in all, so the long wait did not make the client ask, and pay, a second time.
    EXPECT_EQ(server.count(qk::kMsgGBClearAttackCD), 1);
    EXPECT_LT(hero().getGold(), gold);
    // A second attack goes through only if the cooldown has really ended, not just its display.
    attack();
    EXPECT_EQ(server.count(qk::kMsgGBAttack), 2);
}

TEST_F(Boss, ARankingAnsweredLateGivesWayToTheOneThatAnAttackAsksFor) {
    server.makeVeteran();
    event.setFightTime(10);
    enterGame();
    openActivity("World Boss");
    tap(kGate, gate::kEnter);
    // The name must be missing before the attack, or finding it at the end would prove nothing
    // about which ranking is shown.
    ASSERT_FALSE(shows(kField, "Old Master"));
    server.delayNext(qk::kMsgGetGBHurtRank, 12'000);
    // This request is the one held back for 12 s. The attack then asks for the ranking while it is
    // still open.
    module().sendRankingAndBossInfoReq();
    attack();
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    // Outlasts the 12 s delay, so the old answer has arrived and the request that waited behind it
    // can go out.
    pass(13s);
    settle();
    EXPECT_TRUE(logged(".. msgid:1142 waits for the answer of the one before it"));
    EXPECT_TRUE(shows(kField, "Old Master")) << "the ranking after the attack is the one shown";
}

// The battlefield asks for its ranking on its clock only in the game: not with a tip every 3 s while the link
// is gone, nor on a new link before the game is taken back there.
TEST_F(Boss, TheRankingIsAskedOnItsClockOnlyInTheGame) {
    enterFight();
    waitUntil("the ranking is asked on its clock",
              [this] { return server.count(qk::kMsgGetGBHurtRank) >= 2; });
    // Set before the link drops. The 7 s until the answer leave room for at least two ticks of the
    // 3 s clock, in which a ranking request could wrongly go out.
    server.delayNext(qk::kMsgRelogin, 7000);
    server.dropLink();
    waitFor(PWN_MSG_BOX);
    // Two ticks or more fall into these 7 s without a link, and each would have left the log line
    // if it had tried to send.
    pass(7s);
    EXPECT_FALSE(logged(".. msgid:1142 cannot go out: there is no link"));

    tapText(PWN_MSG_BOX, "Reconnect");
    waitUntil("the relogin has come", [this] { return server.count(qk::kMsgRelogin) == 1; });
    waitClosed(PWN_PLEASE_WAIT);
    const std::vector<sandbox::Exchange>& exchanges = server.exchanges();
    const auto relogin = std::ranges::find(exchanges, qk::kMsgRelogin, &sandbox::Exchange::id);
    // Stops the test before the loop reads an answer time that may not be there.
    ASSERT_TRUE(relogin != exchanges.end() && relogin->answeredUs);
    // Checks what arrived between the relogin and its answer. Later requests are allowed, since
    // the game has been taken back by then.
    for (auto later = relogin + 1; later != exchanges.end() && later->arrivedUs < *relogin->answeredUs;
         ++later)
        EXPECT_NE(later->id, qk::kMsgGetGBHurtRank) << "the ranking went out before the game was taken back";
}

TEST_F(Boss, TheTimeRunsOutWithoutGoingNegative) {
    enterFight();
    // Five seconds past the end, so a timer that simply subtracted would show a negative time.
    event.setFightTime(WorldBoss::kFightSeconds + 5);
    module().sendBeginTimeReq();
    waitUntil("the fight is over", [] { return module().getActiveStatus() == EBS_END; });
    EXPECT_EQ(text(kField, field::kTimer), "00:00");
    waitForText(PWN_MSG_BOX, "The time is up");
    // Once: the ranking answers that go on coming refresh the screen, but open it no second time.
    const int64_t nextOpening = module().getActiveBeginTime();
    server.forgetRequests();
    pass(7s);
    // Two answers at least have to come in during the wait, or the unchanged opening time would
    // prove nothing.
    EXPECT_GE(server.count(qk::kMsgGetGBHurtRank), 2);
    EXPECT_EQ(module().getActiveBeginTime(), nextOpening);

    // While the event is over, a status that names no future opening is ignored.
    server.push(qk::CAnsGetGBActiveStatus{.m_ToOpenTime = 0, .m_BossId = 999});
    settle();
    EXPECT_EQ(module().getBossId(), 997);

    tap(PWN_MSG_BOX, box::kNoticeOk);
    EXPECT_FALSE(isOpen(kField));
    server.forgetRequests();
    // Longer than one 3 s tick, so a clock still running behind the closed field would show up as
    // a request.
    pass(4s);
    EXPECT_EQ(server.count(qk::kMsgGetGBHurtRank), 0);
    EXPECT_THAT(text(kGate, gate::kCountdown), StartsWith("Opens in 00:01:5"));
}

TEST_F(Boss, TheEndOfTheFightIsToldOnTheFieldOnceThePlayerHasReadTheAwards) {
    enterFight();
    tap(kField, field::kAwards);
    event.setFightTime(WorldBoss::kFightSeconds + 5);
    module().sendBeginTimeReq();
    waitUntil("the fight is over", [] { return module().getActiveStatus() == EBS_END; });
    // Gives the notice time to appear wrongly, since the state changes before the check.
    pass(1s);
    EXPECT_FALSE(isOpen(PWN_MSG_BOX)) << "the box opens over the awards that the player reads";
    tap(PWN_BOSS_GET_AWARD, tags::bossgetaward::kOk);
    waitForText(PWN_MSG_BOX, "The time is up");
}

TEST_F(Boss, TheLifeBarBlinksAtAFifthAndGetsNoShorter) {
    enterFight();
    // Leaves the life to the answers pushed below, as the server no longer answers the polls
    // itself.
    server.setSilent(true);
    const engine::TexturePtr red = sprite(field::kLifeBar).texture();
    // Each answer comes late, to the next of the screen's polls.
    const auto widthAt = [this](int life, int total = 1000) {
        // Waits for a poll made after this call, so that the pushed answer meets an open request
        // and not one already served.
        const int polls = server.count(qk::kMsgGetGBHurtRank);
        waitUntil("the life is asked for", [&] { return server.count(qk::kMsgGetGBHurtRank) > polls; });
        server.push(qk::CAnsGetGBHurtRank{.m_BossLife = total, .m_BossLastLife = life});
        settle();
        // Turns the visible width into a share of the full bar, which is 682 wide: 250 of 1000
        // gives 170.5 and so 0.25.
        return sprite(field::kLifeBar).textureRect().size.width / 682;
    };

    // 150 of 1000 would be 0.15, but the bar stops at 0.2 and the low life sign takes the place of
    // the numbers.
    EXPECT_FLOAT_EQ(widthAt(150), 0.2f);
    EXPECT_TRUE(isVisible(kField, field::kLowLife));
    EXPECT_FALSE(isVisible(kField, field::kLife));
    waitUntil("the bar blinks", [this] { return showsPicture(field::kLifeBar, "xuetiaobai"); });

    EXPECT_FLOAT_EQ(widthAt(250), 0.25f);
    EXPECT_EQ(text(kField, field::kLife), "250/1000");
    // Back above a fifth, the first texture must return and the blinking action must be gone, or
    // the bar would go on changing its picture.
    EXPECT_EQ(sprite(field::kLifeBar).texture(), red);
    EXPECT_EQ(sprite(field::kLifeBar).runningActionCount(), 0);

    // A total of 0 must not be divided by, nor a life of 0 out of 0 be taken for the death of the
    // boss.
    EXPECT_FLOAT_EQ(widthAt(0, 0), 0.2f);
    EXPECT_EQ(module().getActiveStatus(), EBS_BEGIN);
}

TEST_F(Boss, AttackWaitsNotForTheBonusThatTheFieldAsksFor) {
    skipGallery();
    event.setFightTime(10);
    // The field asks for the bonus on opening. Its answer is held for 15 s, so the attack below
    // happens while it is still open.
    server.delayNext(qk::kMsgGBCrazy, 15'000);
    enterFight();
    pass(1s);
    EXPECT_FALSE(isOpen(PWN_LOADING));
    attack();
    EXPECT_EQ(server.count(qk::kMsgGBAttack), 1);
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);

    // A bonus bought waits for its answer.
    server.delayNext(qk::kMsgGBCrazy, 3000);
    tap(kField, field::kRouseGold);
    tap(PWN_MSG_BOX, box::kBestirOk);
    EXPECT_TRUE(isOpen(PWN_LOADING));
    waitClosed(PWN_LOADING);
    EXPECT_EQ(text(kField, field::kBonus), "10%");
}

TEST_F(Boss, OnlyACooldownUnderThreeMinutesCounts) {
    enterGame();
    // Pairs of the seconds sent and the seconds kept: 179 is the last value that counts, while 180
    // and negative ones leave no cooldown.
    for (const auto& [sent, kept] : {std::pair{1, 1}, {179, 179}, {180, 0}, {-5, 0}}) {
        clock.setWallTime(engine::wallTime());
        server.answerNext(qk::CAnsGBAttack{.m_AttackCD = sent});
        module().sendCombatBossReq();
        settle();
        // getCombatCD is a point in wall time, so the time now is taken off to get the seconds
        // left.
        EXPECT_EQ(module().getCombatCD() - engine::wallTime(), kept) << sent;
    }
}

TEST_F(Boss, ExplainsItsAwardsAndItsLimits) {
    event.makeVeteran();
    event.setFightTime(300);
    enterGame();
    openActivity("World Boss");
    tap(kGate, gate::kAwards);
    EXPECT_EQ(texts(PWN_BOSS_GET_AWARD, tags::bossgetaward::kItem).front(), "Great Pill*5");
    tap(PWN_BOSS_GET_AWARD, tags::bossgetaward::kOk);

    tap(kGate, gate::kEnter);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "opens at level 20"));
    // Lifts the first limit on the spot, so that the next tap gets past the gate and meets the VIP
    // limit on the field.
    hero().setLevel(20);
    tap(kGate, gate::kEnter);
    tap(kField, field::kRouseGold);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "needs VIP 4"));
    // Prepared only after the field is open, so that the bonus it asks for on opening does not use
    // up this answer. At 100 percent the next tap gets a tip instead of the box.
    server.answerNext(qk::CAnsGBCrazy{.m_AddPercent = 100});
    tap(kField, field::kRouseSilver);
    tap(PWN_MSG_BOX, box::kBestirOk);
    tap(kField, field::kRouseSilver);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "cannot be roused further"));

    tap(kField, field::kBack);
    EXPECT_TRUE(isOpen(PWN_ACTIVE_BAR));
    server.answerNext(qk::CAnsGetGBAward{});
    tap(kGate, gate::kClaim);
    waitForText(PWN_MSG_TIP, "no award");
    EXPECT_TRUE(isEnabled(kGate, gate::kClaim));
}

}  // namespace
