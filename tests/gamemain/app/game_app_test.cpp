/*
 * Starts, pauses and ends the whole game on a simulated host and judges it by what the host saw:
 * console lines, Java calls and audio commands. A test prepares files or Java answers first,
 * because the launch is what reads them, and then empties the recorded calls or console so that
 * earlier ones do not count. Several tests launch repeatedly on the same host, so files added for
 * one case stay until they are replaced.
 */
#include "gamemain/app/game_app.h"

#include <filesystem>

#include "engine/scene/director.h"
#include "gamemain/account/account_platform.h"
#include "gamemain/stage/game_scene.h"
#include "gamemain/stage/game_stage.h"
#include "tests/support/paths.h"
#include "tests/support/running_game.h"

namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;

struct Application : support::RunningGame {};

TEST_F(Application, RunsAsPlatformThreeUnlessThePackageNamesABridge) {
    // Blanks around the number are ignored, and what is not a number from 1 to 22 falls back to 3.
    // In the last case the text has 64 characters and the result is 1, as if reading stopped after
    // 63: 62 spaces and the first digit.
    const std::pair<std::string, int> cases[] = {
        {"7", 7},
        {" 22\r\n", 22},
        {"23", 3},
        {"-1", 3},
        {"0", 3},
        {"beta", 3},
        {std::string(62, ' ') + "15", 1},
    };
    for (const auto& [text, platform] : cases) {
        host.addFile("platform_id.txt", text);
        launch();
        EXPECT_EQ(accountPlatforms().getCurrAccountPlatID(), platform) << text;
    }
}

TEST_F(Application, StartsWithoutAnyContent) {
    // Without this package there is no platform file either; the id is then logged as -1 and
    // replaced by 3.
    host.layout.packages.pop_back();
    launchToLogin();
    EXPECT_EQ(accountPlatforms().getCurrAccountPlatID(), 3);
    EXPECT_TRUE(gameApp().isMiniVersion());
    EXPECT_EQ(stage().getCurrSceneNo(), SCENE_LOGIN);
    EXPECT_EQ(host.countLogged("could not readPlatformIDFromApk. platID:-1"), 1);
    EXPECT_EQ(host.countLogged("..load tail url table fail:config/etc/tailurl.xml"), 1);
}

TEST_F(Application, StartsWithDamagedTablesAndTexts) {
    namespace fs = std::filesystem;
    // A file is emptied, cut in half, or replaced by bytes that are neither valid UTF-8 nor a
    // proper table. The last one needs the s suffix, as a plain literal would end at its zero
    // byte.
    const std::function<std::string(const std::string&)> damages[] = {
        [](const std::string&) { return ""; },
        [](const std::string& whole) { return whole.substr(0, whole.size() / 2); },
        [](const std::string&) { return "\x89PNG\r\n\x1a\n\0\xff,\"\n2147483647,-1,%s\xfe\n"s; },
    };
    for (const auto& damage : damages) {
        for (const char* folder : {"config", "l10n"}) {
            for (const auto& file : fs::recursive_directory_iterator(paths::content() / folder)) {
                if (!file.is_regular_file()) continue;
                // The damage is done to the file from the content folder, not to the one added in
                // the previous round, so damages do not add up.
                host.addFile(file.path().lexically_relative(paths::content()).string(),
                             damage(support::readFile(file.path())));
            }
        }
        launchToLogin();
        EXPECT_EQ(engine::director().runningScene(), stage().getScene(SCENE_LOGIN)->getSceneNode().get());
    }
}

TEST_F(Application, ScenesFillTheScreenAndOnlyFourExist) {
    launchToLogin({480, 800});
    // The two factors are 480 / 720 and 800 / 1280: width and height are scaled separately, so the
    // picture fills the screen even if it is distorted.
    EXPECT_FLOAT_EQ(stage().getCurrScene()->getSceneNode()->scaleX(), 2.0f / 3);
    EXPECT_FLOAT_EQ(stage().getCurrScene()->getSceneNode()->scaleY(), 0.625f);

    host.clearConsole();
    EXPECT_FALSE(stage().switchScene(static_cast<SceneNo>(3)));
    // False here does not mean that nothing happened, as the next line shows.
    EXPECT_FALSE(stage().switchScene(SCENE_LOGIN));
    EXPECT_EQ(host.countLogged("GameScene_Login enter"), 1) << "the current scene is entered again at once";
    EXPECT_TRUE(stage().switchScene(SCENE_LOAD));
    EXPECT_EQ(host.countLogged("GameScene_Load enter"), 0) << "another waits for the frame";
    frame();
    EXPECT_EQ(host.countLogged("GameScene_Load enter"), 1);
}

TEST_F(Application, PurgesMemoryAboveTheScreensLimitAndEveryTwoMinutes) {
    const auto purges = [this] { return host.countLogged("After Release"); };
    // Screen width, megabytes in use and purges expected at launch: a width of 699 purges from 165
    // MB, a width of 700 from 211 MB.
    const std::tuple<float, int, int> cases[] = {{699, 164, 0}, {699, 165, 1}, {700, 211, 1}, {700, 210, 0}};
    for (const auto& [width, megabytes, expected] : cases) {
        host.clearConsole();
        // The answer is in kilobytes, and 1023 more is the most that still counts as the same
        // megabyte, so 164 must not be rounded up to 165.
        host.java().answers["getMemorySize"] = megabytes * 1024 + 1023;
        launchToLogin({width, 1280});
        EXPECT_EQ(purges(), expected) << width << " " << megabytes;
    }
    // The last case above did not purge. After 120,000 ms in all, two minutes are reached but not
    // exceeded; the frame that makes it 132,001 brings the purge.
    frame(12'000);
    EXPECT_EQ(host.countLogged("App memory usage"), 1);
    frame(108'000);
    EXPECT_EQ(host.countLogged("App memory usage"), 2);
    EXPECT_EQ(purges(), 0);
    frame(12'001);
    EXPECT_EQ(purges(), 1);
}

TEST_F(Application, TheBackgroundSilencesItBehindTheLoadingView) {
    launchToLogin();
    EXPECT_THAT(host.audio().take(), Contains(testing::EndsWith("sound/changjing1.mp3 loop")));
    host.java().take();

    game->pause();
    // A second pause must change nothing, so the loading view is asked for once.
    game->pause();
    EXPECT_THAT(host.java().take(), ElementsAre("displayLoadingView(1)"));
    EXPECT_THAT(host.audio().take(), Contains("stopAllEffects"));
    EXPECT_FALSE(host.audio().musicPlaying);

    game->resume();
    EXPECT_TRUE(host.audio().musicPlaying);
    for (int count = 0; count < 20; ++count) frame();
    EXPECT_THAT(host.java().take(), Contains("displayLoadingView(0)").Times(1));
}

TEST_F(Application, EndsByLeavingTheKitAndOpeningItsPage) {
    // The later of two entries for 3 wins, while an entry without an ID and an element of another
    // name are ignored. Platform 22 gets the same address but does not open it.
    host.addFile("config/etc/tailurl.xml",
                 R"(<T><Platform ID="3" Url="http://old"/><Platform Url="http://none"/>
                                              <Platform ID="3" Url="http://new"/><Other ID="22" Url="x"/></T>)");
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"3", {"exitPlatSDK()", "jumpUrl(http://new)"}},
        {"22", {"exitPlatSDK()"}},
    };
    for (const auto& [platform, calls] : cases) {
        host.addFile("platform_id.txt", platform);
        launchToLogin();
        EXPECT_EQ(accountPlatform().getTailJumpUrl(), "http://new");
        host.java().take();
        gameApp().endGame();
        EXPECT_EQ(host.java().take(), calls);
        // The end takes effect with a frame, not within endGame().
        frame();
        EXPECT_TRUE(game->hasEnded());
    }
}

}  // namespace
