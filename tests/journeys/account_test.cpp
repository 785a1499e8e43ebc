// The splash, the game's own accounts, the server list and role creation.

#include "tags/account.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>

#include <fmt/format.h>

#include "engine/files/disk.h"
#include "gamemain/account/login_logic.h"
#include "gamemain/account/register_logic.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/stage/user_native_data.h"
#include "gamemain/ui/game_window.h"
#include "hosts/desktop/desktop_java.h"
#include "netpackets/messages/login.h"
#include "tags/home.h"
#include "tests/support/journey.h"
#include "tests/support/temp_folder.h"

namespace {

namespace login = tags::login;
namespace form = tags::changeaccount;
namespace stored = tags::selectlocalaccount;
namespace role = tags::createrole;
using sandbox::AccountServer;
using sandbox::Sandbox;
using support::readFile;
using support::writeFile;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Drives the client from the splash into the game against a sandboxed account server and game
// server, checking both what the windows show and what the servers received. Each test starts the
// client itself, directly or through openRoleCreation, and scripts an answer or a failure before
// the tap that triggers the request. Request counts show that a tap did, or did not, send
// something. The two hold and release helpers form a pair around a slow account server: between
// them time is moved by hand, and after the release the late answers have been handled.
struct Account : Journey {
    // Needs the account form to be open already. It neither opens the form nor waits for a result,
    // so a caller can submit again and again as long as a refusal leaves the form on the screen.
    // The button tag decides which of the form's actions gets the two entries.
    void submitForm(int button, std::string_view name, std::string_view password) {
        typeInto(PWN_CHANGE_ACCOUNT, form::kAccount, name);
        typeInto(PWN_CHANGE_ACCOUNT, form::kPassword, password);
        tap(PWN_CHANGE_ACCOUNT, button);
    }

    /// A slow account server, whose answers wait while the game's time runs on; with a name, only those to
    /// that account's forms.
    void holdAccountServer(std::string onlyName = {}) {
        // Both switches are needed. Holding the answers alone would leave the game's clock waiting
        // for the open request, and no waiting time of the client could then run down.
        servers.accounts.setHolding(true, std::move(onlyName));
        holdClockForHttp(false);
    }
    void releaseAccountServer() {
        // The answers are let go first, then the clock is tied to HTTP again, and settle() comes
        // last so that the late answers have taken effect when this returns. Callers check the
        // outcome straight afterwards.
        servers.accounts.setHolding(false);
        holdClockForHttp(true);
        settle();
    }

    // Counts on the sandbox player having no role yet. Tests that want Enter to lead into the game
    // instead give server.player() a name before the login.
    void openRoleCreation() {
        launchToLogin();
        tap(PWN_LOGIN, login::kEnter);
        waitFor(PWN_CREATE_ROLE);
    }

    /// Everything that the client has written, the log and the store among it.
    std::string deviceContent() const {
        // Joins the raw bytes of each regular file under the device folder, so that a search needs
        // no knowledge of which file holds what. A file that cannot be read adds nothing, so a
        // caller should also look for something that must be there.
        std::string content;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(devicePath())) {
            if (entry.is_regular_file()) content += engine::disk::read(entry.path()).value_or("");
        }
        return content;
    }
};

TEST_F(Account, ANewPlayerRegistersPicksAServerAndCreatesARole) {
    launch();
    waitFor(PWN_SYMBOL);
    waitUntil("the set-up runs", [this] { return isOpen(PWN_RELEASE_RESOURCE); });
    picture(PWN_RELEASE_RESOURCE, "set-up");
    tap(PWN_LOGIN, login::kEnter);
    EXPECT_EQ(text(PWN_LOGIN, login::kVersion), "ver 0.7.2.6(4270)P13");
    // Nothing is typed here: the form's own suggestion is kept and read before the tap. The same
    // two strings must then turn up in the registration, in the OpenID and OpenKey of the login,
    // and in the search for secrets below.
    const std::string name = text(PWN_CHANGE_ACCOUNT, form::kAccount);
    const std::string password = text(PWN_CHANGE_ACCOUNT, form::kPassword);
    tap(PWN_CHANGE_ACCOUNT, form::kRegister);
    EXPECT_THAT(servers.accounts.received(),
                ElementsAre(AccountServer::Form{AccountServer::kRegisterPath, name, password}));

    tap(PWN_LOGIN, login::kServer);
    // A closed server says so, and stays unchosen.
    tap(PWN_SELECT_SERVER, tags::selectserver::kRightButton, nth(1));
    EXPECT_TRUE(shows(PWN_MSG_TIP, "closed for maintenance"));
    picture(PWN_SELECT_SERVER, "closed");
    EXPECT_TRUE(isOpen(PWN_SELECT_SERVER));
    tapText(PWN_SELECT_SERVER, "Dragon Gate");
    tap(PWN_LOGIN, login::kEnter);

    tap(PWN_CREATE_ROLE, role::kWoman);
    typeInto(PWN_CREATE_ROLE, role::kName, "Lan");
    tapAt({360, 1200});
    // Delaying this answer by a second gives waitFor(PWN_LOAD) a stretch in which the loading
    // screen is up to be seen.
    server.delayNext(qk::kMsgGetMineInfo, 1000);
    tap(PWN_CREATE_ROLE, role::kJoin);
    waitFor(PWN_LOAD);
    waitUntilInGame();

    const auto request = server.last<qk::CReqLogin>();
    EXPECT_EQ(request.m_OpenID, AccountServer::openIdOf(name));
    EXPECT_EQ(request.m_OpenKey, AccountServer::openKeyOf(name));
    // The login screen showed the first two of these numbers as well: 4270 in the brackets and 13
    // after the P. Comparing a tuple prints all three values when one of them differs.
    EXPECT_EQ(std::tuple(request.m_Version, request.m_PlatformID, request.m_AccountType),
              std::tuple(4270, 13, 2));
    EXPECT_EQ(server.last<qk::CReqCreateRole>().m_Sex, 1);
    EXPECT_EQ(server.count(qk::kMsgGetServerData), 1);
    EXPECT_EQ(hero().getRoleName(), "Lan");

    const std::string written = deviceContent();
    // Proves that the log really is part of the content. Without it, an empty or wrong folder
    // would let the checks for secrets below pass.
    EXPECT_THAT(written, HasSubstr("recv player game data"));
    for (const std::string& secret : {password, AccountServer::openKeyOf(name), std::string("relogin-key")}) {
        EXPECT_THAT(written, Not(HasSubstr(secret)));
    }

    // Nothing is registered or picked after this second launch, so the account and Dragon Gate can
    // come only from what the first run stored. The count of role creations, still 1 at the end,
    // shows that the existing role is used.
    launch();
    waitForText(PWN_LOGIN, "Account: " + name);
    EXPECT_EQ(text(PWN_LOGIN, login::kServer), "Server: Dragon Gate");
    tap(PWN_LOGIN, login::kEnter);
    waitUntilInGame();
    EXPECT_EQ(server.count(qk::kMsgCreateRole), 1);
}

TEST_F(Account, ADamagedStoreKeepsTheAccountAndADeviceThatCannotStoreIsToldOnce) {
    const std::string file = devicePath("private/settings.store");
    // Puts a directory where a file is expected, so that the path can be neither read nor written
    // as a file. The old file has to go first, because create_directory fails on a path that a
    // regular file occupies; removing a path that does not exist is no error.
    const auto makeFolder = [](const std::string& path) {
        std::filesystem::remove(path);
        std::filesystem::create_directory(path);
    };
    // The entries are closures that run one per round, not while the table is built. They capture
    // the file's path by reference and act on whatever is there at that moment.
    const auto damages = std::to_array<std::pair<const char*, std::function<void()>>>({
        {"empty", [&] { writeFile(file, ""); }},
        {"cut short", [&] { writeFile(file, readFile(file).substr(0, 30)); }},
        {"garbage", [&] { writeFile(file, "\xff\xfe\tjunk\nRecentAccountName\tjunk\n"); }},
        {"a folder", [&] { makeFolder(file); }},
    });
    enterGame();
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        damage();
        launch();
        waitForText(PWN_LOGIN, std::string("Account: ") + Sandbox::kAccount);
        // The account came back although the store was damaged, and a damage that can be made good
        // is not worth a message to the player.
        EXPECT_FALSE(isOpen(PWN_MSG_TIP));
        tap(PWN_LOGIN, login::kEnter);
        waitUntilInGame();
        // remove_all also takes a directory with contents, which plain remove would refuse. That
        // leaves the path free for the next round and for the folder made after the loop.
        std::filesystem::remove_all(file);
    }
    EXPECT_EQ(server.count(qk::kMsgCreateRole), 0);

    // In the rounds above only the store itself was spoiled and no tip came up. With its copy
    // blocked too, there is nowhere left to save, and that is what the player is told.
    makeFolder(file);
    makeFolder(devicePath("private/settings.store.copy"));
    launch();
    waitForText(PWN_MSG_TIP, "cannot save");
    waitClosed(PWN_MSG_TIP);
    // This write meets the same two folders and fails again, but the tip was shown once and must
    // not return.
    nativeData().flush();
    settle();
    EXPECT_FALSE(isOpen(PWN_MSG_TIP));
}

TEST_F(Account, TheSplashWaitsForTheKitAndPlaysItsLogosAgain) {
    // With this platform number the login screen hides its account line, and the OpenID sent to
    // the game server is the one in the kit's login result, as the checks at the end show.
    overrideFile("platform_id.txt", "2");
    client.host().java().defineAnswer(desktop::kGameUtil, "tpsdkInitOK", 0);
    launch();
    // The ten seconds with the kit not ready are longer than one run of the logos. The splash must
    // still be open 4.4 s after the kit reports ready and gone 0.2 s later, so the logos play a
    // whole round again instead of being cut off.
    fastForward(10s);
    client.host().java().defineAnswer(desktop::kGameUtil, "tpsdkInitOK", 1);
    pass(4400ms);
    EXPECT_TRUE(isOpen(PWN_SYMBOL));
    pass(200ms);
    EXPECT_FALSE(isOpen(PWN_SYMBOL));

    waitFor(PWN_LOGIN);
    EXPECT_FALSE(isVisible(PWN_LOGIN, login::kAccount));
    tap(PWN_LOGIN, login::kEnter);
    waitFor(PWN_CREATE_ROLE);
    EXPECT_EQ(server.last<qk::CReqLogin>().m_OpenID, client.host().kits().loginResult.mid);
}

TEST_F(Account, RecentServersThatAreStillListedComeFirst) {
    // Of these two ids, 99 is not in the server list and has to be passed over, which leaves 3 as
    // the server that the login screen offers.
    atEachLaunch([] { nativeData().setKeyValue(UserNativeData::kRecentServer, "99,3"); });
    launchToLogin();
    EXPECT_EQ(text(PWN_LOGIN, login::kServer), "Server: Plum Valley");
    tap(PWN_LOGIN, login::kServer);
    EXPECT_FALSE(isVisible(PWN_SELECT_SERVER, tags::selectserver::kPrevious));
    tap(PWN_SELECT_SERVER, tags::selectserver::kLatestButton);
    EXPECT_EQ(text(PWN_LOGIN, login::kServer), "Server: 江南 Riverside");
}

// A long list scrolls, and of two servers that share an id the one picked is the one shown and reached,
// here by a host name.
TEST_F(Account, EveryListedServerCanBeSeenPickedAndReachedAsPicked) {
    server.player().name = "Li Feng";
    std::string list;
    // These fillers and Twin East all point at port 1, and only Twin West carries the sandbox's
    // real port. A lookup by the id 19 alone would find Twin East first, and the game would not be
    // reached.
    for (int id = 1; id <= 18; ++id)
        list += fmt::format(R"(<Server Idx="{0}" Name="Far {0}" IP="127.0.0.1" Port="1" State="1"/>)", id);
    list += R"(<Server Idx="19" Name="Twin East" IP="127.0.0.1" Port="1" State="1"/>)";
    list += fmt::format(R"(<Server Idx="19" Name="Twin West" IP="localhost" Port="{}" State="2"/>)",
                        server.port());
    std::string lists;
    // The same list is written for the platform numbers 1 to 22, so the test does not depend on
    // which of them the client runs with.
    for (int platform = 1; platform <= 22; ++platform)
        lists += fmt::format(R"(<ServerList PlatformID="{}">{}</ServerList>)", platform, list);
    overrideFile("serverlist.xml", "<Servers>" + lists + "</Servers>");
    launchToLogin();
    tap(PWN_LOGIN, login::kServer);
    tapText(PWN_SELECT_SERVER, "Twin West");
    EXPECT_EQ(text(PWN_LOGIN, login::kServer), "Server: Twin West");
    tap(PWN_LOGIN, login::kEnter);
    waitUntilInGame();
    // Only the id is compared here, and both twins have 19, so this check cannot tell them apart.
    // The name on the login screen and the successful connection do that.
    EXPECT_EQ(nativeData().getRecentServers().latest, 19);
}

TEST_F(Account, AStoredAccountIsPickedFromAListThatCanBeDragged) {
    launchToLogin();
    // Stores swordsman-a to swordsman-h, enough rows for the list to need scrolling before the
    // last one can be picked.
    for (char letter = 'a'; letter <= 'h'; ++letter) {
        nativeData().addLocalAccount({std::string("swordsman-") + letter, "secret12", "", ""});
    }
    // Of the eight stored names the server is given only the last, so the login below succeeds
    // only if the row picked is the one submitted.
    servers.accounts.addAccount("swordsman-h", "secret12");
    tap(PWN_LOGIN, login::kAccount);
    EXPECT_TRUE(shows(PWN_CHANGE_ACCOUNT, "********"));
    tap(PWN_CHANGE_ACCOUNT, form::kStored);

    // Reads the live scroll position at each call, so the same lambda serves before and after the
    // drag.
    const auto offset = [] {
        return windows().getWindow(PWN_SELECT_LOCAL_ACCOUNT)->scrollView(stored::kList).offset().y;
    };
    const float top = offset();
    drag(PWN_SELECT_LOCAL_ACCOUNT, stored::kTapArea, {0, 120}, inRowOf("swordsman-c"));
    // The drag covers 120 units and only more than 60 are asked for, which leaves room for the
    // part of a drag that does not scroll. The same bound after the pick shows that choosing a row
    // does not throw the list back to its top.
    EXPECT_GT(offset(), top + 60);
    tapText(PWN_SELECT_LOCAL_ACCOUNT, "swordsman-h");
    EXPECT_GT(offset(), top + 60);
    EXPECT_TRUE(isVisible(PWN_SELECT_LOCAL_ACCOUNT, stored::kMarker, inRowOf("swordsman-h")));
    tap(PWN_SELECT_LOCAL_ACCOUNT, stored::kOk);

    EXPECT_FALSE(shows(PWN_CHANGE_ACCOUNT, "secret12"));
    tap(PWN_CHANGE_ACCOUNT, form::kOk);
    EXPECT_THAT(servers.accounts.received(),
                ElementsAre(AccountServer::Form{AccountServer::kLoginPath, "swordsman-h", "secret12"}));
    EXPECT_EQ(text(PWN_LOGIN, login::kAccount), "Account: swordsman-h");
    // Confirming an account talks to the account server only. The game server is not contacted
    // until Enter is tapped on the login screen.
    EXPECT_FALSE(server.hasClient());
}

TEST_F(Account, TheFormRefusesShortEntriesAndAWrongPasswordIsNotKept) {
    launchToLogin();
    tap(PWN_LOGIN, login::kAccount);
    // The first three are turned down by the form itself and only the last reaches the server,
    // hence one received form. The five Chinese characters take 15 bytes in UTF-8, more than the 8
    // of the accepted "wanderer", so a length counted in bytes would let them through. For the
    // password, five characters fail and six pass.
    const std::array<const char*, 3> cases[] = {{"wanderer", "", "Enter an account name"},
                                                {"一二三四五", "123456", "An account name needs"},
                                                {"wanderer", "12345", "A password needs"},
                                                {"wanderer", "123456", "Wrong name or password."}};
    for (const auto& [name, password, tip] : cases) {
        submitForm(form::kOk, name, password);
        EXPECT_TRUE(shows(PWN_MSG_TIP, tip)) << tip;
    }
    EXPECT_EQ(servers.accounts.received().size(), 1u);
    EXPECT_TRUE(isVisible(PWN_CHANGE_ACCOUNT, form::kAccountPanel));
    // The refused password went to the server but must not replace the one that is known to work.
    EXPECT_EQ(nativeData().getRecentAccountPass(), Sandbox::kPassword);
}

TEST_F(Account, AnAnswerIsJudgedByItsOwnRequest) {
    launchToLogin();
    auto& accounts = logic<GameLogic_Register>();
    // Both requests go out before either is answered, the first to succeed and the second to fail.
    // If the logic kept just the latest name, the successful registration would be filed under
    // "nobody". An index of -1 means that no such account is stored.
    accounts.submit(GameLogic_Register::LORS_REGISTER, "first1", "secret12");
    accounts.submit(GameLogic_Register::LORS_LOGIN, "nobody", "unchecked");
    waitFor(PWN_CHANGE_ACCOUNT);
    EXPECT_EQ(nativeData().getRecentAccountName(), "first1");
    EXPECT_EQ(nativeData().findLocalAccount("nobody"), -1);
    EXPECT_FALSE(server.hasClient());
}

TEST_F(Account, AFailingAccountServerLeadsBackToALoginScreenThatWorks) {
    server.player().name = "Li Feng";
    launchToLogin();
    // The first is no JSON, the second lacks the fields, and the third is a proper refusal whose
    // text holds "%s". That text must reach the tip as it is, because used as a format string it
    // would ask for an argument that does not exist.
    for (const char* nonsense : {"<html>", "{}", R"({"result": 7, "resultstr": "100%s full"})"}) {
        servers.accounts.answerNext(nonsense);
        tap(PWN_LOGIN, login::kEnter);
        EXPECT_FALSE(server.hasClient()) << nonsense;
    }
    EXPECT_TRUE(shows(PWN_MSG_TIP, "100%s full"));

    // An empty object offers no suggested account, so the register panel keeps the name that was
    // in the form.
    servers.accounts.answerNext("{}");
    tap(PWN_CHANGE_ACCOUNT, form::kToRegister);
    EXPECT_EQ(text(PWN_CHANGE_ACCOUNT, form::kAccount), Sandbox::kAccount);
    tap(PWN_CHANGE_ACCOUNT, form::kClose);

    servers.accounts.setDown(true);
    tap(PWN_LOGIN, login::kEnter);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "The account server cannot be reached."));

    // None of those failures may silence a real loss.
    servers.accounts.setDown(false);
    tap(PWN_LOGIN, login::kEnter);
    waitUntilInGame();
    server.dropLink();
    waitFor(PWN_MSG_BOX);
}

// What the player waits for has a bound and a word: a slow account server is told of at once and given up
// as an unreachable one in the game server's time, and its late answer then changes nothing.
TEST_F(Account, ASlowAccountServerIsToldOfAndGivenUpInItsTime) {
    server.player().name = "Li Feng";
    launchToLogin();
    holdAccountServer();
    tap(PWN_LOGIN, login::kEnter);
    // Four seconds in, the player has been told to wait. The next 15 bring the total to 19 s with
    // the loading screen still up, and the tip has 3 s more to appear, so the client gives up
    // between 19 and 22 s after the tap.
    pass(4s);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "Connecting, please wait."));
    fastForward(15s);
    EXPECT_TRUE(isOpen(PWN_LOAD));
    waitForText(PWN_MSG_TIP, "The account server cannot be reached.", 3s);
    waitFor(PWN_LOGIN);

    // Only now does the answer to the abandoned login arrive. It must not open a connection to the
    // game server or take the player off the login screen.
    releaseAccountServer();
    EXPECT_FALSE(server.hasClient());
    EXPECT_TRUE(isOpen(PWN_LOGIN));
    tap(PWN_LOGIN, login::kEnter);
    waitUntilInGame();
}

// A second Enter while the account server takes its time logs in no second time over the game that the
// first one starts: the game keeps its key to resume with.
TEST_F(Account, AnImpatientPlayerOnASlowAccountServerLogsInOnce) {
    server.player().name = "Li Feng";
    launchToLogin();
    holdAccountServer();
    tap(PWN_LOGIN, login::kEnter);
    pass(1s);
    // What the second tap does, however it reaches the button.
    logic<GameLogic_Login>().selectPlatform();
    pass(1s);
    releaseAccountServer();
    waitUntilInGame();
    // Counts by path, so that other forms the server may have received do not matter. The
    // projection compares the path member of each form with the login path.
    const auto logins = std::ranges::count(
        servers.accounts.received(), std::string(AccountServer::kLoginPath), &AccountServer::Form::path);
    EXPECT_EQ(logins, 1);

    // Resuming needs the key that the first login was given. One relogin and still one login in
    // the counts show that the game resumed instead of signing in afresh.
    server.dropLink();
    tapText(PWN_MSG_BOX, "Reconnect");
    waitClosed(PWN_PLEASE_WAIT);
    EXPECT_EQ(server.count(qk::kMsgRelogin), 1);
    EXPECT_EQ(server.count(qk::kMsgLogin), 1);
}

// A check of another account that the account server takes its time over holds up no sign-in.
TEST_F(Account, ASlowCheckOfAnotherAccountHoldsUpNoLogin) {
    server.player().name = "Li Feng";
    launchToLogin();
    // Only the answer to "otherone" is held. The login that Enter sends for the sandbox account is
    // answered while the earlier check is still open, so the two must not wait in one queue.
    holdAccountServer("otherone");
    tap(PWN_LOGIN, login::kAccount);
    submitForm(form::kOk, "otherone", "secret12");
    tap(PWN_LOGIN, login::kEnter);
    waitUntilInGame();
    releaseAccountServer();
    // The check is answered when the game is already running, and by then it must not change which
    // account is the recent one.
    EXPECT_EQ(nativeData().getRecentAccountName(), Sandbox::kAccount);
}

// A suggested account that comes after the player typed, or once he has gone back to the account panel,
// leaves the form as he left it.
TEST_F(Account, ALateSuggestionLeavesTheFormAsThePlayerLeftIt) {
    launchToLogin();
    tap(PWN_LOGIN, login::kAccount);
    holdAccountServer();
    tap(PWN_CHANGE_ACCOUNT, form::kToRegister);
    typeInto(PWN_CHANGE_ACCOUNT, form::kAccount, "my own name");
    releaseAccountServer();
    EXPECT_EQ(text(PWN_CHANGE_ACCOUNT, form::kAccount), "my own name");

    tap(PWN_CHANGE_ACCOUNT, form::kToAccount);
    // The second case: the suggestion is asked for and the player is back on the account panel
    // before it arrives. The name is checked before and after the release, so the late answer
    // itself is shown to change nothing.
    holdAccountServer();
    tap(PWN_CHANGE_ACCOUNT, form::kToRegister);
    tap(PWN_CHANGE_ACCOUNT, form::kToAccount);
    EXPECT_EQ(text(PWN_CHANGE_ACCOUNT, form::kAccount), Sandbox::kAccount);
    releaseAccountServer();
    EXPECT_EQ(text(PWN_CHANGE_ACCOUNT, form::kAccount), Sandbox::kAccount);
    EXPECT_TRUE(isVisible(PWN_CHANGE_ACCOUNT, form::kAccountPanel));

    // One that the form waits for fills it.
    tap(PWN_CHANGE_ACCOUNT, form::kToRegister);
    EXPECT_THAT(text(PWN_CHANGE_ACCOUNT, form::kAccount), HasSubstr("guest"));
}

TEST_F(Account, AMissingEndpointIsAnUnreachableServer) {
    // With an empty list the client has no address to ask. It has to end this the same way as a
    // server that is down, with the same tip and the login screen open.
    overrideFile("register_server.xml", "<Servers/>");
    launchToLogin();
    tap(PWN_LOGIN, login::kEnter);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "The account server cannot be reached."));
    EXPECT_TRUE(isOpen(PWN_LOGIN));
}

TEST_F(Account, AnAccountThatMustBeBoundRegistersAndReturnsToTheLogin) {
    launchToLogin();
    // The answer asks for a role and for a binding at once, and the binding comes first: the
    // register window opens, not role creation.
    server.answerNext(qk::CAnsLogin{.m_ReloginKey = "", .m_NoRole = 1, .m_NeedBind = 1, .m_UserName = ""});
    tap(PWN_LOGIN, login::kEnter);
    tap(PWN_REGISTER, tags::register_::kRegister);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "Enter an account name"));
    EXPECT_FALSE(server.hasClient());

    // An ampersand separates fields in a form-encoded body, so this name arrives whole only if it
    // is escaped. The one-letter password shows that this window does not apply the six-character
    // minimum of the account form.
    typeInto(PWN_REGISTER, tags::register_::kAccount, "a&b");
    typeInto(PWN_REGISTER, tags::register_::kPassword, "p");
    tap(PWN_REGISTER, tags::register_::kRegister);
    waitForText(PWN_LOGIN, "Account: a&b");
    EXPECT_EQ(servers.accounts.received().back(),
              (AccountServer::Form{AccountServer::kRegisterPath, "a&b", "p"}));
    EXPECT_EQ(stage().getCurrSceneNo(), SCENE_LOGIN);
    EXPECT_FALSE(isOpen(PWN_LOAD));
}

TEST_F(Account, ATemporaryAccountOrABindingThatNobodyAskedForChangesNothing) {
    enterGame();
    tap(PWN_MAIN_BOTTOM, tags::mainbottom::kShop);
    ASSERT_TRUE(isOpen(PWN_SHOP));
    // Both messages are pushed with no request before them. Acting on either would show as a
    // second login, a relogin or a closed shop.
    server.push(qk::CAnsGetTempAccount{.m_TempOpenID = "stranger", .m_TempOpenKey = "key"});
    server.push(qk::CAnsBindAccount{});
    pass(2s);
    EXPECT_EQ(server.count(qk::kMsgLogin), 1);
    EXPECT_EQ(server.count(qk::kMsgRelogin), 0);
    EXPECT_TRUE(isOpen(PWN_SHOP));
}

TEST_F(Account, NamesAreSuggestedOneAtATime) {
    openRoleCreation();
    const std::string suggested = text(PWN_CREATE_ROLE, role::kName);
    EXPECT_NE(suggested, "");
    // A copy that a relay brings, or a suggestion for the other sex, is not the one asked for last.
    server.push(qk::CAnsGetRandName{.m_RoleName = "Gu Lan"});
    settle();
    EXPECT_EQ(text(PWN_CREATE_ROLE, role::kName), suggested);
    // The man is already chosen, so tapping him again is no reason to ask for another name, and
    // the count stays at 1.
    tap(PWN_CREATE_ROLE, role::kMan);
    EXPECT_EQ(server.count(qk::kMsgGetRandName), 1);

    // Both calls shape the same next answer: "Xiao Mei", twelve seconds late. The second tap on
    // the dice meets that open request and sends nothing, so the count goes from 1 to 2 and not to
    // 3.
    server.delayNext(qk::kMsgGetRandName, 12'000);
    server.answerNext(qk::CAnsGetRandName{.m_RoleName = "Xiao Mei"});
    tap(PWN_CREATE_ROLE, role::kRandom);
    tap(PWN_CREATE_ROLE, role::kRandom);
    EXPECT_EQ(server.count(qk::kMsgGetRandName), 2);

    // The next ask waits for the late answer, which would otherwise pass for its own.
    tap(PWN_CREATE_ROLE, role::kWoman);
    EXPECT_EQ(server.count(qk::kMsgGetRandName), 2);
    // Thirteen seconds outlast the delay of twelve. The late answer arrives, frees the waiting
    // request for the woman, and that one goes out as the third, with sex 1.
    pass(13s);
    EXPECT_EQ(server.count(qk::kMsgGetRandName), 3);
    EXPECT_EQ(server.last<qk::CReqGetRandName>().m_Sex, 1);
    EXPECT_TRUE(isVisible(PWN_CREATE_ROLE, role::kWomanMarker));
    settle();
    EXPECT_EQ(text(PWN_CREATE_ROLE, role::kName), "Xiao Mei") << "the man's late suggestion is not hers";
}

TEST_F(Account, ALateSuggestionLeavesATypedNameAndARefusedOneLetsTheDiceAskAgain) {
    openRoleCreation();
    server.delayNext(qk::kMsgGetRandName, 2000);
    tap(PWN_CREATE_ROLE, role::kRandom);
    typeInto(PWN_CREATE_ROLE, role::kName, "Lan");
    pass(3s);
    EXPECT_EQ(text(PWN_CREATE_ROLE, role::kName), "Lan");

    // The count so far is the base for the checks below. The refused request and the one after it
    // make asked + 2, so a refusal must end the waiting or the second tap would send nothing.
    const int asked = server.count(qk::kMsgGetRandName);
    server.refuseNext(qk::kMsgGetRandName, 1);
    tap(PWN_CREATE_ROLE, role::kRandom);
    EXPECT_EQ(text(PWN_CREATE_ROLE, role::kName), "Lan");
    tap(PWN_CREATE_ROLE, role::kRandom);
    EXPECT_EQ(server.count(qk::kMsgGetRandName), asked + 2);
    EXPECT_NE(text(PWN_CREATE_ROLE, role::kName), "Lan");

    typeInto(PWN_CREATE_ROLE, role::kName, "Mei");
    tap(PWN_CREATE_ROLE, role::kJoin);
    waitUntilInGame();
    EXPECT_EQ(server.last<qk::CReqCreateRole>().m_RoleName, "Mei");
}

TEST_F(Account, ASuggestionThatComesOrWaitsUntilTheRoleIsCreatedNamesNothing) {
    openRoleCreation();
    server.delayNext(qk::kMsgGetRandName, 12'000);
    server.answerNext(qk::CAnsGetRandName{.m_RoleName = "Gu Lan"});
    tap(PWN_CREATE_ROLE, role::kRandom);
    tap(PWN_CREATE_ROLE, role::kWoman);  // waits for the late one
    // Taken after the tap on the woman, whose request is still held back and therefore not in the
    // count. If it went out once the late answer came, the last check would see one more.
    const int asked = server.count(qk::kMsgGetRandName);
    typeInto(PWN_CREATE_ROLE, role::kName, "Mei");
    tap(PWN_CREATE_ROLE, role::kJoin);
    waitUntilInGame();
    pass(13s);
    EXPECT_EQ(server.last<qk::CReqCreateRole>().m_RoleName, "Mei");
    EXPECT_EQ(logic<GameLogic_Login>().getRoleName(), "Mei") << "the late suggestion renamed the role";
    EXPECT_EQ(server.count(qk::kMsgGetRandName), asked)
        << "a suggestion went out for a screen that has closed";
}

// A suggestion that is lost keeps the dice waiting only for as long as it may still come.
TEST_F(Account, AfterALostSuggestionTheDiceSaysItWaitsAndThenAsksAgain) {
    openRoleCreation();
    // This answer never comes at all, unlike a delayed one. The dice may not wait for it without
    // end: after 11 s a tap has to send a new request.
    server.ignoreNext(qk::kMsgGetRandName);
    tap(PWN_CREATE_ROLE, role::kRandom);
    const int asked = server.count(qk::kMsgGetRandName);
    tap(PWN_CREATE_ROLE, role::kRandom);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "One moment..."));
    EXPECT_EQ(server.count(qk::kMsgGetRandName), asked);
    pass(11s);
    tap(PWN_CREATE_ROLE, role::kRandom);
    EXPECT_EQ(server.count(qk::kMsgGetRandName), asked + 1);
    settle();
    // The last exchange has a time of answer, so the new request was really served and did not end
    // up waiting like the lost one.
    EXPECT_NE(server.exchanges().back().answeredUs, std::nullopt);
}

TEST_F(Account, ARoleWhoseCreationIsNeverAnsweredEndsAtTheLoginScreen) {
    openRoleCreation();
    server.ignoreNext(qk::kMsgCreateRole);
    tap(PWN_CREATE_ROLE, role::kJoin);
    // The loading screen still stands after 19 s and the failure must show within the next two, so
    // the waiting time ends between 19 and 21 s. The account has no role afterwards, and Enter
    // leads to role creation again.
    fastForward(19s);
    EXPECT_TRUE(isOpen(PWN_LOAD));
    waitForText(PWN_MSG_TIP, "The login failed", 2s);
    waitFor(PWN_LOGIN);
    EXPECT_EQ(stage().getCurrSceneNo(), SCENE_LOGIN);
    EXPECT_FALSE(server.hasClient());
    tap(PWN_LOGIN, login::kEnter);
    waitFor(PWN_CREATE_ROLE);
}

TEST_F(Account, RoleCreationSurvivesABadNameAndEndsWithTheConnection) {
    openRoleCreation();
    // Two Latin letters are too short for a role name and are stopped before the server sees them,
    // while the single Chinese character below passes the client's check.
    typeInto(PWN_CREATE_ROLE, role::kName, "Li");
    tap(PWN_CREATE_ROLE, role::kJoin);
    EXPECT_TRUE(shows(PWN_MSG_TIP, "too short"));

    server.refuseNext(qk::kMsgCreateRole, 1);
    typeInto(PWN_CREATE_ROLE, role::kName, "李");
    tap(PWN_CREATE_ROLE, role::kJoin);
    EXPECT_EQ(server.last<qk::CReqCreateRole>().m_RoleName, "李");
    // A refusal by the server leaves the screen open for another try. Only the loss of the link,
    // below, closes it.
    EXPECT_TRUE(isOpen(PWN_CREATE_ROLE));

    server.dropLink();
    waitFor(PWN_LOGIN);
    EXPECT_FALSE(isOpen(PWN_CREATE_ROLE));
}

}  // namespace
