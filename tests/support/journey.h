#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "engine/platform/clock.h"
#include "gamemain/data/hero.h"
#include "gamemain/ui/window_manager.h"
#include "hosts/desktop/client.h"
#include "hosts/desktop/driver.h"
#include "sandbox/server/sandbox.h"

using namespace std::chrono_literals;
using desktop::inRowOf;
using desktop::inside;
using desktop::nth;

namespace support {
struct JourneyWorld;
}

/// Plays the real client against the sandbox under a stepped clock; `desktop::Driver` has the steps.
/// A journey fails when a step does, when the client misses a node, a file or a text, and when the sandbox
/// does not handle a request. Its last screen is then kept in build/failures.
///
///     struct Shop : Journey {};
///
///     TEST_F(Shop, BuyingTakesGold) {
///         server.player().gold = 95;
///         enterGame();
///         tapText(PWN_SHOP, "Buy", inRowOf("Healing pill"));
class Journey : public testing::Test, public desktop::Driver {
protected:
    Journey();
    ~Journey() override;
    void TearDown() override;

    // Before the client starts

    /// Puts a file in front of the pack's own.
    void overrideFile(const std::string& name, std::string_view content);
    /// Gives the client another pack; the sandbox keeps the sample's tables.
    void usePack(const std::string& folder);
    /// The guide's table is empty without this.
    void enableGuide();
    /// Registers a screen that the game leaves out, now or whenever the client starts.
    template <WindowId Id, class Window>
    void addScreen() {
        atEachLaunch([] { windows().addWindow<Id, Window>(); });
    }
    /// Runs when the game's objects exist, before the first frame; at once if the client is running.
    void atEachLaunch(std::function<void()> action);

    /// Starts the client and runs its first frames. A running client is ended first; the device keeps its
    /// files.
    void launch();
    /// The same into an empty scene, with tables and modules but no connection: for a window by itself.
    void launchBare();
    /// Starts the client on a device that remembers the sandbox's account, and skips to the login screen.
    void launchToLogin();
    /// The same, and on into the main scene. The server's player is given a role unless it has one.
    void enterGame();
    /// Waits until a login that is under way has reached the main scene and its first answers are in, and
    /// closes the activities that greet a returning player above the home page.
    void waitUntilInGame();
    /// Waits until the busy overlay offers its way out, takes it, and waits until the game is back on a new
    /// link. The closed screens stay closed.
    void takeTheWayOut();
    /// Waits, as a player does, until the fight's Skip has faded in and works, and taps it.
    void skipFight();
    /// Lets a long time pass in frames of half a second.
    void fastForward(Duration duration);
    /// An HTTP request takes no game time unless this is switched off, to watch one that is under way.
    void holdClockForHttp(bool hold);

    /// Adds a picture of this moment to the gallery, beside the one that each window gets by itself.
    void picture(WindowId window, std::string_view name);
    /// Runs steps that many journeys share, and keeps their windows out of the gallery.
    void withoutPictures(const std::function<void()>& steps);
    /// Keeps the whole journey out of it.
    void skipGallery();

    /// The misses so far, such as "text 146"; those that are taken do not fail the journey.
    std::vector<std::string> takeMisses();
    /// Whether a line of the client's console contains the text.
    bool logged(std::string_view text) const;
    /// The console's lines that contain the text, in the order they were written.
    std::vector<std::string> loggedLines(std::string_view text) const;
    /// The full path of a name in the device folder, which holds "private/" and "external/".
    std::string devicePath(std::string_view name = {}) const;
    /// Forgets all but the last lines of the console, so that a long run keeps what a failure would show.
    void keepConsoleTail(size_t lines);

    /// One frame of 25 ms, with the server's pump.
    void runFrame() override;
    /// After each frame, also the long ones of `fastForward`: an ordeal may watch each.
    virtual void afterFrame() {}

private:
    explicit Journey(std::unique_ptr<support::JourneyWorld> world);

    bool isBusy() const override;
    void onLookAt(WindowId window) override;
    void step(Duration duration);
    /// Waits in real time until what either side wrote has reached the other, so that the next read does
    /// not depend on the kernel's timing; a journey fails when that takes too long.
    void awaitLoopback();
    /// Waits for the HTTP transfers unless the clock runs on during them; true when the next frame has the
    /// callback of one to run.
    bool awaitHttp();
    void reportFailure();

    std::unique_ptr<support::JourneyWorld> m_world;

protected:
    engine::SteppedClock& clock;
    /// `client.host().java()` plays the Java side.
    desktop::Client& client;
    sandbox::Sandbox& servers;
    /// The game server.
    sandbox::GameServer& server;
};
