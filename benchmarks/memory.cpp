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

struct UpdateMemory : UpdateJourney {
    /// Launches, and gives how far the peak rises from the splash until the update has done its work.
    double peakRise(const std::function<bool()>& isDone) {
        launch();
        waitFor(PWN_SYMBOL);
        // Nothing that the preparation has freed may hide the download's needs.
        malloc_trim(0);
        if (!(std::ofstream("/proc/self/clear_refs") << "5" << std::flush))
            throw std::runtime_error("the peak cannot be reset");
        const double before = memoryMegabytes("VmHWM");
        waitUntil("the download is in place", isDone);
        return memoryMegabytes("VmHWM") - before;
    }

    /// 200 files of 1 MiB.
    static Server::Files manyFiles() {
        Server::Files files;
        for (uint32_t number = 1; number <= 200; ++number)
            files[fmt::format("{}.dat", number)] = noise(1 << 20, number);
        return files;
    }

    bool hasVersion(int version) const { return recordedVersion() == version; }

    static constexpr size_t kLargeFile = 64 << 20;
    static constexpr double kLimit = 32;
};

TEST_F(UpdateMemory, update_memory_mb) {
    const Server::Files files = manyFiles();
    const std::string archive = zipOf(files);
    const support::Nginx nginx({{"all.zip", archive}});
    updates.offerResources(2, files, nginx.url("all.zip"), archive.size());
    report("update_memory_mb", peakRise([this] { return hasVersion(2); }), kLimit);
}

TEST_F(UpdateMemory, update_memory_mb_without_ranges) {
    std::string archive = zipOf(manyFiles());
    const size_t size = archive.size();
    updates.ignoreRanges();
    updates.offerResources(2, manyFiles(), updates.publish(kArchive, std::move(archive)), size);
    report("update_memory_mb_without_ranges", peakRise([this] { return hasVersion(2); }), kLimit);
    EXPECT_EQ(updates.requestsFor(kArchive).size(), 1U) << "the whole archive came in one answer";
}

TEST_F(UpdateMemory, update_memory_mb_package) {
    updates.offerPackage(2011, noise(kLargeFile));
    report("update_memory_mb_package", peakRise([this] { return !client.isRunning(); }), kLimit);
    EXPECT_TRUE(logged("installApp")) << "the package was not handed over";
}

TEST_F(UpdateMemory, update_memory_mb_resource_file) {
    updates.offerResources(2, {{"large.dat", noise(kLargeFile)}});
    report("update_memory_mb_resource_file", peakRise([this] { return hasVersion(2); }), kLimit);
}

}  // namespace
