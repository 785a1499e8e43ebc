// Logging in to the game server, and staying there.

#include "netpackets/messages/connection.h"

#include "engine/scene/node.h"
#include "gamemain/account/conn_mgr_logic.h"
#include "gamemain/app/game_app.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/game_window.h"
#include "netpackets/messages/login.h"
#include "netpackets/messages/player_data.h"
#include "tags/account.h"
#include "tags/home.h"
#include "tests/support/journey.h"

namespace {

struct Connection : Journey {
    Connection() { server.player().name = "Li Feng"; }

    void tapEnter() { tap(PWN_LOGIN, tags::login::kEnter); }
    void tapReconnect() { tapText(PWN_MSG_BOX, "Reconnect"); }

    void expectOfflineAtLogin() {
        waitFor(PWN_LOGIN);
        EXPECT_EQ(stage().getCurrSceneNo(), SCENE_LOGIN);
        EXPECT_EQ(gameApp().getGameState(), GAME_STATE_OFFLINE);
        EXPECT_FALSE(isOpen(PWN_LOAD));
        EXPECT_FALSE(server.hasClient());
    }

    /// Drops the link and takes the offer to reconnect; the relogin comes to the server, which answers it
    /// that much later.
    void reconnectWithReloginDelayed(uint32_t milliseconds) {
        server.delayNext(qk::kMsgRelogin, milliseconds);
        server.dropLink();
        tapReconnect();
        waitUntil("the relogin has come", [this] { return server.count(qk::kMsgRelogin) == 1; });
    }

    void expectAFreshLoginToWork() {
        server.forgetRequests();
        tapEnter();
        waitUntilInGame();
        EXPECT_EQ(server.receivedIds().front(), qk::kMsgLogin);
    }
};

TEST_F(Connection, TheBarCreepsWhileTheLoginIsAwaitedAndThePlayerDataIsStored) {
    server.player().customData = {1000000, 7, 8, 9};
    server.player().story.scores = {3, 2, 1, 1, 1, 1, 1, 1, 1, 1, 2};
    server.delayNext(qk::kMsgLogin, 4000);
    launchToLogin();
    tapEnter();
    const auto width = [this] { return node(PWN_LOAD, tags::load::kBar).contentSize().width; };
    const float atFifteen = width();
    node(PWN_LOAD, tags::load::kBar).setVisible(false);  // as a pack's layout may have it until then
    pass(3s);
    ASSERT_TRUE(isVisible(PWN_LOAD, tags::load::kBar));
    EXPECT_NEAR(width(), atFifteen * 22 / 15, 0.1);

    waitUntilInGame();
    EXPECT_EQ(hero().getCustomData(3), 9);
    EXPECT_EQ(hero().getMissionScore(1, 1), 3);
    EXPECT_EQ(hero().getMissionScore(2, 1), 2);
}

TEST_F(Connection, APlayerWhoIsTurnedAwayIsToldWhy) {
    launchToLogin();
    for (const auto& [error, tip] : {std::pair{1005, "did not accept"}, {1, "The login failed"}}) {
        server.refuseNext(qk::kMsgLogin, error);
        tapEnter();
        EXPECT_TRUE(shows(PWN_MSG_TIP, tip));
        expectOfflineAtLogin();
    }

    server.refuseNext(qk::kMsgLogin, 1006);
    tapEnter();
    EXPECT_TRUE(shows(PWN_MSG_BOX, "too old"));
    tapText(PWN_MSG_BOX, "OK");
    expectOfflineAtLogin();

    server.player().frozenUntil = 1;
    tapEnter();
    EXPECT_TRUE(shows(PWN_MSG_TIP, "frozen"));
    expectOfflineAtLogin();

    server.setDown(true);
    tapEnter();
    EXPECT_TRUE(shows(PWN_MSG_TIP, "The server cannot be reached."));
    expectOfflineAtLogin();
    EXPECT_EQ(server.count(qk::kMsgGetMineInfo), 0);
}

TEST_F(Connection, ALoginWhoseAnswerIsLostOrRefusedEndsAtTheLoginScreenWithinTwentySeconds) {
    launchToLogin();
    for (const qk::MsgId lost : {qk::kMsgLogin, qk::kMsgGetMineInfo}) {
        SCOPED_TRACE(lost);
        server.ignoreNext(lost);
        tapEnter();
        fastForward(19s);
        EXPECT_TRUE(isOpen(PWN_LOAD));
        waitForText(PWN_MSG_TIP, "The login failed", 2s);
        expectOfflineAtLogin();
    }
    server.refuseNext(qk::kMsgGetMineInfo, 1);
    tapEnter();
    waitForText(PWN_MSG_TIP, "The login failed");
    expectOfflineAtLogin();
    // A temporary account without an id.
    server.ignoreNext(qk::kMsgLogin);
    tapEnter();
    server.push(qk::CAnsGetTempAccount{});
    waitForText(PWN_MSG_TIP, "Sign in to an account first.");
    expectOfflineAtLogin();
    expectAFreshLoginToWork();
}

// The server is there but lost the relogin or its answer: a new link tries again, under the busy overlay. A
// server that takes links and answers no relogin ends the game after three.
TEST_F(Connection, AReloginThatIsNotAnsweredIsTriedAgainOnANewLink) {
    enterGame();
    server.ignoreNext(qk::kMsgRelogin);
    server.dropLink();
    tapReconnect();
    fastForward(19s);
    EXPECT_TRUE(isOpen(PWN_PLEASE_WAIT));
    waitForText(PWN_MSG_TIP, "connected again", 6s);
    EXPECT_EQ(gameApp().getGameState(), GAME_STATE_IN_GAME);
    EXPECT_EQ(server.count(qk::kMsgRelogin), 2);
    EXPECT_EQ(server.count(qk::kMsgLogin), 1);

    for (int relogin = 0; relogin < 3; ++relogin) server.ignoreNext(qk::kMsgRelogin);
    server.dropLink();
    tapReconnect();
    fastForward(64s);
    EXPECT_EQ(stage().getCurrSceneNo(), SCENE_MAIN);
    waitForText(PWN_MSG_TIP, "The login failed", 5s);
    EXPECT_EQ(server.count(qk::kMsgRelogin), 5);
    expectOfflineAtLogin();
    expectAFreshLoginToWork();
}

// The server resumed the game, but its answer was lost with the link: the key that the client holds is old.
TEST_F(Connection, AResumeWhoseAnswerWasLostLogsInAfreshWithTheAccountThatTheClientHolds) {
    enterGame();
    reconnectWithReloginDelayed(1000);
    server.dropLink();
    waitForText(PWN_MSG_BOX, "Reconnect");
    pass(2s);
    server.forgetRequests();
    tapReconnect();
    waitUntilInGame();
    const std::vector<int> ids = server.receivedIds();
    ASSERT_GE(ids.size(), 3u);
    EXPECT_EQ(std::vector(ids.begin(), ids.begin() + 3),
              (std::vector<int>{qk::kMsgRelogin, qk::kMsgLogin, qk::kMsgGetMineInfo}));
    EXPECT_EQ(stage().getCurrSceneNo(), SCENE_MAIN);
    EXPECT_EQ(gameApp().getGameState(), GAME_STATE_IN_GAME);
    EXPECT_FALSE(isOpen(PWN_PLEASE_WAIT));
}

// The link drops again while the relogin waits, and the server stays away: the offer comes again, the
// attempts run their course, and the login screen that follows works.
TEST_F(Connection, ALinkLostWhileTheGameResumesEndsAtALoginScreenThatWorks) {
    enterGame();
    reconnectWithReloginDelayed(5000);
    server.setDown(true);
    waitForText(PWN_MSG_BOX, "Reconnect");
    tapReconnect();
    // The first relogin's time runs out during the attempts; it was given up with its link.
    fastForward(25s);
    EXPECT_FALSE(logged("login gave up"));
    EXPECT_EQ(stage().getCurrSceneNo(), SCENE_MAIN);
    EXPECT_TRUE(isOpen(PWN_PLEASE_WAIT));
    waitForText(PWN_MSG_TIP, "The server cannot be reached.", 15s);
    expectOfflineAtLogin();

    tapEnter();
    waitForText(PWN_MSG_TIP, "The server cannot be reached.");
    expectOfflineAtLogin();
    server.setDown(false);
    expectAFreshLoginToWork();
}

// A link made before the end of the one that it replaced is reported, as after a channel's kit turned the
// player out and let him in again between two frames.
TEST_F(Connection, TheEndOfAReplacedLinkTakesNothingFromTheNewOne) {
    enterGame();
    logic<GameLogic_ConnMgr>().disconnectGameServ(true);
    logic<GameLogic_ConnMgr>().connectGameServ();
    waitForText(PWN_MSG_TIP, "connected again");
    fastForward(25s);
    EXPECT_EQ(stage().getCurrSceneNo(), SCENE_MAIN);
    EXPECT_EQ(gameApp().getGameState(), GAME_STATE_IN_GAME);
    EXPECT_TRUE(server.hasClient());
    EXPECT_EQ(server.count(qk::kMsgRelogin), 1);
}

// Between the new link and the relogin's answer the busy overlay stands: the server takes the player back
// before any tap reaches it.
TEST_F(Connection, NoTapReachesTheServerBeforeTheResumedGameIsTakenBack) {
    enterGame();
    reconnectWithReloginDelayed(3000);
    EXPECT_FALSE(tryTap(PWN_MAIN_BOTTOM, tags::mainbottom::kStory));
    tap(PWN_PLEASE_WAIT);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "Connecting, please wait."));
    waitClosed(PWN_PLEASE_WAIT);
    EXPECT_EQ(gameApp().getGameState(), GAME_STATE_IN_GAME);

    const std::vector<sandbox::Exchange>& exchanges = server.exchanges();
    const auto relogin = std::ranges::find(exchanges, qk::kMsgRelogin, &sandbox::Exchange::id);
    ASSERT_TRUE(relogin != exchanges.end() && relogin->answeredUs);
    for (auto later = relogin + 1; later != exchanges.end(); ++later) {
        if (later->arrivedUs < *relogin->answeredUs) {
            EXPECT_EQ(later->id, qk::kMsgHeartbeat);
        }
    }
}

TEST_F(Connection, ATemporaryAccountAboveLevelTwentyMustRegister) {
    server.player().level = 21;
    server.ignoreNext(qk::kMsgLogin);
    launchToLogin();
    tapEnter();
    server.push(qk::CAnsGetTempAccount{.m_TempOpenID = "guest", .m_TempOpenKey = "key"});
    waitFor(PWN_REGISTER);
    EXPECT_EQ(server.last<qk::CReqLogin>().m_AccountType, 1);
}

TEST_F(Connection, AKickOffEndsTheGameAndTheLoad) {
    enterGame();
    server.push(qk::CNotifyKickoff{});
    tapText(PWN_MSG_BOX, "OK");
    expectOfflineAtLogin();

    server.ignoreNext(qk::kMsgGetMineInfo);
    tapEnter();
    server.push(qk::CAnsGetMineInfo{});
    server.push(qk::CNotifyKickoff{});
    pass(2s);
    tapText(PWN_MSG_BOX, "OK");
    expectOfflineAtLogin();
    expectAFreshLoginToWork();
}

// The chat closes as the game gives up its resumption, and with the game gone it leaves no bubble open
// behind.
TEST_F(Connection, AChatOpenWhenTheGameIsGivenUpOpensNoBubbleAsItCloses) {
    enterGame();
    tap(PWN_DRAG_CHAT_LAYER, tags::dragchat::kBubble);
    ASSERT_TRUE(isOpen(PWN_CHAT));
    // The relogin is refused, and the fresh login that follows is never answered.
    server.refuseNext(qk::kMsgRelogin, 1005);
    server.ignoreNext(qk::kMsgLogin);
    server.dropLink();
    tapReconnect();
    fastForward(19s);
    waitForText(PWN_MSG_TIP, "The login failed", 5s);
    expectOfflineAtLogin();
    EXPECT_FALSE(isOpen(PWN_CHAT));
    EXPECT_FALSE(isOpen(PWN_DRAG_CHAT_LAYER));
}

TEST_F(Connection, AfterAKickOffTheGamesScreensStayInTheGame) {
    enterGame();
    server.push(qk::CNotifyKickoff{});
    tapText(PWN_MSG_BOX, "OK");
    waitFor(PWN_LOGIN);
    // The login scene's entry refreshes the home page that was left behind, and it opens the chat bubble.
    EXPECT_FALSE(tryTap(PWN_DRAG_CHAT_LAYER, tags::dragchat::kBubble));
    EXPECT_FALSE(isOpen(PWN_CHAT));
    EXPECT_TRUE(logged("wnd:115 belongs to no scene 1"));
    expectAFreshLoginToWork();
    EXPECT_TRUE(tryTap(PWN_DRAG_CHAT_LAYER, tags::dragchat::kBubble));
    EXPECT_TRUE(isOpen(PWN_CHAT));
}

TEST_F(Connection, ALostLinkIsResumedWithoutLoadingThePlayerAgain) {
    enterGame();
    for (int loss = 1; loss <= 2; ++loss) {
        tap(PWN_MAIN_BOTTOM, tags::mainbottom::kShop);
        server.setDown(true);
        // The box says where the game goes on.
        waitForText(PWN_MSG_BOX, "from the home page");
        tapReconnect();
        pass(5s);
        EXPECT_TRUE(isOpen(PWN_PLEASE_WAIT));
        server.setDown(false);
        waitClosed(PWN_PLEASE_WAIT);
        EXPECT_TRUE(shows(PWN_MSG_TIP, "connected again"));
        EXPECT_TRUE(isOpen(PWN_HOME_PAGE));
        EXPECT_FALSE(isOpen(PWN_SHOP));
        EXPECT_EQ(gameApp().getGameState(), GAME_STATE_IN_GAME);
        EXPECT_EQ(server.count(qk::kMsgRelogin), loss);
    }
    EXPECT_EQ(server.count(qk::kMsgGetMineInfo), 1);
}

TEST_F(Connection, ALinkThatTheServerClosesIsLostAtOnceEvenInTheMiddleOfAnAnswer) {
    const qk::Bytes notice = qk::encodeFrame(qk::CNotifyKickoff{});
    const qk::Bytes halfANotice(notice.begin(), notice.begin() + 5);
    enterGame();
    server.send(halfANotice);
    server.closeLink();
    waitForText(PWN_MSG_BOX, "Reconnect", 100ms);
    EXPECT_EQ(gameApp().getGameState(), GAME_STATE_OFFLINE);
    tapReconnect();
    waitClosed(PWN_PLEASE_WAIT);
    EXPECT_EQ(gameApp().getGameState(), GAME_STATE_IN_GAME);
    EXPECT_EQ(server.count(qk::kMsgRelogin), 1);

    // While loading, the way back is the login screen.
    server.ignoreNext(qk::kMsgGetMineInfo);
    launchToLogin();
    tapEnter();
    waitUntil("the player data is asked for", [this] { return server.count(qk::kMsgGetMineInfo) == 2; });
    server.send(halfANotice);
    server.closeLink();
    waitForText(PWN_MSG_TIP, "The connection to the server was lost.", 100ms);
    expectOfflineAtLogin();
    expectAFreshLoginToWork();
}

TEST_F(Connection, NoOtherBoxTakesThePlaceOfTheOfferToReconnect) {
    enterGame();
    tap(PWN_MAIN_TOP_BAR, tags::maintopbar::kSettings);
    // A finger is on a button that opens a box when the link drops, and lifts after the offer has come.
    const engine::Point about = windows()
                                    .getWindow(PWN_SYSTEM_SET)
                                    ->getNodeByID(tags::systemset::kAbout)
                                    ->worldBoundingBox()
                                    .center();
    client.engine().touchBegan(0, about);
    server.dropLink();
    waitForText(PWN_MSG_BOX, "Reconnect");
    client.engine().touchEnded(0, about);
    pass(1s);
    EXPECT_TRUE(shows(PWN_MSG_BOX, "Reconnect"));

    tapReconnect();
    waitClosed(PWN_PLEASE_WAIT);
    EXPECT_EQ(gameApp().getGameState(), GAME_STATE_IN_GAME);
}

// Whatever closes the offer to reconnect, such as a screen of the new player's story that resets the windows,
// a game whose link was lost is never left without a way back.
TEST_F(Connection, TheOfferToReconnectComesBackUntilThePlayerTakesIt) {
    enterGame();
    server.dropLink();
    waitForText(PWN_MSG_BOX, "Reconnect");
    windows().closeWindow(PWN_MSG_BOX);
    pass(100ms);
    EXPECT_TRUE(shows(PWN_MSG_BOX, "Reconnect"));
    tapReconnect();
    waitClosed(PWN_PLEASE_WAIT);
    settle();
    EXPECT_EQ(gameApp().getGameState(), GAME_STATE_IN_GAME);
    EXPECT_FALSE(isOpen(PWN_MSG_BOX));
}

TEST_F(Connection, ReconnectingGivesUpAfterTenTimedAttemptsAlsoWhereConnectsAreNeverAnswered) {
    for (const bool answers : {true, false}) {
        enterGame();
        if (answers)
            server.setDown(true);
        else
            server.setAnswering(false);
        tapReconnect();
        // An attempt follows once three seconds have passed, so every seventh frame of half a second; one
        // that is never answered has failed by then. The last one's failure ends it.
        fastForward(34s);
        EXPECT_TRUE(isOpen(PWN_PLEASE_WAIT));
        waitForText(PWN_MSG_TIP, "The server cannot be reached.", answers ? 2s : 5s);
        expectOfflineAtLogin();
        server.setDown(false);
        server.setAnswering(true);
        expectAFreshLoginToWork();
    }
}

TEST_F(Connection, AConnectThatIsNeverAnsweredFailsWithinSeconds) {
    launchToLogin();
    server.setAnswering(false);
    tapEnter();
    pass(2900ms);
    EXPECT_FALSE(shows(PWN_MSG_TIP, "The server cannot be reached."));
    waitForText(PWN_MSG_TIP, "The server cannot be reached.", 200ms);
    expectOfflineAtLogin();
}

TEST_F(Connection, TheHeartbeatFindsASilentServer) {
    enterGame();
    fastForward(125s);
    EXPECT_EQ(server.count(qk::kMsgHeartbeat), 12);
    server.setSilent(true);
    fastForward(53s);
    EXPECT_FALSE(isOpen(PWN_MSG_BOX));
    waitFor(PWN_MSG_BOX, 5s);
    EXPECT_EQ(gameApp().getGameState(), GAME_STATE_OFFLINE);
}

TEST_F(Connection, TenMinutesInTheBackgroundKeepTheLinkAndASecondMoreDropsIt) {
    enterGame();
    for (const auto& [absence, state] : {std::pair{600s, GAME_STATE_IN_GAME}, {601s, GAME_STATE_OFFLINE}}) {
        background();
        pass(absence);
        foreground();
        EXPECT_EQ(gameApp().getGameState(), state);
    }
    tapReconnect();
    EXPECT_EQ(server.count(qk::kMsgRelogin), 1);
}

TEST_F(Connection, AnotherNoticeOfTheSameReturnIsNoAbsence) {
    enterGame();
    background();
    pass(30s);
    foreground();
    fastForward(601s);
    // A rebuilt picture context announces the return again.
    client.engine().contextRebuilt();
    settle();
    EXPECT_EQ(gameApp().getGameState(), GAME_STATE_IN_GAME);
    EXPECT_FALSE(isOpen(PWN_MSG_BOX));
}

TEST_F(Connection, MovingTheWallClockNeitherDropsAHealthyLinkNorHidesASilentServer) {
    enterGame();
    for (const int64_t jump : {120, -3600, 3600}) {
        const int heartbeats = server.count(qk::kMsgHeartbeat);
        clock.setWallTime(clock.wallSeconds() + jump);
        fastForward(30s);
        EXPECT_EQ(gameApp().getGameState(), GAME_STATE_IN_GAME) << jump;
        EXPECT_EQ(server.count(qk::kMsgHeartbeat) - heartbeats, 3) << jump;
    }
    // Away for less than ten minutes, while the wall clock moves on by an hour.
    background();
    clock.setWallTime(clock.wallSeconds() + 3600);
    pass(30s);
    foreground();
    EXPECT_EQ(gameApp().getGameState(), GAME_STATE_IN_GAME);

    server.setSilent(true);
    clock.setWallTime(clock.wallSeconds() - 3600);
    fastForward(75s);
    EXPECT_TRUE(isOpen(PWN_MSG_BOX));
    EXPECT_EQ(gameApp().getGameState(), GAME_STATE_OFFLINE);
}

// An answer of the login that comes again after a relay, once nothing waits for it, changes nothing: a
// repeated role creation or login would load the game a second time beside the one that runs.
TEST_F(Connection, ALoginAnswerThatComesAgainChangesNothing) {
    enterGame();
    const int loads = server.count(qk::kMsgGetMineInfo);
    const std::string name = hero().getRoleName();
    server.push(qk::CAnsCreateRole{});
    server.push(qk::CAnsLogin{.m_Uid = 10001});
    server.push(qk::CAnsRelogin{});
    // Refusals too: of the login, of a role's creation, of a name suggestion.
    for (const qk::MsgId request : {qk::kMsgLogin, qk::kMsgCreateRole, qk::kMsgGetRandName})
        server.push(qk::CErrorAns{.usReqMsgID = request, .m_stResult = {.iResultID = 1005}});
    settle();
    EXPECT_NE(stage().getCurrSceneNo(), SCENE_LOGIN);
    EXPECT_TRUE(server.hasClient());
    EXPECT_FALSE(isOpen(PWN_CREATE_ROLE));
    EXPECT_EQ(server.count(qk::kMsgGetRandName), 0);
    EXPECT_EQ(server.count(qk::kMsgGetMineInfo), loads);
    EXPECT_EQ(hero().getRoleName(), name);
    EXPECT_FALSE(isOpen(PWN_MSG_TIP));
    EXPECT_EQ(gameApp().getGameState(), GAME_STATE_IN_GAME);
}

}  // namespace

TEST_F(Connection, ARelayedReloginAnswerEntersTheGameOnce) {
    enterGame();
    server.dropLink();
    waitForText(PWN_MSG_BOX, "Reconnect");
    tapText(PWN_MSG_BOX, "Reconnect");
    waitClosed(PWN_PLEASE_WAIT);
    settle();
    const int lists = server.count(qk::kMsgGetAllActive);
    const int notices = server.count(qk::kMsgGetMailList);
    server.push(qk::CAnsRelogin{});
    settle();
    EXPECT_EQ(server.count(qk::kMsgGetAllActive), lists);
    EXPECT_EQ(server.count(qk::kMsgGetMailList), notices);
}
