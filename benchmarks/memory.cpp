// The figures are those of the whole process, so they include the sandbox and the software driver.

#include <fstream>

#include <fmt/format.h>
#include <malloc.h>

#include "benchmarks/measure.h"
#include "tests/support/nginx.h"
#include "tests/support/update_journey.h"

namespace {

struct Memory : Bench {
    /// Draws every window and a fight; gives the most memory that was in use.
    double playThrough() {
        double peak = 0;
        const auto draw = [&] {
            client.screenshot();
            peak = std::max(peak, memoryMegabytes("RssAnon"));
        };
        for (const WindowId id : gameWindows()) {
            show(id);
            pass(500ms);
            draw();
            returnHome();
        }
        startFight();
        waitFor(PWN_COMBAT);
        for (; isOpen(PWN_COMBAT); pass(500ms)) draw();
        returnHome();
        return peak;
    }

    /// Plays on until the memory watchdog's next purge, which comes at most 120 s after the last one, and
    /// gives the memory in use once the screen is drawn again.
    double afterPurge() {
        constexpr auto kLongestWait = 150s;
        m_purged = false;
        for (auto waited = 0s; !m_purged; waited += 1s) {
            if (waited > kLongestWait) throw std::runtime_error("the watchdog has not purged in time");
            fastForward(1s);
        }
        server.forgetRequests();
        client.screenshot();
        return memoryMegabytes("RssAnon");
    }

    Memory() {
        client.host().onConsole = [this](std::string_view line) {
            if (line.find("After Release") != std::string_view::npos) m_purged = true;
        };
    }

private:
    bool m_purged = false;
};

TEST_F(Memory, peak_memory_mb_and_growth_mb) {
    constexpr int kRounds = 10;
    enterGame();
    report("peak_memory_mb", playThrough(), 164);
    std::vector<double> kept{afterPurge()};
    while (kept.size() < kRounds) {
        playThrough();
        kept.push_back(afterPurge());
    }
    report("growth_mb", kept.back() - kept[1], 2);
}

using UpdateMemory = UpdateJourney;

TEST_F(UpdateMemory, update_memory_mb) {
    Server::Files files;
    for (uint32_t number = 1; number <= 200; ++number)
        files[fmt::format("{}.dat", number)] = noise(1 << 20, number);
    const std::string archive = zipOf(files);
    const support::Nginx nginx({{"all.zip", archive}});
    updates.offerResources(2, files, nginx.url("all.zip"), archive.size());
    launch();
    waitFor(PWN_SYMBOL);

    // Nothing that the preparation has freed may hide the download's needs.
    malloc_trim(0);
    ASSERT_TRUE(std::ofstream("/proc/self/clear_refs") << "5" << std::flush) << "the peak cannot be reset";
    const double before = memoryMegabytes("VmHWM");
    waitUntil("the archive is in place", [this] { return recordedVersion() == 2; });
    report("update_memory_mb", memoryMegabytes("VmHWM") - before, 32);
}

}  // namespace
