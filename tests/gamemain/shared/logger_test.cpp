#include "gamemain/shared/logger.h"

#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/files/disk.h"
#include "engine/platform/clock.h"
#include "tests/support/test_host.h"

namespace {

using Kind = LogValue::Kind;
static_assert(logFormatFits("%d%% of %-8s", std::array{Kind::Unsigned, Kind::Text}));
static_assert(!logFormatFits("%s", std::array{Kind::Signed}));
static_assert(!logFormatFits("%d", std::array{Kind::Real}));
static_assert(!logFormatFits("%d %d", std::array{Kind::Signed}));
static_assert(!logFormatFits("none", std::array{Kind::Signed}));
static_assert(!logFormatFits("100%", {}));

class Log : public testing::Test {
protected:
    std::string file() const { return support::readFile(folder + "client.log"); }

    support::TestHost host;
    engine::SteppedClock clock;
    std::string folder = host.folder().path("logs/");
};

TEST_F(Log, ConversionsShowTheWholeValue) {
    enum class Small : int8_t { Negative = -3 };
    logInfo("%d %u %d %lld %d", UINT64_MAX, -1, Small::Negative, int16_t{5}, true);
    logInfo("%08X|%3d|%.2f|%4s|%s|100%%", 255u, 7, 1.5f, "ab", std::string("%d %s"));
    EXPECT_THAT(host.consoleLines(),
                testing::ElementsAre("18446744073709551615 -1 -3 5 1", "000000FF|  7|1.50|  ab|%d %s|100%"));
}

TEST_F(Log, TheFileHoldsOneRunFromItsLevelUp) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    support::writeFile(folder + "client.log", "the last run");
    Logger logger(folder);
    logError("before the level is set");
    logger.setFileLogLevel(LOG_TRACE);
    logConsole("console only");
    logTrace("kept %d", 1);
    logger.setFileLogLevel(LOG_INFO);
    logTrace("too fine");

    EXPECT_EQ(file(), "05/15/2024 12:00:00    kept 1\r\n");
    EXPECT_EQ(host.consoleLines().size(), 4u);
}

// A phone's processor holds time_t in 32 bits, which end on 19 January 2038 at 03:14:07 UTC.
TEST_F(Log, TimeStampsGoOnPast2038) {
    struct Stamp {
        const char* zone;
        int64_t seconds;
        const char* shown;
    };
    const Stamp stamps[] = {
        {"UTC", 2'147'483'647, "01/19/2038 03:14:07"},
        {"UTC", 2'147'483'648, "01/19/2038 03:14:08"},
        {"UTC", 4'102'444'800 + 86'399, "01/01/2100 23:59:59"},
        {"CST-8", 2'147'483'648 + 12 * 3600, "01/19/2038 23:14:08"},
    };
    Logger logger(folder);
    logger.setFileLogLevel(LOG_TRACE);
    std::string expected;
    for (const auto& [zone, seconds, shown] : stamps) {
        ::setenv("TZ", zone, 1);
        ::tzset();
        clock.setWallTime(seconds);
        logInfo("at %lld", seconds);
        expected += fmt::format("{}    at {}\r\n", shown, seconds);
    }
    EXPECT_EQ(file(), expected);
}

TEST_F(Log, WarningsAndErrorsTellTheHostWhatTheyAre) {
    logTrace("trace");
    logInfo("info");
    logWarn("warning");
    logError("error");
    EXPECT_THAT(host.consoleLines(engine::ConsoleLevel::Warning), testing::ElementsAre("warning", "error"));
    EXPECT_THAT(host.consoleLines(engine::ConsoleLevel::Error), testing::ElementsAre("error"));
}

TEST_F(Log, ALongLineIsCutAtAWholeCharacter) {
    logInfo("%s", std::string(16383, 'a') + "武林");
    EXPECT_EQ(host.consoleLines().at(0), std::string(16383, 'a'));
}

TEST_F(Log, AWipedFolderIsMadeAgainAndAnImpossibleOneIsNoHarm) {
    {
        Logger logger(folder);
        logger.setFileLogLevel(LOG_TRACE);
        ASSERT_TRUE(engine::disk::removeFolder(folder));
        logInfo("again");
        EXPECT_THAT(file(), testing::EndsWith("    again\r\n"));
    }
    Logger logger(folder + "client.log/below/");
    logger.setFileLogLevel(LOG_TRACE);
    logInfo("still heard");
    EXPECT_EQ(host.countLogged("still heard"), 1);
}

}  // namespace
