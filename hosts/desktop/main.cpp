/*
 * Reads the command line, starts a client with the options and runs it to its end. The checks on
 * the options do real work while parsing: one stores the size and one makes the home folder. With
 * a script the driver runs the frames and the script's result becomes the exit code; otherwise a
 * loop runs them until the client has had enough.
 */
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "hosts/desktop/client.h"
#include "hosts/desktop/driver.h"
#include "hosts/desktop/script.h"

namespace {

constexpr int kLeastSide = 160;
constexpr const char* kControls =
    "The left mouse button is a finger and the wheel scrolls. Escape is the back key, Ctrl+V pastes,\n"
    "and a minimised window is in the background.";

bool parseSide(std::string_view text, int& side) {
    const char* end = text.data() + text.size();
    // Stopping before the end means stray characters, so "720px" is refused. The number is stored
    // even when it is out of range, but the complaint then ends the run.
    const auto [stop, error] = std::from_chars(text.data(), end, side);
    return error == std::errc() && stop == end && side >= kLeastSide && side <= engine::kMaxImageSide;
}

/// Takes "WxH" into the options; the result is a complaint, or empty.
std::string parseSize(std::string_view text, desktop::ClientOptions& options) {
    // "720x1280" is split at the first x into 720 and 1280. A second x, or a missing side, fails
    // in parseSide.
    const size_t cross = text.find('x');
    if (cross != std::string_view::npos && parseSide(text.substr(0, cross), options.width) &&
        parseSide(text.substr(cross + 1), options.height)) {
        return {};
    }
    return "expected WIDTHxHEIGHT, each from " + std::to_string(kLeastSide) + " to " +
           std::to_string(engine::kMaxImageSide);
}

std::string makeHome(const std::string& path) {
    std::error_code error;
    // A folder that already exists is no error. An empty result tells CLI11 that the value is
    // accepted.
    std::filesystem::create_directories(path, error);
    return error ? "cannot make the folder " + path + ": " + error.message() : "";
}

bool play(const std::string& scriptFile, desktop::Client& client) {
    std::ifstream script(scriptFile);
    if (!script) {
        std::cerr << "cannot read " << scriptFile << '\n';
        return false;
    }
    desktop::Driver driver(client);
    // Lets the first frames run, so that the script's first command meets a game that has started.
    driver.settle();
    return desktop::runScript(script, driver, client, std::cout, std::cerr);
}

int run(int argc, char** argv) {
    desktop::ClientOptions options;
    options.headless = false;

    CLI::App commandLine("Runs the game's client on a computer, against any content and servers.", "qorvex");
    commandLine.footer(std::string(kControls) + "\n\n" + desktop::kScriptHelp);
    commandLine
        .add_option("--package", options.packages,
                    "Content: a folder, or a zip with its files under assets/. Several are searched in order")
        ->required()
        ->type_name("DIR")
        ->check(CLI::ExistingPath.description(""));
    commandLine.add_option("--home", options.home, "The folder that holds all that the client writes")
        ->required()
        ->type_name("DIR")
        ->check(makeHome);
    // No variable is bound to this option; its check writes the sides into the options.
    commandLine.add_option("--size", "The screen's size in pixels; 720x1280 unless given")
        ->type_name("WxH")
        ->check([&options](const std::string& text) { return parseSize(text, options); });
    commandLine.add_flag("--headless", options.headless, "Run without a window and without sound");
    std::string scriptFile;
    commandLine.add_option("--script", scriptFile, "Play these commands, then end")
        ->type_name("FILE")
        ->check(CLI::ExistingFile.description(""));
    std::string consoleFile;
    commandLine
        .add_option("--console", consoleFile,
                    "Write the console to this file, and only what needs the person to the standard error")
        ->type_name("FILE");
    // Returns from run on a mistake or on --help, so no client is made in those cases.
    CLI11_PARSE(commandLine, argc, argv);

    // A peer that hangs up is an error to report, not the end of the program.
    std::signal(SIGPIPE, SIG_IGN);

    desktop::Client client(options);
    // Set before start, so that what the client says while starting goes to the file too.
    if (!consoleFile.empty() && !client.host().setConsoleFile(consoleFile)) {
        std::cerr << "cannot write " << consoleFile << '\n';
        return EXIT_FAILURE;
    }
    if (!client.start()) return EXIT_FAILURE;
    if (!scriptFile.empty()) return play(scriptFile, client) ? EXIT_SUCCESS : EXIT_FAILURE;
    while (client.frame()) client.waitForNextFrame();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        // What a library throws ends the run with its message, not an abort.
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
