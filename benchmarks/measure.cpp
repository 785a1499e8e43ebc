/*
 * Supplies the clock, the statistics and the game fixture on which the figures rest. Times are
 * processor time of the calling thread, so sleeping and the work of other threads do not count.
 * The fixture prepares a rich player on the sandbox server before a test enters the game, and then
 * steps the client frame by frame, with the server's own work kept out of the measured time.
 */
#include "benchmarks/measure.h"

#include <algorithm>
#include <ctime>
#include <fstream>

#include <fmt/format.h>

#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "gamemain/app/game_app.h"
#include "gamemain/logic/combat/combat_logic.h"
#include "gamemain/shared/parse_number.h"
#include "hosts/desktop/desktop_host.h"
#include "sandbox/server/combat.h"
#include "tests/support/registered_windows.h"

namespace {

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

template <class Entry>
void repeatTo(std::vector<Entry>& bag, size_t entries) {
    // Reads from the bag while it grows, so the entries repeat in turn: a, b, c filled to 7 gives
    // a, b, c, a, b, c, a. The bag needs at least one entry to copy from.
    for (size_t copied = 0; bag.size() < entries; ++copied) bag.push_back(Entry(bag[copied]));
    // Cuts a bag that was already longer, as when 300 entries go down to 30.
    bag.resize(entries);
}

}  // namespace

void report(std::string_view name, double value, double limit) {
    fmt::print("{} {:.2f} {}\n", name, value, limit);
    // A figure equal to its limit passes, and a failure does not stop the test, so its later
    // figures are still printed.
    EXPECT_LE(value, limit) << name;
}

double timeOf(const std::function<void()>& work) {
    const double start = threadMilliseconds();
    work();
    return threadMilliseconds() - start;
}

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The index is rounded down: a share of 0.5 of 101 samples picks index 50, the middle one, and
    // 0.99 of 1200 picks index 1187, with 12 samples above it. There must be at least one sample.
    return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size() - 1)));
}

double typicalTimeOf(int runs, const std::function<void()>& work) {
    std::vector<double> samples(runs);
    for (double& sample : samples) sample = timeOf(work);
    return percentile(samples, 0.5);
}

double memoryMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The first line that starts with the field wins, so give the full name. The system states
        // kilobytes: 2048 becomes 2.
        if (line.starts_with(field)) return parseInt(line.substr(line.find(':') + 1)) / 1024.0;
    }
    // A zero in place of the missing value would pass any upper limit.
    throw std::runtime_error(fmt::format("the system does not tell {}", field));
}

Bench::Bench() {
    client.host().onConsole = [](std::string_view) {};
    // The memory watchdog sees the process as it is, as on a phone, and not the journeys' fixed figure.
    client.host().java().define(desktop::kGameUtil, "getMemorySize",
                                [](const engine::JavaCall&) { return desktop::processMemoryKilobytes(); });
    server.makeVeteran();
    fillBags(sandbox::Player::kBagSize);
}

void Bench::fillBags(size_t entries) {
    repeatTo(server.player().cards, entries);
    repeatTo(server.player().equipment, entries);
}

double Bench::timeFrame() {
    clock.advance(25);
    const double time = timeOf([this] {
        client.frame();
        const engine::Rect screen{{}, engine::director().screenSize()};
        engine::director().runningScene()->visit(engine::renderer().beginFrame(screen.size), {}, screen);
    });
    // The server works after the clock has stopped, so its share is not charged to the client;
    // what it sends now is for a later frame.
    server.pump();
    return time;
}

void Bench::startFight() {
    sandbox::Opponent equals{"Black Wind Fort"};
    // The opponent fields the player's own cards, which makes for an even fight.
    for (const sandbox::Slot& slot : server.player().formation) equals.cards.push_back(slot.card);
    const uint32_t id = server.feature<sandbox::Combats>().fight(equals).id;
    settle();
    logic<GameLogic_Combat>().playCombat(id, COMBAT_TYPE_INSTANCE, {});
}

std::vector<WindowId> Bench::gameWindows() {
    std::vector<WindowId> ids = support::registeredWindows();
    // Two would run the start-up again, and the register screen leaves the game server.
    std::erase_if(ids, [](WindowId id) {
        return id == PWN_SYMBOL || id == PWN_RELEASE_RESOURCE || id == PWN_REGISTER;
    });
    return ids;
}

void Bench::show(WindowId window) {
    // Tries with an argument first, and opens the window without one if that is refused.
    if (!windows().openWindow(window, 1)) windows().openWindow(window);
}

void Bench::returnHome() {
    windows().closeAllWindow();
    for (const WindowId id : {PWN_HOME_PAGE, PWN_HERO_BAR, PWN_MAIN_TOP_BAR, PWN_MAIN_BOTTOM})
        windows().openWindow(id);
    settle();
    // Comes after settling, so that the requests made by the home windows are forgotten too.
    server.forgetRequests();
    takeMisses();
}
