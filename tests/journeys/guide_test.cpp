/*
 * Drives the newcomers' guide, with small tables written for one behaviour and with the route that
 * ships in the pack. The guide's position lives in the first entry of the player's custom data as
 * ten times the step plus a digit for its state, so 20011 is step 2001 under way. Tests store a
 * position, enter the game, do what the step asks for, and read the talk, the input mask and the
 * new position. The route's tests also restart at stored positions and take away what a step
 * needs, to see that the player is not locked in.
 */
#include "tags/guide.h"

#include <algorithm>

#include "gamemain/data/item_ids.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/logic/lottery/lottery_records.h"
#include "gamemain/shared/award_item.h"
#include "gamemain/ui/game_window.h"
#include "gamemain/ui/widgets/layer_event.h"
#include "gamemain/ui/window_groups.h"
#include "gamemain/windows/lottery/jiuguan.h"
#include "netpackets/messages/player_status.h"
#include "sandbox/server/combat.h"
#include "tags/account.h"
#include "tags/combat.h"
#include "tags/common.h"
#include "tags/formation.h"
#include "tags/growth.h"
#include "tags/home.h"
#include "tags/lottery.h"
#include "tags/mission.h"
#include "tests/support/grid_cells.h"
#include "tests/support/journey.h"
#include "tests/support/on_screen.h"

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
    // The table has to be replaced before the game starts and reads it, hence in the constructor.
    Guide() { overrideFile("config/etc/newhand_guide.csv", kTable); }

    void enterAt(int position) {
        // Level 5 is below the 8 that step 2004 waits for, so the guide stops after step 2002
        // until a test raises the level.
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
    // The guide's own rules are closed as well as the taps: this step allows neither a swap of
    // cards nor the tax.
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
    // Every change goes to the server in order. A step ends in 1 when it starts and in 0 when it
    // is done, with a 2 in between for step 2002. The final 9 says that the guide waits, here
    // because step 2004 needs level 8.
    EXPECT_THAT(positions, ElementsAre(20000, 20011, 20010, 20021, 20022, 20020, 20029));
    EXPECT_FALSE(guide().isOnGuideStep());
    EXPECT_TRUE(tryTap(PWN_HOME_PAGE, tags::homepage::kInstances));
}

TEST_F(Guide, TheTalkLeavesFreeTheButtonOfABoxThatOpensBeneathIt) {
    enterAt(20001);
    waitForText(PWN_GUIDE_INTRO, "Welcome to the valley");
    windows().openWindowWith<PWN_COMBAT_WIN_EX>(AwardList{{item::kExperience, 120}, {item::kMoney, 500}});
    pass(500ms);
    // Compared after half a second, when the talk has had time to move out of the way of the
    // button.
    const engine::Rect talk = node(PWN_GUIDE_INTRO, intro::kPanel).worldBoundingBox();
    EXPECT_FALSE(talk.intersects(node(PWN_COMBAT_WIN_EX, tags::combatwinex::kNext).worldBoundingBox()));
    picture(PWN_GUIDE_INTRO, "box");
    tap(PWN_COMBAT_WIN_EX, tags::combatwinex::kNext);
    // The box has not used up the talk: it still takes its own tap before the guide goes on.
    tap(PWN_GUIDE_INTRO);
    waitForText(PWN_GUIDE_INTRO, "Tap this bar");
}

TEST_F(Guide, APausedStepStartsWithItsConditionAndTheHandFollowsItsTarget) {
    enterAt(20029);
    pass(2s);
    EXPECT_FALSE(isOpen(PWN_GUIDE_MASKINPUT));

    // Raises the level on the client, which is enough to meet the condition of step 2004.
    hero().setLevel(8);
    waitForText(PWN_GUIDE_INTRO, "settings");
    // Moves the target after the hand has been placed, so a hand that was positioned once would
    // now be off.
    windows().getWindow(PWN_MAIN_TOP_BAR)->scrollView(tags::maintopbar::kStrip).setOffset({-120, 0});
    pass(200ms);
    const float target = windows().getWindowChildNodePos(PWN_MAIN_TOP_BAR, tags::maintopbar::kSettings).x;
    const engine::Node& hand = node(PWN_GUIDE_INTRO, intro::kPointer);
    // The hand's right edge is its x plus its width. With a tolerance of 14 around target - 14 it
    // has to lie between 28 units left of the target and the target itself.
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
    // The guide's windows go while the link is down, but the step stays on, so that it can be
    // shown again after the reconnect.
    EXPECT_FALSE(isOpen(PWN_GUIDE_INTRO) || isOpen(PWN_GUIDE_MASKINPUT));
    EXPECT_TRUE(guide().isOnGuideStep());
    tapText(PWN_MSG_BOX, "Reconnect");

    waitForText(PWN_GUIDE_INTRO, "Tap this bar");
    // A second bounce started on top of the first would give 2 here and make the arrow move
    // wrongly.
    EXPECT_EQ(node(PWN_GUIDE_INTRO, intro::kArrow).runningActionCount(), 1);
    EXPECT_FALSE(tryTap(PWN_MAIN_BOTTOM, tags::mainbottom::kShop));
    tap(PWN_HERO_BAR, tags::mainherobar::kState);
    EXPECT_TRUE(isOpen(PWN_HERO_STATE));
}

TEST_F(Guide, StandsAsideWhileABoxCoversItsTarget) {
    /// A modal screen whose backdrop takes every touch, and closes at one.
    struct Cover : GameWindow {
        Cover() : GameWindow({.name = "Cover", .modal = true}) {}
        void onLoad() override {
            setRoot(std::make_shared<engine::Layer>());
            auto backdrop = std::make_shared<LayerEvent>();
            backdrop->setTag(1);
            backdrop->addListener(LAYER_EVENT_CLICK, [this](engine::Node&) { close(); });
            root().add(backdrop);
        }
    };
    // Borrows the id of a window that this test does not need, so that the cover can be opened
    // like a regular screen.
    constexpr WindowId kCover = PWN_JIUGUAN_RULE;
    addScreen<kCover, Cover>();
    enterAt(20001);
    tap(PWN_GUIDE_INTRO);
    waitForText(PWN_GUIDE_INTRO, "Tap this bar");
    windows().openWindow(kCover);
    settle();
    EXPECT_FALSE(isOpen(PWN_GUIDE_INTRO) || isOpen(PWN_GUIDE_MASKINPUT));
    // Unlike a lost link, a covering box takes the guide off its step, so its restrictions do not
    // apply meanwhile.
    EXPECT_FALSE(guide().isOnGuideStep()) << "the player is free";
    tap(kCover, 1);
    waitForText(PWN_GUIDE_INTRO, "Tap this bar");
    EXPECT_TRUE(isOpen(PWN_GUIDE_MASKINPUT));
    // Standing aside and coming back does not move the position on: step 2001 is still under way.
    EXPECT_EQ(storedPosition(), 20011);
}

TEST_F(Guide, ARunningStepThatTheTableLacksCountsAsDone) {
    // The table jumps from 2002 to 2004, so step 2003 is a gap. It is closed with the state 9, and
    // the guide then waits for step 2004, whose level is not reached.
    enterAt(20031);

    waitUntil("the guide waits for its next step", [&] { return storedPosition() == 20039; });
    EXPECT_FALSE(isOpen(PWN_GUIDE_MASKINPUT));
}

TEST_F(Guide, StepsThatWatchThePlayerEndWhenTheirGoalIsMet) {
    // One step for each kind of event under test, in the order in which the deeds below meet them.
    // It replaces the table from the constructor and so must come before the game is entered.
    overrideFile("config/etc/newhand_guide.csv",
                 "2000,0,0,,10,20000\n2001,3,10001,,6,1\n2002,3,10001,,4,0,1,1001\n"
                 "2003,3,10001,,7,3\n2004,3,10001,,5,63,10\n2005,3,10001,,8\n2006,3,10001,,1,2,3\n"
                 "2007,3,10001,,11\n");
    enterAt(20001);
    tap(PWN_GUIDE_INTRO);
    // The permission is good for one swap: the first question uses it up and the second is
    // refused.
    EXPECT_TRUE(guide().canSwapCombatCardPos());
    EXPECT_FALSE(guide().canSwapCombatCardPos());

    // Gives the step before and the full position after. Dividing by 10 drops the state, so 20011
    // becomes 2001, and the expected 20021 says that step 2002 has started. The wait before the
    // deed lets the previous change settle.
    const auto stepAfter = [&](const std::function<void()>& deed) {
        pass(200ms);
        const int before = storedPosition() / 10;
        deed();
        pass(200ms);
        return std::pair{before, storedPosition()};
    };
    EXPECT_EQ(stepAfter([&] {
                  // The second slot has to be open before it can hold a card.
                  server.player().openSlots = 2;
                  server.player().formation[1].card = {.id = 2};
              }),
              std::pair(2001, 20021));
    EXPECT_EQ(stepAfter([&] { server.player().formation[0].worn[1] = {.id = 1001}; }),
              std::pair(2002, 20031));
    EXPECT_EQ(stepAfter([] { guide().reportCardInfoCurrCardIdx(3); }), std::pair(2003, 20041));
    // A hundred places with a bet of 10 each, so the place 63 that the step watches holds the 10
    // it asks for.
    EXPECT_EQ(stepAfter([] { guide().reportJiuguanBetData(std::vector(100, 10)); }), std::pair(2004, 20051));
    EXPECT_TRUE(guide().canRecoverCombatCardLife());
    EXPECT_FALSE(isOpen(PWN_GUIDE_MASKINPUT)) << "no checker raises anything for this type";
    // Neither this kind of step nor the last one in the table ends through something that the
    // player does here, so it is pushed on by hand.
    EXPECT_EQ(stepAfter([] { guide().forceStepNext(); }), std::pair(2005, 20061));
    EXPECT_TRUE(isOpen(PWN_GUIDE_MASKINPUT));
    EXPECT_EQ(stepAfter([] { hero().setMissionPassInfo(1, 3, 1, 1, 0); }), std::pair(2006, 20071));
    EXPECT_FALSE(isOpen(PWN_GUIDE_MASKINPUT)) << "nor for a type that this client does not know";
    EXPECT_TRUE(tryTap(PWN_MAIN_BOTTOM, tags::mainbottom::kShop));
}

TEST_F(Guide, EnteringTheGameMovesPositionsThatCannotBeTakenUpHalfway) {
    overrideFile("config/etc/newhand_guide.csv",
                 "2010,0,0,,10,1\n2011,0,0,,10,1\n2012,0,0,,9\n"            // talks without a screen
                 "2029,0,0,,2,43\n2038,29,1,,2,30\n2041,0,0,,3,47\n"        // halfway through a game
                 "2050,8,1,,9\n2051,0,0,,9\n2052,0,0,,9\n2053,0,0,,3,71\n"  // at the compare list
                 "2060,0,0,,10,1\n2061,0,0,,10,1\n2062,30,1,,10,1\n2063,0,0,,3,71\n"  // in a circle
                 "2070,0,0,,9\n2071,71,1,,8\n");
    launchBare();
    // Pairs of the position stored and the one found after entry. 20101 passes over the two talks
    // 2010 and 2011 and starts at 2012; 20531 goes back to 2050, where its chain of steps begins;
    // 12039 and 20631 stay as they are.
    const std::pair<int, int> cases[] = {
        {0, 1000009},   {7342, 19999},  {12031, 12089}, {12101, 12089}, {15002, 15069},
        {12039, 12039}, {20101, 20121}, {20291, 20201}, {20381, 20371}, {20412, 20401},
        {20531, 20501}, {20631, 20631}, {20711, 20691},
    };
    for (const auto& [stored, resumed] : cases) {
        // Entry is played by calling the handler directly after setting the position, so a single
        // start serves all the pairs.
        hero().setCustomData(0, stored, false);
        guide().onEnterGameScene();
        EXPECT_EQ(hero().getCustomData(0), resumed) << stored;
    }
}

TEST_F(Guide, TheTavernComesBackWithTheBetsThatTheStepHandsIt) {
    overrideFile("config/etc/newhand_guide.csv", "2010,41,1002102,,5,2,1\n2011,75,1,,7,0\n");
    addScreen<PWN_JIUGUAN, GWindowJiuguan>();
    server.player().silver = 10'000;
    enterAt(1000009);
    // The player first leaves a bet of his own in the tavern. What is shown later must come from
    // the step and not from this visit.
    windows().openWindow(PWN_JIUGUAN, TAVERN_BETTING);
    tap(PWN_JIUGUAN, tags::jiuguan::kBet5);
    windows().closeWindow(PWN_JIUGUAN);

    const auto bets = [&] {
        std::string shown;
        for (int place = 0; place < kTavernBetPlaces; ++place)
            shown += text(PWN_JIUGUAN, tags::jiuguan::kBets0 + place);
        return shown;
    };
    // A betting step puts one bet on each place before its own; the soul picker's step comes back to no bets.
    for (const auto& [position, shown] : {std::pair{20101, "11000000"}, {20111, "00000000"}}) {
        hero().setCustomData(0, position, false);
        guide().onEnterGameScene();
        EXPECT_EQ(bets(), shown) << position;
        // Closed so that the next position opens the tavern anew instead of finding it as the last
        // round left it.
        windows().closeWindow(PWN_JIUGUAN);
    }
}

/// The pack's own route, as a new player meets it.
struct Route : Journey {
    Route() { enableGuide(); }

    int storedPosition() { return server.player().customData[0]; }

    void readDialogue() {
        // Waits before the first look, which gives a dialogue time to open, and again after each
        // tap. When none is open it returns without a tap, so it can be called where a dialogue
        // may or may not come.
        for (pass(400ms); isOpen(PWN_MISSION_DIALOG); pass(400ms))
            tap(PWN_MISSION_DIALOG, tags::missiondialog::kNext);
    }
    /// Fights the scenario that the list offers, up to its results.
    void fightCurrentScenario() {
        tap(PWN_MISSION_SCENARIO_LIST, kCurrentChallenge);
        // Some scenarios start with a dialogue and others go straight to the fight, so either one
        // ends the wait.
        waitUntil("the dialogue or the fight",
                  [&] { return isOpen(PWN_MISSION_DIALOG) || isOpen(PWN_COMBAT); });
        settle();
        if (isOpen(PWN_MISSION_DIALOG)) {
            EXPECT_FALSE(isOpen(PWN_GUIDE_INTRO)) << "the talk gives way to the dialogue";
        }
        readDialogue();
        skipFight();
        waitClosed(PWN_COMBAT);
    }
    /// Reads each result of the fight as a player does, and closes it by the button that it offers. The guide
    /// says nothing over them.
    void readResults() {
        // Listed in the order in which they can appear, because a result that is passed over is
        // not looked for again. One that is not open after 1.5 seconds is skipped, for instance
        // when the fight brings no new level.
        const std::pair<WindowId, int> results[] = {{PWN_COMBAT_WIN_EX, tags::combatwinex::kNext},
                                                    {PWN_COMBAT_WIN, tags::combatwin::kOk},
                                                    {PWN_LEVELUP_BOX, tags::levelupbox::kConfirm}};
        for (const auto& [result, button] : results) {
            pass(1500ms);
            if (!isOpen(result)) continue;
            EXPECT_FALSE(isOpen(PWN_GUIDE_INTRO)) << "the guide talks over result " << result;
            tap(result, button);
        }
    }
    /// The talk's text, once the guide has shown it.
    void expectTalk(std::string_view words) { waitForText(PWN_GUIDE_INTRO, words); }
    /// The talk lies clear of the control that it asks for, once the hand has found that.
    void expectTalkClearOf(WindowId window, int tag) {
        // The talk may still move once the hand has found its target, so its rectangle is measured
        // after a pause.
        pass(500ms);
        const engine::Rect talk = node(PWN_GUIDE_INTRO, intro::kPanel).worldBoundingBox();
        EXPECT_FALSE(talk.intersects(node(window, tag).worldBoundingBox()))
            << "tag " << tag << " of " << window;
    }

    /// Starts the game again at a stored position, with the role as the route has left it there.
    void restartAt(int stored) {
        sandbox::Player& player = server.player();
        player.level = 8;
        // Dropping the state digit gives the step. 12129 is step 1212 and still belongs to the
        // first chapter; 12131 is step 1213, which needs the story won up to the second scenario
        // of the second chapter, with 11 scores.
        const bool isAtTheStart = stored / 10 < 1213;
        player.story = {.chapter = isAtTheStart ? 1 : 2, .scenario = isAtTheStart ? 1 : 2};
        player.story.scores.assign(isAtTheStart ? 0 : 11, 2);
        // Restarts follow one another on the same player, so gear and cards that an earlier round
        // put on are taken off and the bag is set afresh. The stone is added to the stock, which
        // therefore grows by one a round.
        player.formation[0].worn = {};
        player.formation[1].card = {};
        player.equipment = {{.id = kIronSword}};
        player.cards = {{.id = kTeaGirl}};
        player.gain(sandbox::award::goods(item::kLittleStone, 1));
        // Stored before the game is entered, since entry is where the guide takes its position up.
        player.customData[0] = stored;
        withoutPictures([this] { enterGame(); });
    }
    /// A page, the hero bar and the chat bubble are drawn: the pixels under each are not the black of an
    /// empty screen.
    void expectAWholeScreen() {
        // Measured on the picture and not on the windows alone, because a page can count as open
        // and still leave the screen black.
        const std::optional<engine::Image> screen = client.screenshot();
        ASSERT_TRUE(screen);
        const auto isDrawn = [&](WindowId window, int tag) {
            return isVisible(window, tag) &&
                   support::blackShare(*screen, node(window, tag).worldBoundingBox()) < 0.5;
        };
        // A band over the full width of 720, from 400 up to 800.
        const engine::Rect middle{{0, 400}, {720, 400}};
        EXPECT_LT(support::blackShare(*screen, middle), 0.5) << "the middle of the screen is black";
        EXPECT_TRUE(std::ranges::any_of(window_groups::kFullScreens, [this](WindowId id) {
            return isOpen(id);
        })) << "no page";
        EXPECT_TRUE(isDrawn(PWN_HERO_BAR, tags::mainherobar::kState)) << "no hero bar";
        EXPECT_TRUE(isDrawn(PWN_DRAG_CHAT_LAYER, tags::dragchat::kBubble)) << "no chat button";
    }

    static constexpr int kCurrentChallenge = 3000, kIronSword = 1001, kTeaGirl = 2;
};

TEST_F(Route, LeadsANewPlayerThroughTheStoryAndTheFirstFightToASword) {
    launchToLogin();
    withoutPictures([this] {
        tap(PWN_LOGIN, tags::login::kEnter);
        tap(PWN_CREATE_ROLE, tags::createrole::kJoin);
    });
    waitFor(PWN_STARTUP_STORY);
    // The guide must keep quiet until the opening story and its dialogue are over and the mission
    // is accepted.
    EXPECT_FALSE(isOpen(PWN_GUIDE_MASKINPUT));
    tap(PWN_STARTUP_STORY);
    tap(PWN_STARTUP_STORY);
    readDialogue();
    EXPECT_FALSE(isOpen(PWN_GUIDE_INTRO) || isOpen(PWN_GUIDE_MASKINPUT));
    tap(PWN_MISSION_SUBMIT, tags::missionsubmit::kAccept);

    expectTalk("Welcome, pupil");
    tap(PWN_GUIDE_INTRO);
    expectTalk("cart tracks");
    expectTalkClearOf(PWN_MISSION_SCENARIO_LIST, kCurrentChallenge);
    picture(PWN_GUIDE_INTRO, "challenge");
    EXPECT_FALSE(tryTap(PWN_MAIN_BOTTOM, tags::mainbottom::kShop));
    fightCurrentScenario();
    picture(PWN_COMBAT_WIN_EX, "first");
    readResults();

    expectTalk("Iron Sword");
    pass(500ms);
    picture(PWN_GUIDE_INTRO, "won");
    tap(PWN_GUIDE_INTRO);
    expectTalk("stand in the formation");
    expectTalkClearOf(PWN_MAIN_BOTTOM, tags::mainbottom::kFormation);
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kFormation);
    expectTalk("place for a weapon");
    EXPECT_FALSE(isOpen(PWN_COMBAT_WIN_EX) || isOpen(PWN_COMBAT_WIN) || isOpen(PWN_LEVELUP_BOX));
    // The link is cut in the middle of the way to the weapon. The guide does not resume on the
    // formation screen but one talk earlier, so the same two taps are made again.
    server.dropLink();
    tapText(PWN_MSG_BOX, "Reconnect");
    expectTalk("stand in the formation");  // a new entry into the game goes back to the home page
    EXPECT_TRUE(isOpen(PWN_HOME_PAGE));
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kFormation);
    expectTalk("place for a weapon");
    expectTalkClearOf(PWN_CARD_INFO, tags::cardinfo::kWeapon);
    tap(PWN_CARD_INFO, tags::cardinfo::kWeapon);
    expectTalk("Take the Iron Sword");
    // The picker's cells have no fixed tag for an item, so the tag is looked up by the name that
    // the cell shows.
    expectTalkClearOf(PWN_CHOICE_EQUIP, support::cellTag(PWN_CHOICE_EQUIP, "Iron Sword"));
    picture(PWN_GUIDE_INTRO, "picker");
    tap(PWN_CHOICE_EQUIP, support::cellTag(PWN_CHOICE_EQUIP, "Iron Sword"));
    expectTalk("Much better");
    tap(PWN_GUIDE_INTRO);
    waitClosed(PWN_GUIDE_MASKINPUT);
    // Step 1212 is done and its state 9 says that the guide waits. The next test starts from
    // exactly this position.
    EXPECT_EQ(storedPosition(), 12129) << "waiting for the second place";
    EXPECT_EQ(server.player().formation[0].worn[1].id, kIronSword);
}

/// Where the first journey stops, with the story won up to the second chapter, as a role has it by then: with
/// no stone and no silver, which the fight before the forge gives.
TEST_F(Route, LeadsTheRoleOnToASecondCardTheForgeAndItsLastWord) {
    // A reference, so the checks further down see the card and the level that the server has
    // written.
    sandbox::Player& player = server.player();
    player.level = 8;
    player.story = {.chapter = 2, .scenario = 1, .backgroundId = 2};
    // Ten scores stand for the scenarios won so far; the fight below adds the next one.
    player.story.scores.assign(10, 2);
    player.formation[0].worn[1].id = kIronSword;
    player.cards.push_back({.id = kTeaGirl});
    player.customData[0] = 12129;
    enterGame();
    EXPECT_FALSE(isOpen(PWN_GUIDE_MASKINPUT));
    tap(PWN_HOME_PAGE, tags::homepage::kStory);

    // The fight is lost on purpose first. The outcome has to be set back to a win below, or the
    // second fight would be lost too.
    server.feature<sandbox::Combats>().forceOutcome(false);
    tap(PWN_MISSION_SCENARIO_LIST, kCurrentChallenge);
    skipFight();
    tap(PWN_COMBAT_LOSE, tags::combatlose::kOk);
    EXPECT_FALSE(isOpen(PWN_GUIDE_MASKINPUT)) << "a lost fight leaves the guide waiting";
    server.feature<sandbox::Combats>().forceOutcome(true);
    fightCurrentScenario();
    readResults();
    expectTalk("second place");
    tap(PWN_GUIDE_INTRO);
    expectTalk("formation again");
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kFormation);
    expectTalk("empty second place");
    expectTalkClearOf(PWN_CARD_INFO, tags::cardinfo::kSlot1);
    picture(PWN_GUIDE_INTRO, "slot");
    tap(PWN_CARD_INFO, tags::cardinfo::kSlot1);
    expectTalk("Choose a fighter");
    expectTalkClearOf(PWN_CHOICE_CARD, support::cellTag(PWN_CHOICE_CARD, "Tea Girl Mei"));
    tap(PWN_CHOICE_CARD, support::cellTag(PWN_CHOICE_CARD, "Tea Girl Mei"));
    expectTalk("Now the sword");
    EXPECT_EQ(player.formation[1].card.id, kTeaGirl);
    tap(PWN_GUIDE_INTRO);
    expectTalk("back home");
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHome);
    expectTalk("Strengthen is in the menu");
    expectTalkClearOf(PWN_MAIN_TOP_BAR, tags::maintopbar::kIntensify);
    picture(PWN_GUIDE_INTRO, "menu");
    tap(PWN_MAIN_TOP_BAR, tags::maintopbar::kIntensify);
    expectTalk("all the stones");
    expectTalkClearOf(PWN_INTENSIFY, tags::intensify::kLargest);
    picture(PWN_GUIDE_INTRO, "forge");
    tap(PWN_INTENSIFY, tags::intensify::kLargest);
    expectTalk("strike");
    expectTalkClearOf(PWN_INTENSIFY, tags::intensify::kIntensify);
    picture(PWN_GUIDE_INTRO, "strike");
    tap(PWN_INTENSIFY, tags::intensify::kIntensify);
    expectTalk("how it has grown");
    // Skips the counting of levels, after which the wait makes sure that there is a button to
    // point at.
    tapAt({20, 640});
    waitUntil("the result can be left",
              [&] { return isVisible(PWN_INTENSIFY_RESULT, tags::intensifyresult::kGoOn); });
    expectTalkClearOf(PWN_INTENSIFY_RESULT, tags::intensifyresult::kGoOn);
    picture(PWN_GUIDE_INTRO, "result");
    tap(PWN_INTENSIFY_RESULT, tags::intensifyresult::kGoOn);
    expectTalk("That is all");
    EXPECT_GT(player.formation[0].worn[1].level, 1);
    tap(PWN_GUIDE_INTRO);
    waitClosed(PWN_GUIDE_MASKINPUT);
    // Step 1310 with state 9: no step follows, and from here on the guide leaves the bars free.
    EXPECT_EQ(storedPosition(), 13109) << "the last step, done";
    EXPECT_FALSE(logic<GameLogic_Guide>().isOnGuideStep());
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHome);
    EXPECT_TRUE(tryTap(PWN_MAIN_BOTTOM, tags::mainbottom::kShop));
}

/// The guide stands aside, unmasked, while what a step points at cannot be touched, and takes the step up
/// again once it can.
struct RouteWithout : Route {
    /// Brings the role to the talk about the second place, or on to the forge.
    void comeBackAt(int position) {
        sandbox::Player& player = server.player();
        player.level = 8;
        player.story = {.chapter = 2, .scenario = 2, .backgroundId = 2};
        player.story.scores.assign(11, 2);
        player.formation[0].worn[1].id = kIronSword;
        player.customData[0] = position;
        enterGame();
    }
    void reachTheForge() {
        comeBackAt(12191);
        expectTalk("Strengthen is in the menu");
        tap(PWN_MAIN_TOP_BAR, tags::maintopbar::kIntensify);
        waitFor(PWN_INTENSIFY);
        settle();
    }
    void reachThePicker() {
        comeBackAt(12151);
        expectTalk("empty second place");
        tap(PWN_CARD_INFO, tags::cardinfo::kSlot1);
        waitFor(PWN_CHOICE_CARD);
        settle();
    }
    // Either window is enough to hold the player: the mask blocks his taps and the talk lies over
    // the screen.
    bool holdsThePlayer() { return isOpen(PWN_GUIDE_MASKINPUT) || isOpen(PWN_GUIDE_INTRO); }
    void giveStones(int count) { server.player().gain(sandbox::award::goods(item::kLittleStone, count)); }

    static constexpr int kButcherTu = 7;
};

TEST_F(RouteWithout, StonesTheForgeSellsSomeBeforeTheGuidePointsAtThem) {
    // The gold pays for the stone that the test buys at the forge.
    server.player().gold = 100;
    reachTheForge();
    // Without stones the forge shows its offers in place of the panel, so the guide has nothing to
    // point at and lets go.
    EXPECT_FALSE(holdsThePlayer()) << "the largest count is hidden";
    tap(PWN_INTENSIFY, tags::intensify::kBuy, nth(1));
    tapText(PWN_SHOP_BUY_TIP, "Buy", nth(1));
    tapText(PWN_COMBAT_WIN, "OK");
    expectTalk("all the stones");
    tap(PWN_INTENSIFY, tags::intensify::kLargest);
    expectTalk("strike");
    tap(PWN_INTENSIFY, tags::intensify::kIntensify);
    expectTalk("how it has grown");
}

// The busy overlay stands over the control that the guide raises too, so that a guided tap waits for the
// answer like any other.
TEST_F(RouteWithout, AGuidedTapWaitsUnderTheBusyOverlay) {
    giveStones(5);
    reachTheForge();
    expectTalk("all the stones");
    tap(PWN_INTENSIFY, tags::intensify::kLargest);
    expectTalk("strike");
    // The answer takes three seconds, so the overlay is still up when the second tap is tried half
    // a second later. That tap must not become a second strike.
    server.delayNext(qk::kMsgUpEquip, 3000);
    tap(PWN_INTENSIFY, tags::intensify::kIntensify);
    pass(500ms);
    ASSERT_TRUE(isOpen(PWN_LOADING));
    picture(PWN_LOADING, "guided");
    EXPECT_FALSE(tryTap(PWN_INTENSIFY, tags::intensify::kIntensify));
    expectTalk("how it has grown");
    EXPECT_EQ(server.count(qk::kMsgUpEquip), 1);
}

TEST_F(RouteWithout, SilverNoStonesGoInAndTheForgeLetsThePlayerGo) {
    server.player().silver = 0;
    giveStones(5);
    reachTheForge();
    expectTalk("all the stones");
    // No silver means that the largest count is 0. The step cannot lead to a strike, and the guide
    // has to let go instead of pointing at a greyed button.
    tap(PWN_INTENSIFY, tags::intensify::kLargest);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "silver"));
    settle();
    EXPECT_FALSE(holdsThePlayer()) << "striking is greyed without stones";
    picture(PWN_INTENSIFY, "greyed");
    EXPECT_TRUE(tryTap(PWN_MAIN_BOTTOM, tags::mainbottom::kHome));
    // Entering again passes over the rest of the forge and brings the closing talk, so the player
    // is not led back to a strike that he cannot pay for.
    enterGame();
    expectTalk("That is all");
}

TEST_F(RouteWithout, SilverSpentElsewhereTheRefusedForgeHoldsTheCountWithinWhatIsLeft) {
    server.player().silver = 1000;
    giveStones(5);
    reachTheForge();
    tap(PWN_INTENSIFY, tags::intensify::kLargest);
    expectTalk("strike");
    // The silver goes after the count was chosen, and the client still offers the strike. The
    // server's refusal is what tells it, and the count must then fall to 0.
    server.player().silver = 0;
    settle();
    tap(PWN_INTENSIFY, tags::intensify::kIntensify);
    tapText(PWN_MSG_BOX, "Cancel");
    settle();
    EXPECT_EQ(text(PWN_INTENSIFY, tags::intensify::kCount), "0");
    EXPECT_FALSE(holdsThePlayer()) << "nothing is left to strike with";
    EXPECT_TRUE(tryTap(PWN_MAIN_BOTTOM, tags::mainbottom::kHome));
}

TEST_F(RouteWithout, AOneStarCardThePickerLetsThePlayerChooseAnotherEvenAfterALogin) {
    server.player().cards = {{.id = kButcherTu}};
    reachThePicker();
    EXPECT_FALSE(holdsThePlayer());
    // A new login at the same step opens the picker again, and there too the guide must not hold
    // the player, since the card that it would point at is missing.
    enterGame();
    waitFor(PWN_CHOICE_CARD);
    settle();
    EXPECT_FALSE(holdsThePlayer()) << "a login comes back to the picker";
    tap(PWN_CHOICE_CARD, support::cellTag(PWN_CHOICE_CARD, "Butcher Tu"));
    // The step is met by another card in the second place as well, so the guide goes on.
    expectTalk("Now the sword");
    EXPECT_EQ(server.player().formation[1].card.id, kButcherTu);
}

TEST_F(RouteWithout, RoomOnScreenThePickerShowsTheOneStarCardThatTheGuidePointsAt) {
    sandbox::Player& player = server.player();
    // Ids 7 to 21 make fifteen cards ahead of the Tea Girl, enough to push her cell out of view
    // until the list is scrolled.
    for (int id = kButcherTu; id < kButcherTu + 15; ++id)
        player.cards.push_back({.id = id});  // two and three stars
    player.cards.push_back({.id = kTeaGirl});
    reachThePicker();
    expectTalk("Choose a fighter");
    pass(500ms);
    picture(PWN_GUIDE_INTRO, "scrolled");
    const int cell = support::cellTag(PWN_CHOICE_CARD, "Tea Girl Mei");
    const engine::Node* shown = windows().getWindow(PWN_CHOICE_CARD)->getNodeByID(cell);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->worldBoundingBox().empty())
        << "the list has brought the cell into view, since no finger can scroll it";
    // The tagged node is a part of the cell, so the tile around it is measured. Its box on screen
    // must be as high as its scaled frame, less one unit for rounding, or the edge of the list
    // would be cutting it off.
    const engine::Node& tile = *shown->parent();
    EXPECT_GE(tile.worldBoundingBox().size.height, tile.frameSize().height * tile.scaleY() - 1)
        << "the whole cell, with its name";
    tap(PWN_CHOICE_CARD, cell);
    expectTalk("Now the sword");
}

TEST_F(Route, ALoginHalfwayComesBackToAScreenFromWhichTheRouteGoesOn) {
    /// After a new start at `stored`: the talk shown (none: the guide waits unmasked), the control that it
    /// points at (a picker's cell by its name, or the talk itself), and the next talk.
    struct Case {
        // A case uses `cell` when it is filled, then the talk itself, then `tag`; a tag of 0 is a
        // filler for the first two.
        int stored;
        std::string_view talk;
        WindowId window;
        int tag;
        std::string_view cell;
        std::string_view next;
    };
    const Case cases[] = {
        {10001, "Welcome, pupil", PWN_GUIDE_INTRO, 0, "", "cart tracks"},  // back to the story
        {10252, "", PWN_HOME_PAGE, tags::homepage::kStory, "", ""},  // the fight's dialogue is passed over
        {12091, "stand in the formation", PWN_MAIN_BOTTOM, tags::mainbottom::kFormation, "", "for a weapon"},
        // and so is the way to the weapon, which starts again over the home page
        {12101, "stand in the formation", PWN_MAIN_BOTTOM, tags::mainbottom::kFormation, "", "for a weapon"},
        {12111, "Take the Iron Sword", PWN_CHOICE_EQUIP, 0, "Iron Sword", "Much better"},
        {12141, "formation again", PWN_MAIN_BOTTOM, tags::mainbottom::kFormation, "", "empty second place"},
        {12151, "empty second place", PWN_CARD_INFO, tags::cardinfo::kSlot1, "", "Choose a fighter"},
        {12161, "Choose a fighter", PWN_CHOICE_CARD, 0, "Tea Girl Mei", "Now the sword"},
        {12191, "Strengthen is in the menu", PWN_MAIN_TOP_BAR, tags::maintopbar::kIntensify, "",
         "all the stones"},
        {13011, "That is all", PWN_GUIDE_INTRO, 0, "", ""},  // and so is the forge
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.stored);
        restartAt(each.stored);
        if (each.talk.empty()) {
            // An absence cannot be waited for, so the guide gets two seconds in which to appear
            // wrongly.
            pass(2s);
            EXPECT_FALSE(isOpen(PWN_GUIDE_MASKINPUT));
        } else {
            expectTalk(each.talk);
        }
        // 12091 and 12101 are steps 1209 and 1210, the way to the weapon, which has to start again
        // from the home page.
        if (each.stored / 10 >= 1209 && each.stored / 10 <= 1210) {
            EXPECT_TRUE(isOpen(PWN_HOME_PAGE));
        }
        expectAWholeScreen();
        if (!each.cell.empty())
            tap(each.window, support::cellTag(each.window, each.cell));
        else if (each.window == PWN_GUIDE_INTRO)
            tap(each.window);
        else
            tap(each.window, each.tag);
        if (!each.next.empty()) expectTalk(each.next);
    }
}

/// Every position that the route stores, as a player who closes the game at that moment leaves it.
TEST_F(Route, ALoginAtAnyStoredPositionComesBackToAPageWithTheHeroBarAndTheChat) {
    // A step is listed with 1 for started and 0 for done, some with 2 for halfway, and 9 where the
    // guide waits for the next condition.
    const int stored[] = {10001, 10000, 10251, 10252, 10250, 10259, 12081, 12080, 12089, 12091, 12090,
                          12101, 12100, 12111, 12110, 12121, 12120, 12129, 12131, 12130, 12141, 12140,
                          12151, 12150, 12161, 12160, 12171, 12170, 12181, 12180, 12191, 12190, 13001,
                          13000, 13011, 13010, 13021, 13022, 13020, 13101, 13100, 13109};
    for (const int each : stored) {
        SCOPED_TRACE(each);
        restartAt(each);
        // Time for the page, the hero bar and the chat bubble to be opened and drawn before the
        // picture is judged.
        pass(2s);
        expectAWholeScreen();
        if (each == 12141) picture(PWN_GUIDE_INTRO, "restarted");
    }
}

}  // namespace
