// The story: the opening, scenarios and chapters, and the step list with whatever a server may send.

#include "tags/mission.h"

#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "gamemain/app/game_app.h"
#include "gamemain/data/item_table.h"
#include "gamemain/logic/mission/mission_logic.h"
#include "gamemain/logic/mission/mission_records.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/ui/busy_overlay.h"
#include "gamemain/ui/game_window.h"
#include "netpackets/messages/mission.h"
#include "sandbox/server/combat.h"
#include "tags/account.h"
#include "tags/chat.h"
#include "tags/combat.h"
#include "tags/home.h"
#include "tags/shop.h"
#include "tests/support/journey.h"

namespace {

using testing::ElementsAre;
using Step = GameLogic_Mission::MStepType;
using Position = std::pair<int, int>;
namespace list = tags::missionscenario;
namespace box = tags::missionsubmit;
namespace dialog = tags::missiondialog;

constexpr WindowId kScenarios = PWN_MISSION_SCENARIO_LIST;
constexpr int kCurrentChallenge = 3000;
constexpr auto kFlash = 400ms;

GameLogic_Mission& missions() {
    return logic<GameLogic_Mission>();
}

Position passed() {
    return {hero().getMissionPassChapterNo(), hero().getMissionPassScenarioNo()};
}

struct Mission : Journey {
    /// A role that has won everything before this scenario, at the list of its chapter.
    void enterAt(int chapter, int scenario) {
        sandbox::Player& player = server.player();
        player.level = 100;  // the highest, so no level-up box comes between
        player.story = {.chapter = chapter, .scenario = scenario, .backgroundId = chapter};
        player.story.scores.assign((chapter - 1) * 10 + scenario - 1, 2);
        enterGame();
        withoutPictures([this] { tap(PWN_HOME_PAGE, tags::homepage::kStory); });
        server.forgetRequests();
    }

    /// Wins scenario 2 of chapter 1, whose advance asked at the entry is late, and goes on to the win's
    /// second page, whose OK asks for the next advance.
    void winWhileTheEntrysAdvanceIsLate() {
        server.delayNext(qk::kMsgPlayerAdvance, 30'000);
        enterAt(1, 2);
        tap(kScenarios, kCurrentChallenge);
        skipDialogue();
        tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
        waitFor(PWN_COMBAT_WIN_EX, 60s);
        tap(PWN_COMBAT_WIN_EX, tags::combatwinex::kNext);
    }

    /// Plays these steps in place of the current scenario's.
    void play(std::initializer_list<qk::CArray<int32_t, 2>> steps) {
        server.answerNext(qk::CAnsGetTaskStageInfo{.m_TaskStage = steps, .m_NotReached = 1});
        tap(kScenarios, kCurrentChallenge);
    }

    /// Where a finger goes for a control, found without the frames that a tap runs until it is shown.
    static engine::Point centreOf(WindowId window, int tag) {
        return windows().getWindow(window)->getNodeByID(tag)->worldBoundingBox().center();
    }

    /// A tap that lets the game run only a moment, so that what is on its way comes after it.
    void tapAtOnce(WindowId window, int tag) {
        const engine::Point centre = centreOf(window, tag);
        client.engine().touchBegan(0, centre);
        client.engine().touchEnded(0, centre);
        pass(100ms);
    }

    void skipDialogue() {
        pass(kFlash);
        tap(PWN_MISSION_DIALOG, dialog::kSkip);
        waitClosed(PWN_MISSION_DIALOG);
    }

    void skipCombat() {
        skipFight();
        waitClosed(PWN_COMBAT);
    }

    /// Hurries through a scenario, and through the change of chapters if that follows.
    void playThrough(Position position) {
        missions().execScenario(position.first, position.second);
        settle();
        waitUntil("the scenario is over", [this] {
            settle();
            missions().onAwardWindowClose();
            missions().onCombatActionEnd();
            missions().onMissionSubmitWindowClose();
            missions().onMissionDialogEnd();
            missions().onMissionAcceptWindowClose();
            windows().closeAllWindow();
            return !missions().isStepRunning();
        });
        settle();
    }
};

TEST_F(Mission, ANewRoleReadsTheOpeningAndWinsTheFirstScenario) {
    launchToLogin();
    withoutPictures([this] {
        tap(PWN_LOGIN, tags::login::kEnter);
        tap(PWN_CREATE_ROLE, tags::createrole::kJoin);
    });
    waitFor(PWN_STARTUP_STORY);
    EXPECT_FALSE(shows(PWN_STARTUP_STORY, "the tower is empty"));
    tap(PWN_STARTUP_STORY);
    EXPECT_TRUE(shows(PWN_STARTUP_STORY, "the tower is empty"));
    tap(PWN_STARTUP_STORY);

    for (const std::string& speaker :
         {std::string("Old Wen"), {"Tea Girl Mei"}, hero().getRoleName(), {"Old Wen"}}) {
        EXPECT_TRUE(shows(PWN_MISSION_DIALOG, speaker + ":"));
        pass(kFlash);
        tap(PWN_MISSION_DIALOG, dialog::kNext);
    }
    waitClosed(PWN_MISSION_DIALOG);
    EXPECT_EQ(text(PWN_MISSION_SUBMIT, box::kName), "The Silent Bell");
    EXPECT_EQ(text(PWN_MISSION_SUBMIT, box::kAwardText), "Red Tassel x1");
    tap(PWN_MISSION_SUBMIT, box::kAccept);

    EXPECT_EQ(text(kScenarios, list::kTitle), "Chapter 1: The Silent Bell");
    EXPECT_TRUE(isEnabled(kScenarios, kCurrentChallenge));
    EXPECT_FALSE(isEnabled(kScenarios, 10002));
    EXPECT_FALSE(hero().isNew());

    tap(kScenarios, kCurrentChallenge);
    waitFor(PWN_MISSION_DIALOG);
    skipDialogue();
    skipCombat();
    tap(PWN_COMBAT_WIN_EX, tags::combatwinex::kNext);
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    tapText(PWN_LEVELUP_BOX, "OK");
    EXPECT_EQ(passed(), Position(1, 2));
    EXPECT_EQ(hero().getNormalMissionInfo(), 12);
    EXPECT_EQ(count(kScenarios, list::kStar3), 1u);
}

TEST_F(Mission, AScenarioThatPromisesAHeroShowsThatHero) {
    enterAt(1, 2);
    const auto picture = [this](std::string_view promise) {
        return dynamic_cast<engine::Sprite&>(node(kScenarios, list::kGate, inRowOf(promise)))
            .texture()
            ->name();
    };
    const auto icon = [](std::string_view card) {
        int id = 1;
        while (id < 1000 && itemTable().getItemName(id) != card) ++id;
        return engine::textures().load(itemTable().getItemIconFilePath(id))->name();
    };
    EXPECT_EQ(picture("Hero: Tea Girl Mei"), icon("Tea Girl Mei"));
    EXPECT_EQ(picture("Hero: Novice Kong"), icon("Novice Kong"));
    EXPECT_EQ(picture("Prize: Iron Sword"), icon("Road Bandit")) << "a prize that is no hero shows the band";
}

TEST_F(Mission, AScenarioPlaysItsDialogueTreasureAndFightThenAdvances) {
    enterAt(1, 2);
    EXPECT_FALSE(isEnabled(kScenarios, 10001)) << "the first scenario cannot be replayed";
    tap(kScenarios, kCurrentChallenge);
    EXPECT_TRUE(shows(PWN_MISSION_DIALOG, "fallen off the cart"));
    skipDialogue();
    EXPECT_TRUE(shows(PWN_COMBAT_WIN, "Small Pill"));
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    waitFor(PWN_COMBAT_WIN_EX, 60s);
    tap(PWN_COMBAT_WIN_EX, tags::combatwinex::kNext);
    EXPECT_TRUE(shows(PWN_COMBAT_WIN, "Tea Girl Mei"));
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);

    EXPECT_THAT(server.receivedIds(), ElementsAre(1228, 1019, 1098, 1022, 1091, 1023, 1020));
    EXPECT_EQ(passed(), Position(1, 3));
    EXPECT_EQ(hero().getHealth(), 195);
    EXPECT_TRUE(isEnabled(kScenarios, 10002));
    EXPECT_TRUE(isVisible(kScenarios, list::kCurrent, inRowOf("Hemp Robe")));
}

TEST_F(Mission, AWinWhileTheEntrysAdvanceIsLateMovesTheStoryOn) {
    winWhileTheEntrysAdvanceIsLate();
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    pass(30s);
    settle();
    EXPECT_EQ(server.count(qk::kMsgPlayerAdvance), 1) << "the win asks for its own advance";
    EXPECT_TRUE(logged(".. msgid:1020 waits for the answer of the one before it"));
    EXPECT_EQ(passed(), Position(1, 3));
    EXPECT_TRUE(isEnabled(kScenarios, 10002));
    EXPECT_TRUE(isVisible(kScenarios, list::kCurrent, inRowOf("Hemp Robe")));
}

TEST_F(Mission, AnAdvanceThatWaitedAndIsRefusedAfterThePlayerLeftOpensNothingWhereHeIs) {
    winWhileTheEntrysAdvanceIsLate();
    server.refuseNext(qk::kMsgPlayerAdvance, 2025);  // the scenario is not over: its steps are asked next
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    EXPECT_TRUE(logged(".. msgid:1020 waits for the answer of the one before it"));
    const int stepsAsked = server.count(qk::kMsgGetTaskStageInfo);
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kShop);
    ASSERT_TRUE(isOpen(PWN_SHOP));
    pass(31s);
    settle();
    EXPECT_EQ(server.count(qk::kMsgGetTaskStageInfo), stepsAsked + 1) << "the refusal asks for the steps";
    EXPECT_TRUE(isOpen(PWN_SHOP));
    EXPECT_FALSE(isOpen(PWN_MAIN_BACK)) << "the story's backdrop opened over the shop";
    EXPECT_FALSE(isOpen(kScenarios));
}

TEST_F(Mission, AFightAnsweredLateIsPlayedItsAwardsShownAndTheStoryMovesOn) {
    enterAt(1, 2);
    tap(kScenarios, kCurrentChallenge);
    skipDialogue();
    EXPECT_TRUE(shows(PWN_COMBAT_WIN, "Small Pill"));
    server.delayNext(qk::kMsgCombatTaskStage, 12'000);
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    EXPECT_TRUE(isOpen(PWN_LOADING)) << "the player sees that he waits";
    waitFor(PWN_COMBAT_WIN_EX, 60s);
    tap(PWN_COMBAT_WIN_EX, tags::combatwinex::kNext);
    EXPECT_TRUE(shows(PWN_COMBAT_WIN, "Tea Girl Mei"));
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    EXPECT_EQ(server.count(qk::kMsgCombatTaskStage), 1);
    EXPECT_EQ(passed(), Position(1, 3));
    EXPECT_TRUE(isVisible(kScenarios, list::kCurrent, inRowOf("Hemp Robe")));
}

TEST_F(Mission, AnAdvanceLostWithItsLinkIsAskedAgainOnTheNext) {
    sandbox::Player& player = server.player();
    player.level = 100;
    player.story = {.chapter = 1, .scenario = 2, .backgroundId = 1};
    player.story.scores.assign(2, 2);  // the second scenario is won, and the story has not moved on yet
    server.ignoreNext(qk::kMsgPlayerAdvance);
    enterGame();
    EXPECT_EQ(passed(), Position(1, 2));
    server.dropLink();
    tapText(PWN_MSG_BOX, "Reconnect");
    waitUntil("the player is back", [] { return gameApp().getGameState() == GAME_STATE_IN_GAME; });
    settle();
    EXPECT_EQ(server.count(qk::kMsgPlayerAdvance), 2);
    EXPECT_EQ(passed(), Position(1, 3));
    tap(PWN_HOME_PAGE, tags::homepage::kStory);
    EXPECT_TRUE(isVisible(kScenarios, list::kCurrent, inRowOf("Hemp Robe")));
}

TEST_F(Mission, ATapOnTheChatBubbleThatADialogueHidesOpensNoChat) {
    enterAt(1, 2);
    server.delayNext(qk::kMsgGetTaskStageInfo, 1000);
    tap(kScenarios, kCurrentChallenge);
    // The finger is on the bubble when the dialogue begins and hides it, and lifts afterwards.
    const engine::Point bubble = centreOf(PWN_DRAG_CHAT_LAYER, tags::dragchat::kBubble);
    ASSERT_FALSE(isOpen(PWN_MISSION_DIALOG));
    client.engine().touchBegan(0, bubble);
    // Frame by frame: a hidden screen keeps its controls, and the finger's touch, for a moment only.
    for (int frame = 0; frame < 80 && !isOpen(PWN_MISSION_DIALOG); ++frame) pass(25ms);
    ASSERT_FALSE(isOpen(PWN_DRAG_CHAT_LAYER));
    client.engine().touchEnded(0, bubble);
    settle();
    EXPECT_FALSE(isOpen(PWN_CHAT));
    EXPECT_TRUE(isOpen(PWN_MISSION_DIALOG));
}

// The list is opened again, as the answer with a scenario's steps does, while a finger is down on its Claim:
// the opening waits for the finger to lift, so the tap still has its effect.
TEST_F(Mission, ATapOnTheListAsAnAnswerOpensItAgainHasItsEffect) {
    enterAt(1, 4);
    const engine::Point claim = centreOf(kScenarios, list::kClaim);
    client.engine().touchBegan(0, claim);
    pass(25ms);
    windows().openWindow(kScenarios, 1);
    pass(25ms);
    client.engine().touchEnded(0, claim);
    settle();
    EXPECT_EQ(server.count(qk::kMsgTaskGetExAward), 1) << "the tap did nothing";
    EXPECT_TRUE(isOpen(kScenarios));
}

// The player is taken to the shop while his scenario's treasure is late, as the guide or the way out may take
// him: the treasure shows him no award list there, and the story's advance after it brings no scenario list
// over the shop.
TEST_F(Mission, AStoryLeftForTheShopWhileItsTreasureIsLateBringsNoListOverTheShop) {
    enterAt(1, 4);
    server.delayNext(qk::kMsgOpenStageBox, 2000);
    play({{Step::MStep_Treasure, 0}});
    ASSERT_EQ(server.count(qk::kMsgOpenStageBox), 1);
    windows().closeAllFullScreenWindow();
    windows().openWindow(PWN_SHOP);
    pass(3s);
    waitUntil("the story has advanced", [this] { return server.count(qk::kMsgPlayerAdvance) == 1; });
    settle();
    EXPECT_TRUE(isOpen(PWN_SHOP));
    EXPECT_FALSE(isOpen(kScenarios)) << "the story's advance brought the list over the shop";
    EXPECT_FALSE(isOpen(PWN_COMBAT_WIN));
}

// The link drops as a timed step of the story runs, and the relogin is late: the step ends meanwhile, but the
// story asks for its advance only once the game is back, with the game's own entry, never beside the relogin.
TEST_F(Mission, AStepThatEndsWhileTheGameIsAwayAsksNothingBeforeItIsBack) {
    enterAt(1, 4);
    play({{Step::MStep_NpcBorn, 1}});
    server.delayNext(qk::kMsgRelogin, 3000);
    server.dropLink();
    tapText(PWN_MSG_BOX, "Reconnect");
    waitUntil("the relogin has come", [this] { return server.count(qk::kMsgRelogin) == 1; });
    waitClosed(PWN_PLEASE_WAIT);
    settle();
    const std::vector<sandbox::Exchange>& exchanges = server.exchanges();
    const auto relogin = std::ranges::find(exchanges, qk::kMsgRelogin, &sandbox::Exchange::id);
    ASSERT_TRUE(relogin != exchanges.end() && relogin->answeredUs);
    for (auto later = relogin + 1; later != exchanges.end() && later->arrivedUs < *relogin->answeredUs;
         ++later)
        EXPECT_EQ(later->id, qk::kMsgHeartbeat);
}

TEST_F(Mission, AStoryWhosePlayerWentToTheChatMeanwhileWaitsForHim) {
    enterAt(1, 2);
    server.delayNext(qk::kMsgGetTaskStageInfo, 1000);
    tap(kScenarios, kCurrentChallenge);
    // Quick fingers, while the story is on its way.
    tapAtOnce(PWN_DRAG_CHAT_LAYER, tags::dragchat::kBubble);
    tapAtOnce(PWN_CHAT, tags::chat::kWhispersTab);
    tapAtOnce(PWN_CHAT, tags::chat::kChoose);
    ASSERT_TRUE(isOpen(PWN_CHAT_TARGET_NAME));
    pass(2s);
    EXPECT_FALSE(isOpen(PWN_MISSION_DIALOG)) << "the story does not come over the chat that he chose";
    EXPECT_TRUE(isOpen(PWN_CHAT_TARGET_NAME));
}

TEST_F(Mission, ALostFightLeavesTheScenarioToBeTriedAgain) {
    enterAt(1, 4);
    server.feature<sandbox::Combats>().forceOutcome(false);
    tap(kScenarios, kCurrentChallenge);
    skipCombat();
    tap(PWN_COMBAT_LOSE, tags::combatlose::kOk);
    EXPECT_EQ(passed(), Position(1, 4));

    server.feature<sandbox::Combats>().forceOutcome(true);
    tap(kScenarios, kCurrentChallenge);
    skipCombat();
    settle();
    EXPECT_EQ(passed(), Position(1, 5));
}

TEST_F(Mission, TooLittleEnergyAsksForNoStepsUntilARefillIsUsed) {
    server.player().health = 4;
    enterAt(1, 4);
    tap(kScenarios, kCurrentChallenge);
    EXPECT_EQ(server.count(qk::kMsgGetTaskStageInfo), 0);
    // A pick soon after another is no tap to swallow: it says again what it lacks.
    tap(PWN_NEED_HEALTH_TIP, tags::needhealthtip::kClose);
    tap(kScenarios, kCurrentChallenge);
    EXPECT_TRUE(isOpen(PWN_NEED_HEALTH_TIP));
    tap(PWN_NEED_HEALTH_TIP, tags::needhealthtip::kBuy);
    tap(PWN_SHOP_BUY_TIP, tags::shopbuytip::kBuy);
    tap(PWN_NEED_HEALTH_TIP, tags::needhealthtip::kUse);
    pass(500ms);
    tap(kScenarios, kCurrentChallenge);
    EXPECT_TRUE(isOpen(PWN_COMBAT));
}

TEST_F(Mission, TheTenthScenarioLeadsToTheNextChapterAndItsExtraAwardIsClaimedOnce) {
    enterAt(1, 10);
    tap(kScenarios, list::kClaim);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "too early"));
    tapText(kScenarios, "next chapter");
    EXPECT_TRUE(shows(PWN_MSG_TIP, "not open yet"));
    waitClosed(PWN_MSG_TIP);

    tap(kScenarios, kCurrentChallenge);
    skipDialogue();
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    EXPECT_EQ(server.count(qk::kMsgPlayerAdvance), 0);
    tap(PWN_MISSION_SUBMIT, box::kSubmit);
    EXPECT_TRUE(shows(PWN_MISSION_DIALOG, "Ferrywoman Lu:"));
    skipDialogue();
    EXPECT_EQ(text(PWN_MISSION_SUBMIT, box::kName), "Lantern River");
    tap(PWN_MISSION_SUBMIT, box::kAccept);
    EXPECT_EQ(passed(), Position(2, 1));
    EXPECT_EQ(server.player().story.chapter, 2);

    tap(kScenarios, list::kClaim);
    EXPECT_TRUE(shows(PWN_COMBAT_WIN, "Red Tassel"));
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    EXPECT_FALSE(isEnabled(kScenarios, list::kClaim));
    picture(kScenarios, "claimed");
    EXPECT_EQ(server.count(qk::kMsgTaskGetExAward), 2);
    tapText(kScenarios, "next chapter");
    EXPECT_EQ(text(kScenarios, list::kTitle), "Chapter 2: Lantern River");
}

TEST_F(Mission, ALevelUpAtTheEndOfAChapterIsReadBeforeTheChapterIsHandedIn) {
    server.player().level = 100;
    enterAt(1, 10);
    server.player().level = 1;
    server.player().exp = 0;
    tap(kScenarios, kCurrentChallenge);
    skipDialogue();
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    waitFor(PWN_MISSION_SUBMIT);
    waitFor(PWN_LEVELUP_BOX);
    picture(PWN_LEVELUP_BOX, "chapter");
    EXPECT_FALSE(tryTap(PWN_MISSION_SUBMIT, box::kSubmit)) << "the level-up box lies in front";
    tapText(PWN_LEVELUP_BOX, "OK");
    tap(PWN_MISSION_SUBMIT, box::kSubmit);
    EXPECT_TRUE(shows(PWN_MISSION_DIALOG, "Ferrywoman Lu:"));
}

TEST_F(Mission, AWonFightGivesTheSilverThatItsRowAndItsVictoryTell) {
    enterAt(2, 1);
    const std::string promised = text(kScenarios, list::kSilver, inRowOf("Small Stone"));
    const int64_t before = server.player().silver;
    server.feature<sandbox::Combats>().forceOutcome(true);
    tap(kScenarios, kCurrentChallenge);
    waitUntil("the fight", [this] { return isOpen(PWN_MISSION_DIALOG) || isOpen(PWN_COMBAT); });
    if (isOpen(PWN_MISSION_DIALOG)) skipDialogue();
    skipCombat();
    waitFor(PWN_COMBAT_WIN_EX);
    EXPECT_EQ(text(PWN_COMBAT_WIN_EX, tags::combatwinex::kMoney), "+" + promised);
    EXPECT_EQ(std::to_string(server.player().silver - before), promised);
}

TEST_F(Mission, ALateAnswerToTheStoryTabOpensNoListOverTheTabChosenSince) {
    server.player().level = 100;
    server.player().story = {.chapter = 1, .scenario = 4, .backgroundId = 1};
    server.player().story.scores.assign(3, 2);
    enterGame();
    server.delayNext(qk::kMsgGetTaskCurMinInfo, 12'000);
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kStory);
    pass(1s);
    EXPECT_FALSE(tryTap(PWN_MAIN_BOTTOM, tags::mainbottom::kShop)) << "he waits for the story's page";
    // A page that opens meanwhile by other ways, as the guide's, is where he is now.
    windows().closeAllFullScreenWindow();
    windows().openWindow(PWN_SHOP);
    pass(13s);
    settle();
    EXPECT_TRUE(isOpen(PWN_SHOP));
    EXPECT_FALSE(isOpen(kScenarios)) << "over the shop";
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kStory);
    waitFor(kScenarios);
    EXPECT_FALSE(isOpen(PWN_SHOP));
}

TEST_F(Mission, AnEarlierChapterIsReplayedFromTheGridAndALaterOneIsLocked) {
    enterAt(2, 3);
    tap(kScenarios, list::kBack);
    tapText(PWN_MISSION_CHAPTER_LIST, "The White Peak");
    EXPECT_TRUE(shows(PWN_MSG_TIP, "not reached"));
    waitClosed(PWN_MSG_TIP);
    tapText(PWN_MISSION_CHAPTER_LIST, "The Silent Bell");
    EXPECT_EQ(count(kScenarios, list::kStar2), 10u);
    EXPECT_EQ(count(kScenarios, list::kStar3), 0u);
    EXPECT_TRUE(isOpen(PWN_MISSION_CHAPTER_LIST));
    tapAt(desktop::centreOf(node(PWN_MISSION_CHAPTER_LIST, 2)));
    EXPECT_TRUE(shows(kScenarios, "Chapter 1")) << "the grid behind the list takes no touches";

    // A pick waits under the busy overlay until it is answered, or until the player takes the way out.
    server.ignoreNext(qk::kMsgSetUserTaskInfo);
    tap(kScenarios, 10003);
    pass(500ms);
    EXPECT_FALSE(tryTap(kScenarios, 10003));
    EXPECT_EQ(server.count(qk::kMsgSetUserTaskInfo), 1);
    takeTheWayOut();
    tap(PWN_HOME_PAGE, tags::homepage::kStory);
    tap(kScenarios, list::kBack);
    tapText(PWN_MISSION_CHAPTER_LIST, "The Silent Bell");
    tap(kScenarios, 10003);
    const auto jump = server.last<qk::CReqSetUserTaskInfo>();
    EXPECT_EQ(Position(jump.m_TaskPos, jump.m_TaskSubPos), Position(1, 3));
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    EXPECT_EQ(passed(), Position(2, 3));
}

TEST_F(Mission, ANewRoleCanWinTheWholeStoryWithWhatItGainsOnTheWay) {
    enterGame();
    skipGallery();
    sandbox::Player& player = server.player();
    const auto isLast = [&] { return player.story.scores.size() == 30 && player.story.scores.back() > 0; };
    for (int tries = 0; !isLast(); ++tries) {
        ASSERT_LT(tries, 36) << "stuck in " << testing::PrintToString(passed());
        for (int slot = 0; slot < player.openSlots && !player.cards.empty(); ++slot) {
            if (player.formation[slot].card.id != 0) continue;
            player.formation[slot].card = player.cards.back();
            player.cards.pop_back();
        }
        playThrough(passed());
    }
    EXPECT_GE(player.level, 40);
    EXPECT_EQ(player.openSlots, sandbox::Player::kSlots);
}

TEST_F(Mission, TimedStepsLastAndAnUnknownNpcIsNoObstacle) {
    enterAt(1, 4);
    server.ignoreNext(qk::kMsgPlayerAdvance);
    play({{Step::MStep_StartUp, 0},
          {Step::MStep_NpcBorn, 99},
          {Step::MStep_NpcBorn, 9999},
          {Step::MStep_ForePlay, 0}});
    pass(5s);
    EXPECT_TRUE(logged("npc born :9999"));
    EXPECT_TRUE(missions().isStepRunning()) << "a pause at the end of the list waits for another step";

    server.answerNext(qk::CAnsGetTaskStageInfo{.m_TaskStage = {{Step::MStep_Null, 0}}});
    dispatcher().sendMsg(qk::CReqGetTaskStageInfo{});
    pass(200ms);
    EXPECT_FALSE(missions().isStepRunning());
    EXPECT_EQ(server.count(qk::kMsgPlayerAdvance), 1);
}

TEST_F(Mission, RefusedStepsEndAndADialogueBehindThemIsReportedWhenItCloses) {
    enterAt(1, 4);
    server.refuseNext(qk::kMsgOpenStageBox, sandbox::kBagFull);
    server.refuseNext(qk::kMsgCombatTaskStage, sandbox::kNotYet);
    server.refuseNext(qk::kMsgPlayerAdvance, 2024);
    play({{Step::MStep_Treasure, 0}, {Step::MStep_Combat, 1}, {Step::MStep_Dialog, 1}});
    waitFor(PWN_MISSION_DIALOG);
    EXPECT_EQ(server.count(qk::kMsgGetTalkDownInfo), 0);
    skipDialogue();
    EXPECT_EQ(server.count(qk::kMsgGetTalkDownInfo), 1);

    waitClosed(PWN_MSG_TIP);
    tap(kScenarios, kCurrentChallenge);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "goes no further"));
    EXPECT_EQ(server.count(qk::kMsgGetTaskStageInfo), 1);
}

TEST_F(Mission, TheContinueButtonResumesACancelledCombat) {
    enterAt(1, 4);
    server.refuseNext(qk::kMsgGetCompareList, sandbox::kNotYet);
    server.ignoreNext(qk::kMsgPlayerAdvance);
    tap(kScenarios, kCurrentChallenge);
    missions().sendCombatReq_cancel();
    // The story's pages give way to the notice and its button, over the story's backdrop and beside the bars.
    for (const WindowId id : {PWN_LOADING, PWN_VS_TABLE}) windows().closeWindow(id);
    windows().closeAllFullScreenWindow();
    for (const WindowId id : {PWN_MAIN_BACK, PWN_MAIN_MISSION_INFO, PWN_MISSION_DO_NEXT})
        windows().openWindow(id);
    // Long enough for the refreshes that were never answered to be asked again beside them.
    pass(10s);

    tap(PWN_MAIN_MISSION_INFO, 3000);
    EXPECT_TRUE(isOpen(PWN_COMBAT));
    EXPECT_FALSE(isOpen(PWN_MISSION_DO_NEXT));
    EXPECT_EQ(server.count(qk::kMsgGetTaskStageInfo), 1);
}

// An impatient player picks the scenario again while its fight's line-up is on the way: the steps that are
// starting serve the second pick too, so the line-up is asked for once and one fight is played.
TEST_F(Mission, TheSameScenarioPickedAgainWhileItsFightStartsIsPlayedOnce) {
    enterAt(1, 4);
    server.delayNext(qk::kMsgGetCompareList, 3000);
    play({{Step::MStep_Combat, 1}});
    pass(200ms);
    ASSERT_EQ(server.count(qk::kMsgGetCompareList), 1);
    const auto pick = server.last<qk::CReqSetUserTaskInfo>();
    missions().execScenario(pick.m_TaskPos, pick.m_TaskSubPos);
    waitFor(PWN_COMBAT);
    settle();
    EXPECT_EQ(server.count(qk::kMsgSetUserTaskInfo), 2);
    EXPECT_EQ(server.count(qk::kMsgGetCompareList), 1);
    EXPECT_EQ(server.count(qk::kMsgCombatTaskStage), 1);
}

// An impatient player picks the scenario again while its steps are on the way, and they come first: the story
// has begun on the dialogue when the second pick is answered, and that answer, which finds him no longer on
// the list, starts nothing again under the dialogue that he reads.
TEST_F(Mission, APickAnsweredAfterItsStoryBeganStartsNothingAgain) {
    enterAt(1, 2);
    server.delayNext(qk::kMsgGetTaskStageInfo, 1000);
    tap(kScenarios, kCurrentChallenge);
    ASSERT_EQ(server.count(qk::kMsgGetTaskStageInfo), 1);
    server.delayNext(qk::kMsgSetUserTaskInfo, 2500);
    tapAtOnce(kScenarios, kCurrentChallenge);
    ASSERT_EQ(server.count(qk::kMsgSetUserTaskInfo), 2);
    waitFor(PWN_MISSION_DIALOG);
    pass(3s);
    EXPECT_EQ(server.count(qk::kMsgGetTaskStageInfo), 1) << "the late pick asked for the steps again";
    skipDialogue();
    waitFor(PWN_COMBAT_WIN);
    EXPECT_TRUE(shows(PWN_COMBAT_WIN, "Small Pill")) << "the story does not go on to its treasure";
    EXPECT_EQ(server.count(qk::kMsgGetTaskStageInfo), 1);
}

// The player picks another scenario while the steps of the one picked first are late: that answer is for a
// list that the new pick cleared, so it opens nothing, and the new pick's steps are played once.
TEST_F(Mission, StepsAskedForAnEarlierPickOpenNothingAndTheNewPickIsPlayedOnce) {
    enterAt(1, 4);
    constexpr std::string_view kStepsTaken = "recv curr Scenario info:";
    const size_t stepsTaken = loggedLines(kStepsTaken).size();
    server.delayNext(qk::kMsgGetTaskStageInfo, 3000);
    server.delayNext(qk::kMsgGetTaskStageInfo, 3000);
    missions().execScenario(1, 3);
    pass(200ms);
    ASSERT_EQ(server.count(qk::kMsgGetTaskStageInfo), 1);
    missions().execScenario(1, 2);
    pass(3s);
    EXPECT_TRUE(logged("the steps asked for an earlier pick are dropped"));
    EXPECT_FALSE(isOpen(PWN_MISSION_DIALOG)) << "the earlier pick's answer started the story";
    waitFor(PWN_MISSION_DIALOG);
    EXPECT_TRUE(shows(PWN_MISSION_DIALOG, "fallen off the cart"));
    settle();
    EXPECT_EQ(server.count(qk::kMsgGetTaskStageInfo), 2);
    EXPECT_EQ(loggedLines(kStepsTaken).size(), stepsTaken + 1) << "the steps were added twice";
}

// The player waits for his fight's line-up, however late, and cannot start another scenario meanwhile.
TEST_F(Mission, ALateLineUpKeepsThePlayerWaitingForItsFight) {
    enterAt(1, 4);
    server.delayNext(qk::kMsgGetCompareList, 8000);
    play({{Step::MStep_Combat, 1}});
    pass(6s);
    EXPECT_TRUE(isVisible(PWN_LOADING, kBusyWayOut));
    EXPECT_FALSE(tryTap(kScenarios, 10002));
    waitFor(PWN_COMBAT);
    EXPECT_EQ(server.count(qk::kMsgCombatTaskStage), 1);
    skipCombat();
    EXPECT_TRUE(isOpen(PWN_MAIN_BOTTOM));
}

TEST_F(Mission, AnInstanceIntroductionAnnouncesTheAwardAndTheInstance) {
    enterAt(1, 4);
    play({{Step::MStep_IntroInst, 1}});
    tap(PWN_MISSION_SUBMIT, box::kSubmit);
    EXPECT_TRUE(shows(PWN_MISSION_EXTRA_AWARD, "Red Tassel x1"));
    EXPECT_TRUE(shows(PWN_MISSION_EXTRA_AWARD, "Bandit Hollow is open"));
    tap(PWN_MISSION_EXTRA_AWARD, tags::missionextraaward::kGo);
    EXPECT_FALSE(isOpen(PWN_MISSION_EXTRA_AWARD));
}

TEST_F(Mission, LinesInACircleEndAndAMissingIndentTextIndentsNothing) {
    overrideFile("config/etc/dialog.csv", "id\n1,Echo,-1,0,2,There\n2,<nicheng>,0,9,1,And back\n");
    overrideFile("l10n/zh_cn.xml", "<Strings/>");
    launchBare();
    skipGallery();
    windows().openWindowWith<PWN_MISSION_DIALOG>(1);
    EXPECT_EQ(text(PWN_MISSION_DIALOG, dialog::kText1), "There");
    tap(PWN_MISSION_DIALOG, dialog::kNext);
    EXPECT_EQ(text(PWN_MISSION_DIALOG, dialog::kText6), "And back");
    tap(PWN_MISSION_DIALOG, dialog::kNext);
    waitClosed(PWN_MISSION_DIALOG, 1s);
    EXPECT_THAT(takeMisses(), testing::Contains("text 24"));
}

TEST_F(Mission, ProgressAtAFinishedFurthestScenarioMovesOnWithoutTakingSteps) {
    enterAt(1, 4);
    const qk::CTaskData furthest{.m_TaskPos = 1, .m_TaskSubPos = 4};
    server.answerNext(qk::CAnsPlayerAdvance{.m_TaskPos = 1,
                                            .m_TaskSubPos = 5,
                                            .m_TaskBackgroundID = 3,
                                            .m_TaskStage = {{Step::MStep_Dialog, 1}}});
    server.push(qk::CAnsGetTaskInfo{
        .m_TaskPos = 1, .m_TaskSubPos = 4, .m_Model = 1, .m_Score = 3, .m_MaxTaskData = furthest});
    settle();
    EXPECT_EQ(passed(), Position(1, 5));
    EXPECT_EQ(hero().getNormalMissionInfo(), 15);
    EXPECT_EQ(hero().getMissionScore(1, 4), 3);
    EXPECT_EQ(hero().getMissionBackgroundID(), 1);
    EXPECT_THAT(server.receivedIds(), ElementsAre(1020));
}

}  // namespace
