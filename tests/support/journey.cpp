/*
 * Runs the client and the sandbox servers in one process and moves both through time one step at a
 * time. JourneyWorld owns the clock, the folders, the servers and the client; the constructor
 * links them, and fastForward and runFrame lead to step, the one place here that advances the
 * clock. Around a frame, step waits in real time for loopback bytes and, unless a test lets the
 * clock run on, for HTTP transfers, so that results do not depend on the machine's speed. TearDown
 * turns leftover misses and unhandled requests into failures before it reports and writes the
 * pictures.
 */
#include "tests/support/journey.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include <fmt/ranges.h>

#include "engine/http/http_client.h"
#include "engine/platform/misses.h"
#include "gamemain/app/game_app.h"
#include "gamemain/stage/game_scene.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/stage/user_native_data.h"
#include "gamemain/ui/busy_overlay.h"
#include "tags/account.h"
#include "tags/combat.h"
#include "tests/support/gallery.h"
#include "tests/support/loopback.h"
#include "tests/support/paths.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr auto kFrame = 25ms;
constexpr auto kLongFrame = 500ms;
constexpr auto kSplashTime = 3s;
/// In real time.
constexpr auto kLongestTransfer = 10s;
/// Below the memory watchdog's limit, whatever the test process takes.
constexpr int32_t kMemoryKilobytes = 100 * 1024;
/// QORVEX_CONSOLE=LINES prints more.
constexpr size_t kConsoleLinesOnFailure = 15;
constexpr const char* kGuideTable = "config/etc/newhand_guide.csv";

std::string journeyName() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = fmt::format("{}.{}", test.test_suite_name(), test.name());
    std::ranges::replace(name, '/', '.');
    return name;
}

std::string madeFolder(std::string path) {
    std::filesystem::create_directories(path);
    return path;
}

// The old link goes first, because a symlink cannot be made over an existing name; only the link
// is removed, not the folder behind it.
std::string linked(std::string link, const std::string& folder) {
    std::filesystem::remove(link);
    std::filesystem::create_directory_symlink(folder, link);
    return link;
}

}  // namespace

/// Each part may use those above it.
struct support::JourneyWorld {
    engine::SteppedClock clock;
    engine::MissRecorder misses;
    TempFolder folder;
    const std::string overrides = madeFolder(folder.path("overrides/"));
    const std::string addresses = madeFolder(folder.path("addresses/"));
    const std::string pack = linked(folder.path("pack"), paths::content());
    const std::string device = folder.path("device/");
    sandbox::Sandbox servers{{overrides, paths::content()}};

    mutable std::mutex consoleMutex;
    std::vector<std::string> console;
    // The client is declared after the console and its mutex, so it is destroyed before them and
    // can write lines to the end.
    desktop::Client client{{.packages = {overrides, addresses, pack}, .home = device}};
    Gallery gallery{client};

    std::vector<std::function<void()>> launchActions;
    bool holdsClockForHttp = true;
    bool busy = false;
};

Journey::Journey() : Journey(std::make_unique<support::JourneyWorld>()) {}

// Taking the world as an argument lets the Driver base receive the client before m_world exists.
// The references follow m_world in the class and so are bound after the move, which leaves the
// argument empty.
Journey::Journey(std::unique_ptr<support::JourneyWorld> world)
    : Driver(world->client),
      m_world(std::move(world)),
      clock(m_world->clock),
      client(m_world->client),
      servers(m_world->servers),
      server(servers.game) {
    if (!servers.writePackage(m_world->addresses)) fail("cannot write the servers' addresses");
    // A table with only its header row hides the one in the pack; enableGuide deletes it again.
    overrideFile(kGuideTable, "id\r\n");
    client.host().java().defineAnswer(desktop::kGameUtil, "getMemorySize", kMemoryKilobytes);
    client.host().onConsole = [&kept = *m_world](std::string_view line) {
        const std::lock_guard lock(kept.consoleMutex);
        kept.console.emplace_back(line);
    };
    client.onLaunched = [this] {
        for (const auto& action : m_world->launchActions) action();
    };
}

// Defined here, where JourneyWorld is complete, as unique_ptr needs the full type to delete it.
Journey::~Journey() = default;

void Journey::TearDown() {
    EXPECT_THAT(takeMisses(), testing::IsEmpty()) << "The client missed these in the content.";
    EXPECT_THAT(server.unhandledIds(), testing::IsEmpty()) << "The sandbox does not handle these requests.";
    // Comes after both checks, so that their failures are reported too.
    if (HasFailure()) reportFailure();

    support::Gallery& gallery = m_world->gallery;
    // The first look secures a picture at once; when the entrance is over, the second may replace
    // it with the settled one.
    gallery.lookAtNewest();
    while (gallery.isNewestEntering()) runFrame();
    gallery.lookAtNewest();
    gallery.write(journeyName());
}

void Journey::reportFailure() {
    const std::string picture = paths::source() / "build/failures" / (journeyName() + ".png");
    // Done before the lock is taken, because a console line written meanwhile needs the same
    // mutex, which one thread cannot lock twice.
    const bool pictured = client.isRunning() && client.saveScreenshot(picture);
    const std::lock_guard lock(m_world->consoleMutex);
    // The span looks into the console itself, so the lock is held until the lines are printed.
    const std::span<const std::string> lines = m_world->console;
    const char* asked = std::getenv("QORVEX_CONSOLE");
    // Zero prints no lines, and a number beyond the console's size prints them all.
    const size_t shown = asked ? std::strtoul(asked, nullptr, 10) : kConsoleLinesOnFailure;
    fmt::print("The console ends with:\n  {}\nRequests: {}\nOpen at the end:\n{}{}\n",
               fmt::join(lines.last(std::min(lines.size(), shown)), "\n  "),
               fmt::join(server.receivedIds(), " "), desktop::describeScreen(), pictured ? picture : "");
}

void Journey::overrideFile(const std::string& name, std::string_view content) {
    support::writeFile(m_world->overrides + name, content);
}

void Journey::usePack(const std::string& folder) {
    // Only the link's target changes; the client was given the link's path and keeps it.
    linked(m_world->pack, folder);
}

void Journey::enableGuide() {
    std::filesystem::remove(m_world->overrides + kGuideTable);
}

void Journey::atEachLaunch(std::function<void()> action) {
    if (client.isRunning()) action();
    // Kept even if it has just run, so that the next launch runs it again.
    m_world->launchActions.push_back(std::move(action));
}

void Journey::launch() {
    client.start();
    settle();
}

void Journey::launchBare() {
    constexpr SceneNo kEmptyScene{100};
    m_world->gallery.markAlone();
    client.start();
    gameApp().enterGameScene();
    stage().addScene(kEmptyScene, std::make_unique<GameScene>());
    stage().switchScene(kEmptyScene);
    settle();
}

void Journey::launchToLogin() {
    withoutPictures([this] {
        launch();
        nativeData().setRecentAccountInfo(sandbox::Sandbox::kAccount, sandbox::Sandbox::kPassword);
        step(kSplashTime);
        waitUntil("the login screen is open", [this] { return isOpen(PWN_LOGIN); });
    });
}

void Journey::enterGame() {
    if (!server.player().hasRole()) server.player().name = "Li Feng";
    launchToLogin();
    withoutPictures([this] {
        tap(PWN_LOGIN, tags::login::kEnter);
        waitUntilInGame();
    });
}

void Journey::waitUntilInGame() {
    waitUntil("the player is in the game", [] { return gameApp().getGameState() == GAME_STATE_IN_GAME; });
    settle();
    if (!isOpen(PWN_ACTIVE_BAR)) return;
    windows().closeAllActiveWindow();
    windows().closeWindow(PWN_ACTIVE_BAR);
    settle();
}

void Journey::takeTheWayOut() {
    waitUntil("the busy overlay offers a way out", [this] { return isVisible(PWN_LOADING, kBusyWayOut); });
    tap(PWN_LOADING, kBusyWayOut);
    waitUntil("the player is back in the game",
              [] { return gameApp().getGameState() == GAME_STATE_IN_GAME; });
    settle();
}

void Journey::skipFight() {
    using tags::combat::kSkip;
    waitUntil("the fight's Skip works",
              [this] { return isVisible(PWN_COMBAT, kSkip) && isEnabled(PWN_COMBAT, kSkip); });
    tap(PWN_COMBAT, kSkip);
}

void Journey::fastForward(Duration duration) {
    // 1200 ms become two frames of 500, and the 200 left go to pass; exactly 500 go there whole.
    for (; duration > kLongFrame; duration -= kLongFrame) step(kLongFrame);
    pass(duration);
}

void Journey::holdClockForHttp(bool hold) {
    m_world->holdsClockForHttp = hold;
}

void Journey::runFrame() {
    step(kFrame);
}

// The order matters: bytes from before the frame must arrive before the clock moves, and the
// frame's own requests must reach the servers before the pump looks for them.
void Journey::step(Duration duration) {
    // A touch between frames may have sent a request, and the test may have dropped the link: the answer or
    // the reset must not arrive in whichever frame the kernel happens to be done before.
    awaitHttp();
    awaitLoopback();
    clock.advance(static_cast<uint32_t>(duration.count()));
    client.frame();
    awaitLoopback();
    // The web server has served what the frame asked before the game server looks at what that changed,
    // such as a payment to credit.
    const bool hasCallbacks = awaitHttp();
    // What the server writes has arrived before the next step reads; that begins by waiting for it.
    m_world->busy = server.pump() || hasCallbacks;
    m_world->gallery.watch();
    afterFrame();
}

bool Journey::awaitHttp() {
    // With the clock running on, a transfer is neither waited for nor counted as something to do.
    if (!client.isRunning() || !m_world->holdsClockForHttp) return false;
    if (!engine::http().waitForTransfers(kLongestTransfer)) fail("an HTTP request does not end");
    // Whether the thread has ended a transfer by now depends on the machine's load; that the next frame
    // has a callback to run does not.
    return engine::http().hasUndelivered();
}

void Journey::awaitLoopback() {
    // The stepped clock stands still during this wait, so the limit needs a real one.
    const auto start = std::chrono::steady_clock::now();
    while (!support::isLoopbackSettled(server.port())) {
        if (std::chrono::steady_clock::now() - start > kLongestTransfer) fail("loopback bytes do not arrive");
        std::this_thread::yield();
    }
}

bool Journey::isBusy() const {
    return m_world->busy;
}

void Journey::onLookAt(WindowId window) {
    m_world->gallery.lookAt(window);
}

void Journey::picture(WindowId window, std::string_view name) {
    m_world->gallery.addNamed(window, name);
}

// The pause is a flag and not a count, so a nested call would end the outer pause early; enterGame
// calls launchToLogin before its own block, not within it.
void Journey::withoutPictures(const std::function<void()>& steps) {
    m_world->gallery.setPaused(true);
    steps();
    m_world->gallery.setPaused(false);
}

void Journey::skipGallery() {
    m_world->gallery.disable();
}

std::vector<std::string> Journey::takeMisses() {
    return m_world->misses.take();
}

bool Journey::logged(std::string_view text) const {
    const std::lock_guard lock(m_world->consoleMutex);
    return std::ranges::any_of(
        m_world->console, [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::vector<std::string> Journey::loggedLines(std::string_view text) const {
    const std::lock_guard lock(m_world->consoleMutex);
    std::vector<std::string> found;
    for (const std::string& line : m_world->console)
        if (line.find(text) != std::string::npos) found.push_back(line);
    return found;
}

void Journey::keepConsoleTail(size_t lines) {
    const std::lock_guard lock(m_world->consoleMutex);
    std::vector<std::string>& console = m_world->console;
    // Of 40 lines with 15 to keep, the first 25 go; the size check keeps the iterator from
    // reaching before the beginning.
    if (console.size() > lines) console.erase(console.begin(), console.end() - static_cast<ptrdiff_t>(lines));
}

std::string Journey::devicePath(std::string_view name) const {
    return m_world->device + std::string(name);
}
