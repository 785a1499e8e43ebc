/*
 * Runs the sandbox as a command line program: reads the options, sets up the servers, writes what
 * a client needs to find them, then serves until a signal ends it. The ready line is printed only
 * once the account, the package and the kept game are dealt with, so a failure in any of these
 * ends the run without it. From then on a single loop handles traffic, saves and sleeps.
 */
#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/files/key_value_store.h"
#include "gamemain/stage/user_native_data.h"
#include "hosts/desktop/desktop_host.h"
#include "sandbox/server/announcements.h"
#include "sandbox/server/chat.h"
#include "sandbox/server/keeper.h"
#include "sandbox/server/sandbox.h"

namespace {

// Also bounds how long an idle loop takes to look at g_ended again.
constexpr int kLongestSleepMs = 50;

/// Leaves the account on a desktop client's device, as if it had logged in there before.
bool storeAccount(const std::string& home) {
    desktop::DesktopHost device({}, home);
    engine::KeyValueStore store(device.storage().writableFolder, device.secretKey());
    UserNativeData data;
    data.addLocalAccount({.name = sandbox::Sandbox::kAccount, .password = sandbox::Sandbox::kPassword});
    data.setRecentAccountInfo(sandbox::Sandbox::kAccount, sandbox::Sandbox::kPassword);
    // Nothing counts as stored until the flush succeeds, so its result is the function's.
    return store.flush();
}

int fail(const std::string& message) {
    std::cerr << "error: " << message << '\n';
    return EXIT_FAILURE;
}

// A signal handler may portably write little more than this type, so it just sets the flag and
// leaves the ending to the loop in run.
volatile std::sig_atomic_t g_ended = 0;

int run(int argc, char** argv) {
    std::vector<std::string> content;
    std::string package;
    std::string home;
    std::string keep;
    bool veteran = false;
    // Without --seed, each run starts its random numbers from the same point.
    uint32_t seed = 1;
    std::string weatherText = "calm";

    CLI::App commandLine("Runs stand-in servers for the client on free loopback ports, until it is ended.",
                         "qorvex-sandbox");
    commandLine
        .add_option("--content", content, "The pack to take tables from. Several are searched in order")
        ->required()
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory.description(""));
    commandLine.add_option("--package", package, "Where to write the package that leads a client here")
        ->required()
        ->type_name("DIR");
    commandLine.add_flag("--veteran", veteran,
                         "Start with a role that has full bags and all that a role can open by play");
    commandLine
        .add_option("--home", home, "A desktop client's home, in which to store the sandbox's account")
        ->type_name("DIR");
    commandLine.add_option("--seed", seed, "The start of the random numbers");
    commandLine
        .add_option(
            "--keep", keep,
            "A file that keeps the player and the accounts: read at the start, written at each change")
        ->type_name("FILE");
    commandLine
        .add_option(
            "--weather", weatherText,
            "A phone's network: calm, phone, storm or slow, or settings such as "
            "delay=3000,lost=2,dropped=1,repeated=30,slow=4,silent=1,connect=5000,refused=3,inorder,seed=7")
        ->type_name("WEATHER");
    // The macro returns from run by itself on a bad option or on --help, with the library's exit
    // code.
    CLI11_PARSE(commandLine, argc, argv);
    const std::optional<sandbox::Weather> weather = sandbox::Weather::parse(weatherText);
    if (!weather) return fail("no such weather: " + weatherText);

    // Writing to a connection that the client has closed then fails with an error instead of
    // killing the process.
    std::signal(SIGPIPE, SIG_IGN);
    // Set before the servers start, so a signal during the setup isn't lost: the loop below is
    // then never entered.
    for (const int ending : {SIGTERM, SIGINT, SIGHUP}) std::signal(ending, [](int) { g_ended = 1; });
    sandbox::Sandbox servers(content, seed);
    // There is a first pack, since --content is required.
    servers.offerFirstUpdate(content.front());
    if (veteran) servers.game.makeVeteran();
    servers.game.setWeather(*weather);
    servers.game.feature<sandbox::Chat>().liven();
    servers.game.feature<sandbox::Announcements>().liven();
    if (!home.empty() && !storeAccount(home)) return fail("cannot store the account in " + home);
    if (!servers.writePackage(package)) return fail("cannot write the package " + package);
    std::optional<sandbox::Keeper> keeper;
    if (!keep.empty()) {
        // The kept game is read after the role is set up, so it lands on top of the starting
        // state, a veteran's included.
        keeper.emplace(keep, servers);
        if (!keeper->load()) return fail("cannot read the kept game in " + keep);
        // Saving once here brings a write failure to light before the ready line, not in the
        // middle of a game.
        if (!keeper->saveIfChanged()) return fail("cannot write the kept game to " + keep);
    }

    // Whoever starts a client waits for this line.
    std::cout << "The sandbox is ready: game server on port " << servers.game.port() << ", account \""
              << sandbox::Sandbox::kAccount << "\"" << std::endl;
    // Each round saves before it sleeps. A signal lets the round in progress finish, so what pump
    // changed is saved by the time the loop ends.
    while (!g_ended) {
        servers.game.pump();
        if (keeper && !keeper->saveIfChanged()) return fail("cannot write the kept game to " + keep);
        servers.game.waitForTraffic(kLongestSleepMs);
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        // What a library throws ends the run with its message, not an abort.
        return fail(error.what());
    }
}
