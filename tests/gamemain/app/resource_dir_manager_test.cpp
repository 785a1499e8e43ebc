/*
 * Checks how the game sets up its resource folder at the start. checkResourceDir() tells whether
 * the folder is ready; if not, stepReleaseResource() is called until it reports the end. A mark in
 * the private folder records the package version and kind, and another version makes the set-up
 * start over. The tests start the game several times over the same folders, changing version,
 * packages or storage in between.
 */
#include "gamemain/app/resource_dir_manager.h"

#include <filesystem>

#include "engine/files/files.h"
#include "tests/support/running_game.h"

namespace {

using namespace std::string_literals;
using support::readFile;
using support::writeFile;

class ResourceDirectory : public support::RunningGame {
protected:
    ResourceDirectory() { host.addFile("ResourceVersion.xml", "packaged"); }

    /// Starts as the splash does, and returns the number of set-up steps that it took.
    int startUp() {
        launch();
        if (resourceDir().checkResourceDir()) return 0;
        // Counts the call that ends the loop as well, so 3 means two unfinished steps and a final
        // one. A set-up that cannot finish stops at kGivenUp instead of looping for good.
        int steps = 1;
        while (!resourceDir().stepReleaseResource() && steps < kGivenUp) ++steps;
        return steps;
    }

    static std::string external(const char* name) { return engine::files().extraWritablePath() + name; }
    static std::string mark() { return readFile(engine::files().writablePath() + "install.lock"); }

    static constexpr int kGivenUp = 10;
};

TEST_F(ResourceDirectory, IsSetUpOnceForEachPackage) {
    EXPECT_EQ(startUp(), 3);
    // Two little-endian numbers of four bytes: 0x07DA is 2010, the package version, and the second
    // is 1 for a mini package. The s suffix keeps the zero bytes.
    EXPECT_EQ(mark(), "\xda\x07\0\0\0\0\0\0"s);
    EXPECT_EQ(readFile(external("ResourceVersion.xml")), "packaged");
    writeFile(external("ResourceVersion.xml"), "updated");
    writeFile(external("image/new.png.bin"), "downloaded");

    EXPECT_EQ(startUp(), 0);
    // The file was stored with the ending .bin and is found by its plain name.
    EXPECT_EQ(engine::files().read("image/new.png"), "downloaded");

    // A new version wipes the folder: the updated file is the packaged one again, and the download
    // is gone.
    host.java().answers["getApkVersionNo"] = 2011;
    EXPECT_EQ(startUp(), 3);
    EXPECT_EQ(mark(), "\xdb\x07\0\0\0\0\0\0"s);
    EXPECT_EQ(engine::files().read("ResourceVersion.xml"), "packaged");
    EXPECT_FALSE(engine::files().contains("image/new.png"));
}

TEST_F(ResourceDirectory, AMiniPackageCopiesNothingAndIsMarkedAsSuch) {
    host.layout.packages = {host.folder().path("empty")};
    EXPECT_EQ(startUp(), 3);
    EXPECT_EQ(mark(), "\xda\x07\0\0\1\0\0\0"s);
    EXPECT_FALSE(engine::files().contains("ResourceVersion.xml"));
}

TEST_F(ResourceDirectory, WithoutExternalStorageThePrivateFolderServesAndIsNeverWiped) {
    // The parent folder does not exist, as when no card is inserted.
    host.layout.extraWritableFolder = host.folder().path("no card/game/");
    const std::string kept = host.layout.writableFolder + "/kept";
    writeFile(kept, "accounts");
    EXPECT_EQ(startUp(), 3);
    EXPECT_EQ(engine::files().resourceRoot(), engine::files().writablePath());
    EXPECT_EQ(readFile(kept), "accounts");
}

TEST_F(ResourceDirectory, AFailedCopyEndsTheGameAndTheNextStartTriesAgain) {
    host.layout.extraWritableFolder.clear();
    const std::string obstacle = host.layout.writableFolder + "/ResourceVersion.xml";
    // A folder with the name of the target file makes the copy fail.
    std::filesystem::create_directories(obstacle);
    EXPECT_EQ(startUp(), kGivenUp);
    frame();
    EXPECT_TRUE(game->hasEnded());
    EXPECT_EQ(host.countLogged("can not create resource file"), 1);

    std::filesystem::remove(obstacle);
    // The failed attempt left no valid mark, so the set-up runs in full.
    EXPECT_EQ(startUp(), 3);
}

}  // namespace
