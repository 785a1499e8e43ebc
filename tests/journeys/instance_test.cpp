// Instances. No button leads to their screen, so these open it.

#include "tags/instance.h"

#include "gamemain/logic/instance/instance_logic.h"
#include "netpackets/messages/instance.h"
#include "sandbox/server/combat.h"
#include "tags/combat.h"
#include "tests/support/journey.h"

namespace {

namespace detail = tags::instancedetail;

constexpr WindowId kDetail = PWN_INSTANCE_DETAIL;

// Units count from 1 and their tiles' tags from 70000, so unit 3 has tag 70002.
constexpr int tile(int unit) {
    return 70000 + unit - 1;
}

struct Instance : Journey {
    void enterAtChapter(int chapter) {
        server.player().level = 100;  // the highest, so no level-up box comes between
        // The chapter decides which instances are open: at 3 the player can go on to the second
        // one.
        server.player().story.chapter = chapter;
        server.feature<sandbox::Combats>().forceOutcome(true);
        enterGame();
        windows().closeAllFullScreenWindow();
        windows().openWindow(kDetail);
    }

    /// Fights the unit or opens it, and takes the awards.
    void take(int unit) {
        tap(kDetail, tile(unit));
        // A unit that is only opened starts no combat and goes straight to the awards window, in
        // which a won fight ends as well.
        if (isOpen(PWN_COMBAT)) {
            skipFight();
            tap(PWN_COMBAT_WIN_EX, tags::combatwinex::kNext);
        }
        tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    }

    void takeAll() {
        withoutPictures([this] {
            // The order is fixed, since a unit stays locked until the one before it is taken.
            for (int unit = 1; unit <= GameLogic_Instance::kUnits; ++unit) take(unit);
        });
    }
};

TEST_F(Instance, UnitsAreFoughtInOrderAndAResetStartsOver) {
    enterAtChapter(2);
    EXPECT_EQ(text(kDetail, detail::kName), "Bandit Hollow");
    EXPECT_EQ(text(kDetail, detail::kExp), "60");
    EXPECT_EQ(text(kDetail, detail::kFirstCount), "X2");
    EXPECT_FALSE(isVisible(kDetail, detail::kFirstByChance));
    EXPECT_TRUE(isVisible(kDetail, detail::kSecondByChance));
    tap(kDetail, detail::kReset);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "nothing to reset"));
    // Unit 2 is still locked, so its tile must not send a request.
    tap(kDetail, tile(2));
    EXPECT_EQ(server.count(qk::kMsgGetFBRecommendList), 0);

    take(1);
    EXPECT_EQ(text(kDetail, detail::kExp), "70");
    EXPECT_FALSE(isVisible(kDetail, detail::kLock2));
    tap(kDetail, detail::kBack);
    windows().openWindow(kDetail);
    EXPECT_TRUE(isVisible(kDetail, detail::kMarker3)) << "each opening has all three markers";

    // Read after the awards of unit 1, so that the difference below is the price of the reset
    // alone.
    const int gold = hero().getGold();
    tap(kDetail, detail::kReset);
    tapText(PWN_MSG_BOX, "Reset");
    EXPECT_EQ(hero().getGold(), gold - 20);
    EXPECT_TRUE(isVisible(kDetail, detail::kLock2));
}

TEST_F(Instance, ALostFightKeepsTheUnit) {
    enterAtChapter(2);
    // Replaces the victory that enterAtChapter arranged, and must do so before the fight is asked
    // for.
    server.feature<sandbox::Combats>().forceOutcome(false);
    tap(kDetail, tile(1));
    skipFight();
    tap(PWN_COMBAT_LOSE, tags::combatlose::kOk);
    EXPECT_EQ(logic<GameLogic_Instance>().getCurFbStep(), 0);
    EXPECT_TRUE(isVisible(kDetail, detail::kLock2));
}

TEST_F(Instance, TheLastUnitLeadsOnOnlyToAnInstanceThatIsOpen) {
    enterAtChapter(3);
    takeAll();
    EXPECT_EQ(text(kDetail, detail::kName), "Sunken Pagoda");
    // The second instance is already on screen, so the same loop now plays its units.
    takeAll();
    EXPECT_TRUE(isVisible(kDetail, detail::kAllPassed));
    // The last list asked for is still that of instance 2: passing it sends no request for a
    // third.
    EXPECT_EQ(server.last<qk::CReqGetFBList>().m_FbId, 2);
}

}  // namespace

TEST_F(Instance, ADoubleTapFightsOnceAndARepeatedAnswerMovesNothing) {
    enterAtChapter(2);
    // Holds the answer back for two seconds, so that the second tap falls between the request and
    // the fight.
    server.delayNext(qk::kMsgGetFBRecommendList, 2000);
    tap(kDetail, tile(1));
    EXPECT_FALSE(tryTap(kDetail, tile(1)));
    waitFor(PWN_COMBAT);
    EXPECT_EQ(server.count(qk::kMsgGetFBRecommendList), 1);
    skipFight();
    tap(PWN_COMBAT_WIN_EX, tags::combatwinex::kNext);
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    ASSERT_EQ(logic<GameLogic_Instance>().getCurFbStep(), 1);

    // The same answer again, as a relay may deliver it.
    server.push(qk::CAnsGetFBRecommendList{.m_StepStatus = 2, .m_NextStatus = 1, .m_CombatResult = 1});
    settle();
    // If each answer simply moved the player one step on, he would stand at 2 here.
    EXPECT_EQ(logic<GameLogic_Instance>().getCurFbStep(), 1);
    EXPECT_FALSE(isVisible(kDetail, detail::kLock2));
}
