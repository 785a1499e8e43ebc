#include <set>

#include "gamemain/account/account_platform.h"
#include "gamemain/stage/user_native_data.h"
#include "netpackets/messages/login.h"
#include "sandbox/server/sandbox.h"
#include "tests/support/journey.h"

namespace {

using sandbox::Sandbox;

constexpr int kEnter = 101;

class Channels : public Journey {
protected:
    void launchAs(int platform) {
        // The file has to be in place before launch, so that the client starts as this platform.
        overrideFile("platform_id.txt", std::to_string(platform));
        launch();
        nativeData().setRecentAccountInfo(Sandbox::kAccount, Sandbox::kPassword);
        waitFor(PWN_LOGIN);
    }

    // Changes to loginResult take effect at the next tap on the enter button, so a test can fail
    // once and then succeed.
    desktop::ChannelKits& kits = client.host().kits();
};

TEST_F(Channels, EveryPlatformLogsInWithItsKitOrAGameAccount) {
    const std::set<int> withKit{2, 3, 8, 10, 11, 12, 15, 22};
    withoutPictures([&] {
        for (int id = 1; id <= 22; ++id) {
            SCOPED_TRACE(id);
            launchAs(id);
            tap(PWN_LOGIN, kEnter);
            // The ids start at 1 and each launch adds one login to the same server, so the count
            // equals the id.
            waitUntil("the login arrives", [&] { return server.count(qk::kMsgLogin) == id; });
            const auto login = server.last<qk::CReqLogin>();
            EXPECT_EQ(login.m_PlatformID, id);
            EXPECT_EQ(login.m_OpenID.view(), withKit.contains(id) ? "channel-0001" : "id-wanderer");
            EXPECT_EQ(login.m_OpenKey.view(),
                      withKit.contains(id) ? "channel-token-5f3a" : "open-key-wanderer");
        }
    });
    // The token is sent to the server but must not appear in the log after any of the 22 logins.
    EXPECT_FALSE(logged("channel-token"));
}

TEST_F(Channels, AKitsErrorIsShownAsItIsAndTheNextTryWorks) {
    launchAs(ACCOUNT_PLAT_MI);
    kits.loginResult.errorCode = -102;
    // The %s is deliberate: a text used as a format string would not come out unchanged.
    kits.loginResult.errorMessage = "100%s cancelled";
    tap(PWN_LOGIN, kEnter);
    waitForText(PWN_MSG_TIP, "100%s cancelled");
    // No link is opened until the kit has succeeded.
    EXPECT_FALSE(server.hasClient());

    waitClosed(PWN_MSG_TIP);
    kits.loginResult.errorCode = 0;
    tap(PWN_LOGIN, kEnter);
    waitUntil("the login arrives", [&] { return server.count(qk::kMsgLogin) == 1; });
}

TEST_F(Channels, AKitsLoginWithoutAnOpenIdIsNoLogin) {
    launchAs(ACCOUNT_PLAT_MI);
    // Takes the id out of the result and keeps it for the second try. The error code is left
    // alone, so the client has to notice the missing id itself.
    const std::string mid = std::exchange(kits.loginResult.mid, "");
    tap(PWN_LOGIN, kEnter);
    waitForText(PWN_MSG_TIP, "Sign in to an account first.");
    EXPECT_FALSE(isOpen(PWN_LOAD));
    EXPECT_FALSE(server.hasClient());

    waitClosed(PWN_MSG_TIP);
    kits.loginResult.mid = mid;
    tap(PWN_LOGIN, kEnter);
    waitUntil("the login arrives", [&] { return server.count(qk::kMsgLogin) == 1; });
}

// A kit that ends its login while the player is in the game sends him to a login screen, which has no link.
TEST_F(Channels, AKitThatEndsItsLoginDuringTheGameLeavesNoLinkBehindTheLoginScreen) {
    server.player().name = "Li Feng";
    launchAs(ACCOUNT_PLAT_MI);
    tap(PWN_LOGIN, kEnter);
    waitUntilInGame();
    // Calls the platform directly with a failed result, as no login is under way that could
    // deliver one.
    accountPlatforms()
        .getAccountPlat(ACCOUNT_PLAT_MI)
        ->onLoginResult({.errorCode = -1, .errorMessage = "Signed out"});
    waitForText(PWN_MSG_TIP, "Signed out");
    waitFor(PWN_LOGIN);
    settle();
    EXPECT_FALSE(server.hasClient());
    // The link was closed on purpose, so no box about a lost connection may appear over the login
    // screen.
    EXPECT_FALSE(isOpen(PWN_MSG_BOX));

    tap(PWN_LOGIN, kEnter);
    waitUntilInGame();
    EXPECT_EQ(server.count(qk::kMsgLogin), 2);
}

TEST_F(Channels, APackageBelowVersion1790IsTurnedAway) {
    // The answer is defined before the launch. 1790 is the lowest version let in, and 1789 below
    // gets the box.
    client.host().java().defineAnswer(desktop::kGameUtil, "getApkVersionNo", 1790);
    launchAs(ACCOUNT_PLAT_UC);
    EXPECT_FALSE(isOpen(PWN_MSG_BOX));

    client.host().java().defineAnswer(desktop::kGameUtil, "getApkVersionNo", 1789);
    launchAs(ACCOUNT_PLAT_UC);
    EXPECT_TRUE(isOpen(PWN_MSG_BOX));
}

}  // namespace
