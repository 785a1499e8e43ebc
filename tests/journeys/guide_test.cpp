#include "tags/guide.h"

#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/ui/game_window.h"
#include "netpackets/messages/player_status.h"
#include "tags/home.h"
#include "tests/support/journey.h"

namespace {

namespace intro = tags::guideintro;
using testing::ElementsAre;

/// Steps from 2000 on are left alone at login. 2004 waits for level 8.
constexpr std::string_view kTable =
    "2000,0,0,,10,20000,0,0,,\"Welcome to the valley! Tap anywhere, and I will show you round.\"\n"
    "2001,4,200,,2,60,0,0,,Tap this bar to see how you stand.\n"
    "2002,60,10,,3,60,0,0,,null\n"
    "2004,6,10009,,2,55,0,0,,Here are the settings.,2,8\n";

struct Guide : Journey {
    Guide() { overrideFile("config/etc/newhand_guide.csv", kTable); }

    void enterAt(int position) {
        server.player().level = 5;
        server.player().customData[0] = position;
        enterGame();
    }

    int storedPosition() { return server.player().customData[0]; }
    static GameLogic_Guide& guide() { return logic<GameLogic_Guide>(); }
};

TEST_F(Guide, LetsOnlyItsTargetBeTouchedAndSavesEveryChange) {
    enterAt(20001);
    waitForText(PWN_GUIDE_INTRO, "Welcome to the valley");
    EXPECT_TRUE(isOpen(PWN_HOME_PAGE));
    EXPECT_FALSE(isVisible(PWN_GUIDE_INTRO, intro::kPointer));

    tap(PWN_GUIDE_INTRO);
    waitForText(PWN_GUIDE_INTRO, "Tap this bar");
    picture(PWN_GUIDE_INTRO, "bar");
    EXPECT_FALSE(isVisible(PWN_GUIDE_INTRO, intro::kFrame)) << "it would be wider than the screen";
    EXPECT_FALSE(tryTap(PWN_HOME_PAGE, tags::homepage::kStory));
    EXPECT_FALSE(tryTap(PWN_MAIN_BOTTOM, tags::mainbottom::kShop));
    EXPECT_FALSE(guide().canSwapCombatCardPos() || guide().canMainTax());

    tap(PWN_HERO_BAR, tags::mainherobar::kState);
    waitFor(PWN_GUIDE_INTRO);
    picture(PWN_GUIDE_INTRO, "button");
    EXPECT_FALSE(isVisible(PWN_GUIDE_INTRO, intro::kPanel));
    EXPECT_TRUE(isVisible(PWN_GUIDE_INTRO, intro::kFrame));
    tap(PWN_HERO_STATE, tags::hero_state::kConfirm);
    waitClosed(PWN_GUIDE_MASKINPUT);
    settle();

    std::vector<int> positions;
    for (const auto& request : server.received<qk::CReqSetClientData>())
        positions.push_back(request.m_ClientData1);
    EXPECT_THAT(positions, ElementsAre(20000, 20011, 20010, 20021, 20022, 20020, 20029));
    EXPECT_FALSE(guide().isOnGuideStep());
    EXPECT_TRUE(tryTap(PWN_HOME_PAGE, tags::homepage::kInstances));
}

TEST_F(Guide, APausedStepStartsWithItsConditionAndTheHandFollowsItsTarget) {
    enterAt(20029);
    pass(2s);
    EXPECT_FALSE(isOpen(PWN_GUIDE_MASKINPUT));

    hero().setLevel(8);
    waitForText(PWN_GUIDE_INTRO, "settings");
    windows().getWindow(PWN_MAIN_TOP_BAR)->scrollView(tags::maintopbar::kStrip).setOffset({-120, 0});
    pass(200ms);
    const float target = windows().getWindowChildNodePos(PWN_MAIN_TOP_BAR, tags::maintopbar::kSettings).x;
    const engine::Node& hand = node(PWN_GUIDE_INTRO, intro::kPointer);
    EXPECT_NEAR(hand.position().x + hand.contentSize().width, target - 14, 14)
        << "left of a target on the right";
    picture(PWN_GUIDE_INTRO, "turned");

    tap(PWN_MAIN_TOP_BAR, tags::maintopbar::kSettings);
    waitUntil("the last step is stored as done", [&] { return storedPosition() == 20049; });
}

TEST_F(Guide, ResumesAfterAReconnectWithOneBounceOfItsArrow) {
    enterAt(20001);
    tap(PWN_GUIDE_INTRO);
    waitForText(PWN_GUIDE_INTRO, "Tap this bar");

    server.dropLink();
    waitFor(PWN_MSG_BOX);
    EXPECT_FALSE(isOpen(PWN_GUIDE_INTRO) || isOpen(PWN_GUIDE_MASKINPUT));
    EXPECT_TRUE(guide().isOnGuideStep());
    tapText(PWN_MSG_BOX, "Reconnect");

    waitForText(PWN_GUIDE_INTRO, "Tap this bar");
    EXPECT_EQ(node(PWN_GUIDE_INTRO, intro::kArrow).runningActionCount(), 1);
    EXPECT_FALSE(tryTap(PWN_MAIN_BOTTOM, tags::mainbottom::kShop));
    tap(PWN_HERO_BAR, tags::mainherobar::kState);
    EXPECT_TRUE(isOpen(PWN_HERO_STATE));
}

TEST_F(Guide, ARunningStepThatTheTableLacksCountsAsDone) {
    enterAt(20031);

    waitUntil("the guide waits for its next step", [&] { return storedPosition() == 20039; });
    EXPECT_FALSE(isOpen(PWN_GUIDE_MASKINPUT));
}

TEST_F(Guide, StepsThatWatchThePlayerEndWhenTheirGoalIsMet) {
    overrideFile("config/etc/newhand_guide.csv",
                 "2000,0,0,,10,20000\n2001,0,0,,6,1\n2002,0,0,,4,0,1,1001\n"
                 "2003,0,0,,7,3\n2004,0,0,,5,63,10\n2005,0,0,,8\n2006,0,0,,1,2,3\n");
    enterAt(20001);
    tap(PWN_GUIDE_INTRO);
    EXPECT_TRUE(guide().canSwapCombatCardPos());
    EXPECT_FALSE(guide().canSwapCombatCardPos());

    const auto stepAfter = [&](const std::function<void()>& deed) {
        pass(200ms);
        const int before = storedPosition() / 10;
        deed();
        pass(200ms);
        return std::pair{before, storedPosition()};
    };
    EXPECT_EQ(stepAfter([&] {
                  server.player().openSlots = 2;
                  server.player().formation[1].card = {.id = 2};
              }),
              std::pair(2001, 20021));
    EXPECT_EQ(stepAfter([&] { server.player().formation[0].worn[1] = {.id = 1001}; }),
              std::pair(2002, 20031));
    EXPECT_EQ(stepAfter([] { guide().reportCardInfoCurrCardIdx(3); }), std::pair(2003, 20041));
    EXPECT_EQ(stepAfter([] { guide().reportJiuguanBetData(std::vector(100, 10)); }), std::pair(2004, 20051));
    EXPECT_TRUE(guide().canRecoverCombatCardLife());
    EXPECT_EQ(stepAfter([] { guide().forceStepNext(); }), std::pair(2005, 20061));
    EXPECT_EQ(stepAfter([] { hero().setMissionPassInfo(1, 3, 1, 1, 0); }), std::pair(2006, 20069));
}

TEST_F(Guide, EnteringTheGameMovesPositionsThatCannotBeTakenUpHalfway) {
    overrideFile("config/etc/newhand_guide.csv",
                 "2010,0,0,,10,1\n2011,0,0,,10,1\n2012,0,0,,9\n"            // talks without a screen
                 "2029,0,0,,2,43\n2038,29,1,,2,30\n2041,0,0,,3,47\n"        // halfway through a game
                 "2050,8,1,,9\n2051,0,0,,9\n2052,0,0,,9\n2053,0,0,,3,71\n"  // at the compare list
                 "2060,0,0,,10,1\n2061,0,0,,10,1\n2062,30,1,,10,1\n2063,0,0,,3,71\n"  // in a circle
                 "2070,0,0,,9\n2071,71,1,,8\n");
    launchBare();
    const std::pair<int, int> cases[] = {
        {0, 1000009},   {7342, 19999},  {12031, 12089}, {12101, 12089}, {15002, 15069},
        {12039, 12039}, {20101, 20121}, {20291, 20201}, {20381, 20371}, {20412, 20401},
        {20531, 20501}, {20631, 20631}, {20711, 20691},
    };
    for (const auto& [stored, resumed] : cases) {
        hero().setCustomData(0, stored, false);
        guide().onEnterGameScene();
        EXPECT_EQ(hero().getCustomData(0), resumed) << stored;
    }
}

}  // namespace
