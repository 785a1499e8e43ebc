/*
 * Lets an update run on in the background and checks what awaits the player's return. The fixture
 * leaves during the download and watches the console; the tests then look at files and windows,
 * call foreground() and wait for the outcome.
 */
#include <thread>

#include "tests/support/temp_folder.h"
#include "tests/support/update_journey.h"

namespace {

struct BackgroundUpdate : UpdateJourney {
    /// Leaves the app while the first chunk is under way, and stays away until the console has the line.
    void leaveUntilLogged(std::string_view line) {
        skipGallery();
        client.start();
        waitUntil("the archive is asked for", [this] { return logged("download full zip"); });
        background();
        clock.advance(2001);
        // This limit is real time, unlike the clock advanced above. When it runs out the wait
        // simply ends, and the caller's expectations show the failure.
        const auto limit = std::chrono::steady_clock::now() + 60s;
        while (!logged(line) && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(10ms);
    }

    const Server::Files files{{"pic/a.png", noise(5 << 20)}};
};

TEST_F(BackgroundUpdate, FinishesTheDownloadAndJoinsOnTheReturn) {
    offerArchive(files);
    leaveUntilLogged("update res ok");
    EXPECT_EQ(recordedVersion(), 2);
    EXPECT_EQ(support::readFile(devicePath("private/files/notificaion_prog.txt")), "100");
    EXPECT_FALSE(isOpen(PWN_LOGIN));

    foreground();
    waitFor(PWN_LOGIN);
    EXPECT_TRUE(hasAll(files));
}

TEST_F(BackgroundUpdate, KeepsItsNoticeForTheReturn) {
    offerArchive(files);
    updates.fail(kArchive, Fault::NotFound, 5);
    leaveUntilLogged("reportError (1)");
    EXPECT_FALSE(isOpen(PWN_UPDATE_MSG_BOX));

    foreground();
    waitForText(PWN_UPDATE_MSG_BOX, "The download failed");
}

}  // namespace
