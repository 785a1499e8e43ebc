/*
 * Starts the built program through the shell, as a person would, and judges it by its exit status
 * and its printed output. Each run gets a temporary folder for its home, script and output, which
 * disappears with the test. One group covers scripts, another the command line's refusals, and the
 * last one how log lines are divided between the console file and the terminal.
 */
#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "tests/support/paths.h"
#include "tests/support/temp_folder.h"

namespace {

/// The program's exit status with these options, and all that it printed.
std::pair<int, std::string> run(const support::TempFolder& folder, std::string_view options,
                                std::string_view environment = "") {
    // The environment goes in front of the program, so it may be a command such as env. Standard
    // output is redirected first and stderr then joined to it, which puts both into one file in
    // the order they were written.
    const std::string command = fmt::format("{} {} {} > '{}' 2>&1", environment, paths::program("qorvex"),
                                            options, folder.path("out"));
    const int status = std::system(command.c_str());
    // A program ended by a signal has no exit status of its own and gives -1, which matches
    // neither 0 nor 1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, support::readFile(folder.path("out"))};
}

/// The program's exit status after a script, and all that it printed.
std::pair<int, std::string> play(std::string_view script) {
    const support::TempFolder folder;
    support::writeFile(folder.path("script"), script);
    // The output is read inside run(), before the folder is removed on return.
    return run(folder, fmt::format("--headless --package '{}' --home '{}' --script '{}'",
                                   paths::content().string(), folder.path("home"), folder.path("script")));
}

TEST(Script, EndsTheProgramWithItsOutcome) {
    EXPECT_EQ(play("wait 66\nsleep 50\n").first, 0);
    // A failing command ends the program with 1, and the message names the line, the command and
    // what it looked for. The first line succeeds, so the count must have reached 2.
    EXPECT_THAT(play("sleep 50\ntext 54 1\n"),
                testing::Pair(1, testing::HasSubstr("line 2, text: tag 1 of window 54")));
}

TEST(CommandLine, ExplainsItselfAndRefusesWhatItCannotUse) {
    const support::TempFolder folder;
    const auto [status, help] = run(folder, "--help");
    EXPECT_EQ(status, 0);
    for (const char* option : {"--package", "--home", "--size", "--headless", "--script", "screenshot FILE"})
        EXPECT_THAT(help, testing::HasSubstr(option));

    const std::string home = "--home '" + folder.path("home") + "'";
    const std::string package = "--package '" + paths::content().string() + "'";
    // Each row leaves out or spoils one thing and is otherwise complete, so the complaint can only
    // be about that. A size of 100x1280 has the right form and is still refused.
    const std::pair<std::string, const char*> refused[] = {
        {home, "--package is required"},
        {package + " " + home + " --size 720", "expected WIDTHxHEIGHT"},
        {package + " " + home + " --size 100x1280", "expected WIDTHxHEIGHT"},
        {"--package '" + folder.path("none") + "' " + home, "does not exist"},
        {package + " " + home + " --script '" + folder.path("none") + "'", "does not exist"},
    };
    for (const auto& [options, complaint] : refused) {
        const auto [refusal, said] = run(folder, options);
        EXPECT_NE(refusal, 0) << options;
        EXPECT_THAT(said, testing::HasSubstr(complaint)) << options;
    }

    // Without these variables SDL has no display to find, even on a computer with a desktop. The
    // options are valid and leave out --headless, so opening the window is what fails.
    const auto [blind, said] = run(folder, package + " " + home,
                                   "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR");
    EXPECT_NE(blind, 0);
    EXPECT_THAT(said,
                testing::StartsWith("There is no display to open a window on. --headless runs the client "
                                    "without one.\n"))
        << "our own word comes first";
}

TEST(CommandLine, AConsoleFileKeepsTheLogAtItsLevelsAndOnlyWhatNeedsThePersonIsPrinted) {
    const support::TempFolder folder;
    support::writeFile(folder.path("broken.zip"), "not an archive");
    // Without the sandbox's package the updater and the server lists log their warnings.
    support::writeFile(folder.path("script"), "wait 1\n");
    // The broken archive comes first and the real content second. The program has to complain
    // about the one and carry on with the other, so it still ends with 0.
    const auto [status, said] =
        run(folder,
            fmt::format("--headless --package '{}' --package '{}' --home '{}' --console '{}' --script '{}'",
                        folder.path("broken.zip"), paths::content().string(), folder.path("home"),
                        folder.path("console"), folder.path("script")));
    EXPECT_EQ(status, 0);
    const std::string kept = support::readFile(folder.path("console"));
    // One line of each level, info, notice and warning, must be in the file.
    for (const char* line :
         {"[info] .. GameApp init ok", "[notice] cannot open the archive", "[warning] ..load server list"})
        EXPECT_THAT(kept, testing::HasSubstr(line));
    EXPECT_THAT(said, testing::HasSubstr("cannot open the archive"));
    // The single bracket stands for every level prefix: no line may be printed in the form it has
    // in the console file. The archive's notice is therefore printed without one.
    for (const char* line : {".. GameApp init", "[", "load server list", "GameUpdater"})
        EXPECT_THAT(said, testing::Not(testing::HasSubstr(line))) << "the game's log is for its developers";
}

}  // namespace
