// A player who touches everything, on a bad network and a phone that is short of memory.

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include <fmt/ranges.h>

#include "tags/home.h"
#include "tests/support/ordeal.h"

namespace {

constexpr int kMovesInARound = 100;
constexpr int kMovesToGetFree = 400;
constexpr int kErrors[] = {1, 2002, 2024, 2030, 2043, 2900};

struct Monkey : Ordeal, testing::WithParamInterface<int> {
    void troubleTheNetwork() {
        const std::vector<int> requests = server.receivedIds();
        if (oneIn(300)) server.dropLink();
        if (requests.empty()) return;
        const auto id = static_cast<qk::MsgId>(anyOf(requests));
        if (oneIn(40)) server.refuseNext(id, anyOf(kErrors));
        if (oneIn(20)) server.delayNext(id, static_cast<uint32_t>(below(3000)));
    }

    void leaveAndReturn() {
        background();
        clock.advance(oneIn(4) ? 601'000 : 13'000);
        foreground();
    }

    bool reachesHome() {
        try {
            return isPlaying() && isOpen(PWN_MAIN_BOTTOM) &&
                   tryTap(PWN_MAIN_BOTTOM, tags::mainbottom::kHome) && isOpen(PWN_HOME_PAGE);
        } catch (const desktop::DriverError&) {
            // The player may have confirmed the exit box just before, and the game ends under the tap; or a
            // dialogue of the story that was asked for begins, and hides the bar.
            if (client.isRunning() && isOpen(PWN_MAIN_BOTTOM)) throw;
            return false;
        }
    }

    /// Left in peace, a player must find the way back to the home page.
    void getFree() {
        server.forgetOrders();
        for (int move = 0; move < kMovesToGetFree; ++move) {
            if (!client.isRunning()) enterGame();
            if (reachesHome()) return;
            if (!client.isRunning()) continue;
            tapSomething();
            fastForward(1s);
        }
        fail("the game takes no more input");
    }

    /// Everything that the server received is kept in `heard`.
    void play(int roundCount, std::set<int>& seen) {
        client.host().java().defineAnswer(desktop::kGameUtil, "getMemorySize", 300 * 1024);
        enterGame();
        for (int round = 0; round < roundCount; ++round) {
            for (int move = 0; move < kMovesInARound && client.isRunning(); ++move) {
                troubleTheNetwork();
                if (oneIn(100)) leaveAndReturn();
                if (client.isRunning()) doSomething();
                for (const WindowId id : desktop::openWindows()) seen.insert(id);
            }
            getFree();
            ASSERT_THAT(server.unhandledIds(), testing::IsEmpty());
            std::ranges::move(server.receivedBodies(), std::back_inserter(heard));
            server.forgetRequests();
        }
    }

    std::vector<qk::Bytes> heard;
};

TEST_P(Monkey, NeitherCrashesNorLocksTheGame) {
    m_random.seed(m_random() + GetParam());
    std::set<int> seen;
    play(rounds(10), seen);
    // An error that was made up has no text.
    std::vector<std::string> misses = takeMisses();
    std::erase_if(misses, [](const std::string& miss) { return miss == "text 10001"; });
    EXPECT_THAT(misses, testing::IsEmpty());
    fmt::print("{} windows were open: {}\n", seen.size(), fmt::join(seen, " "));
}

INSTANTIATE_TEST_SUITE_P(, Monkey, testing::Range(0, 4));

/// One run of a monkey, outside the test that makes it.
struct MonkeyRun : Monkey {
    explicit MonkeyRun(uint32_t seed) { m_random.seed(seed); }
    void TestBody() override {}

    std::vector<qk::Bytes> play() {
        std::set<int> seen;
        Monkey::play(kRounds, seen);
        return heard;
    }

    static constexpr int kRounds = 6;
};

// The frames of the client and the pumps of the server take turns, and neither reads before what the other
// wrote has arrived; nor does an answer over HTTP come in whichever frame its transfer happens to end.
TEST(MonkeyReplay, OneSeedGivesTheServerTheSameBytes) {
    constexpr uint32_t kSeed = 5;
    const std::vector<qk::Bytes> first = MonkeyRun(kSeed).play();
    const std::vector<qk::Bytes> second = MonkeyRun(kSeed).play();
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "request " << i;

    // For comparing two processors: each request's length and bytes.
    if (const char* path = std::getenv("QORVEX_MONKEY_REQUESTS")) {
        std::ofstream file(path, std::ios::binary);
        for (const qk::Bytes& request : first) {
            const auto size = static_cast<uint32_t>(request.size());
            file.write(reinterpret_cast<const char*>(&size), sizeof size);
            file.write(reinterpret_cast<const char*>(request.data()), static_cast<std::streamsize>(size));
        }
        ASSERT_TRUE(file.good()) << path;
    }
}

}  // namespace
