// Packs in which every file of one kind is missing, or cut short.

#include <filesystem>

#include "gamemain/account/login_logic.h"
#include "gamemain/account/register_logic.h"
#include "gamemain/app/game_app.h"
#include "gamemain/stage/user_native_data.h"
#include "tests/support/ordeal.h"
#include "tests/support/paths.h"
#include "tests/support/registered_windows.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Missing leaves the whole folder out of the pack; CutShort keeps every file's name but only a
// random first part of its bytes.
enum class Damage { Missing, CutShort };

/// The kind is a folder of the pack.
struct BrokenContent : Ordeal, testing::WithParamInterface<std::tuple<const char*, Damage>> {
    void breakPack() {
        const auto [kind, damage] = GetParam();
        for (const fs::path& entry : fs::directory_iterator(paths::content())) {
            // The damaged kind must not be linked: writing the shortened files through a link
            // would overwrite the real content.
            if (entry.filename() != kind) fs::create_symlink(entry, pack.path() / entry.filename());
        }
        for (const fs::path& file : fs::recursive_directory_iterator(paths::content() / kind)) {
            if (damage == Damage::Missing || !fs::is_regular_file(file)) continue;
            const std::string whole = support::readFile(file);
            // The relative path keeps the kind's folder, so content/layout/a becomes layout/a in
            // the pack.
            support::writeFile(pack.path() / file.lexically_relative(paths::content()),
                               whole.substr(0, below(whole.size())));
        }
        usePack(pack.path());
    }

    /// As the login screen does, which may have lost its button.
    void logInWithoutTouching() {
        launch();
        // The account has to be stored before useRecentAccount() below, which stands in for typing
        // it. Calling the logic directly needs no control that a broken layout may have dropped.
        nativeData().setRecentAccountInfo(sandbox::Sandbox::kAccount, sandbox::Sandbox::kPassword);
        fastForward(10s);
        gameApp().enterGameScene();
        settle();
        logic<GameLogic_Register>().useRecentAccount();
        logic<GameLogic_Login>().selectPlatform();
        waitUntilInGame();
    }

    const support::TempFolder pack;
};

// One damaged pack serves for all registered windows. Each is opened alone with a random argument
// and then gets a few random moves.
TEST_P(BrokenContent, TheClientLives) {
    breakPack();
    logInWithoutTouching();
    for (const WindowId window : support::registeredWindows()) {
        SCOPED_TRACE(window);
        // The moves for the previous window may have ended the client or left the game, so play is
        // resumed first.
        if (!isPlaying()) logInWithoutTouching();
        windows().closeAllWindow();
        windows().openWindow(window, static_cast<int>(below(4)));
        settle();
        for (int move = 0; move < rounds(3) && client.isRunning(); ++move) doSomething();
    }
    if (!isPlaying()) logInWithoutTouching();
    EXPECT_TRUE(client.screenshot());
    takeMisses();
}

// Five kinds times two damages give ten tests; the damage varies fastest, so /0 is layout missing
// and /1 layout cut short.
INSTANTIATE_TEST_SUITE_P(, BrokenContent,
                         testing::Combine(testing::Values("layout", "config", "l10n", "image", "animation"),
                                          testing::Values(Damage::Missing, Damage::CutShort)));

}  // namespace
