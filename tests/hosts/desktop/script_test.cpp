#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "tests/support/paths.h"
#include "tests/support/temp_folder.h"

namespace {

/// The program's exit status after a script, and all that it printed.
std::pair<int, std::string> play(std::string_view script) {
    const support::TempFolder folder;
    support::writeFile(folder.path("script"), script);
    const std::string command =
        fmt::format("'{}' --headless --package '{}' --home '{}' --script '{}' > '{}' 2>&1",
                    (paths::build() / "bin/qorvex").string(), paths::content().string(), folder.path("home"),
                    folder.path("script"), folder.path("out"));
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, support::readFile(folder.path("out"))};
}

TEST(Script, EndsTheProgramWithItsOutcome) {
    EXPECT_EQ(play("wait 66\nsleep 50\n").first, 0);
    EXPECT_THAT(play("sleep 50\ntext 54 1\n"),
                testing::Pair(1, testing::HasSubstr("line 2, text: tag 1 of window 54")));
}

}  // namespace
