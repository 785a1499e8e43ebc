/*
 * Drives the account bridges of a running game and compares the Java calls they cause with a table
 * of expected ones. Calls pile up in the host; kitCalls() empties that list and keeps what went to
 * the kits' classes, so one platform's calls do not show up under the next. The second test stops
 * short of the login to see what becomes of a result that arrives too early.
 */
#include "gamemain/account/account_platform.h"

#include <fmt/ranges.h>

#include "gamemain/stage/game_stage.h"
#include "tests/support/running_game.h"

namespace {

class Platforms : public support::RunningGame {
protected:
    /// The kits' calls since the last take, such as "UC.doLogin(7)".
    std::vector<std::string> kitCalls() {
        constexpr std::string_view kPrefix = "com/qorvex/helper/ThirdParty";
        std::vector<std::string> calls;
        for (const engine::JavaCall& call : std::exchange(host.java().calls, {})) {
            if (!call.className.starts_with(kPrefix)) continue;
            calls.push_back(call.className.substr(kPrefix.size()) + "." + engine::describe(call));
        }
        return calls;
    }
};

TEST_F(Platforms, EachCallsOnlyWhatItsKitHas) {
    const std::map<int, std::string> expected{
        {2, "Downjoy.doLogin(7) Downjoy.doLogout()"},
        {3, "UC.doLogin(7) UC.showFloatButton(1) UC.doLogout()"},
        {6, "Mobius.onNewUser(1)"},
        {8, "MMY.doLogin(7) MMY.doLogout()"},
        {10, "MOPO.onNewUser(1) MOPO.doLogin(7) MOPO.doLogout()"},
        {11, "GFan.doLogin(7) GFan.doLogout()"},
        {12, "MI.doLogin(7) MI.doOpenEntrancePage() MI.doLogout()"},
        {15, "91.doLogin(7) 91.showExitPage() 91.doLogout()"},
        {22, "UC.doLogin(7) UC.showFloatButton(1) UC.doLogout()"},
    };
    launchToLogin();
    // Ids that the map lacks are run too and must cause no kit call at all.
    for (int id = 1; id <= 22; ++id) {
        accountPlatforms().setCurrAccountPlatID(id);
        ThirdPartyAccountPlat& bridge = accountPlatform();
        bridge.onNewUser(1);
        bridge.doLogin(7);
        bridge.showPlatFeatureWindow();
        bridge.openEntrancePage();
        // Of the platforms here, only 15 answers the back key with a page of its kit.
        game->pressBackKey();
        bridge.doLogout();
        const std::string calls = fmt::to_string(fmt::join(kitCalls(), " "));
        EXPECT_EQ(calls, expected.contains(id) ? expected.at(id) : "") << id;
        // A bridge that makes no doLogin call has to ask for the default accounts instead.
        EXPECT_EQ(bridge.needDefaultAccountSupport(), calls.find("doLogin") == std::string::npos) << id;
    }
    EXPECT_EQ(accountPlatforms().getAccountPlat(0), nullptr);
    EXPECT_EQ(accountPlatforms().getAccountPlat(23), nullptr);
}

TEST_F(Platforms, ALoginResultBeforeTheModulesExistIsDropped) {
    launch();
    accountPlatforms()
        .getAccountPlat(ACCOUNT_PLAT_UC)
        ->onLoginResult({.errorCode = 1, .errorMessage = "early"});
    // The result carries an error, yet the game stays in the scene it started in.
    EXPECT_EQ(stage().getCurrSceneNo(), SCENE_INSTALL);
}

}  // namespace
