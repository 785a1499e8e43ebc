/*
 * Measures the processor time of client frames in busy scenes, while scrolling, while windows open
 * and at the start. The scenes share one way to collect a time for each frame, and going home
 * between them keeps one scene from weighing on the next. Each test boils its times down to one
 * figure, mostly the worst case, and reports it against a limit.
 */
#include <numeric>

#include <fmt/format.h>

#include "benchmarks/measure.h"
#include "engine/controls/scroll_view.h"
#include "gamemain/ui/game_window.h"
#include "netpackets/messages/chat.h"
#include "tags/bag.h"

namespace {

constexpr int kFrames = 1200;
constexpr int kChatLines = 80;
constexpr int kWorldChat = 5;

struct Frames : Bench {
    std::vector<double> timeFrames(const std::function<void(int frame)>& before = [](int) {}) {
        std::vector<double> times;
        for (int frame = 0; frame < kFrames; ++frame) {
            // Runs outside the timed part, so the cost of starting a fight or sending a chat line
            // is not itself counted.
            before(frame);
            times.push_back(timeFrame());
        }
        return times;
    }

    /// From the top to the bottom and back, at the speed of a brisk finger, however long the list is.
    std::vector<double> timeScrollingTheBag() {
        windows().closeAllFullScreenWindow();
        windows().openWindow(PWN_INV_EQUIP);
        settle();
        auto& list = dynamic_cast<engine::ScrollView&>(node(PWN_INV_EQUIP, tags::invcard::kGrid));
        float step = 30;
        return timeFrames([&](int) {
            // Offsets run from topOffset(), which is negative for a long list, up to 0. The
            // direction flips before the move: at -20 with a step of 30 the next offset would be
            // 10, so the list goes to -50 instead.
            if (const float next = list.offset().y + step; next > 0 || next < list.topOffset()) step = -step;
            list.setOffset({0, list.offset().y + step});
        });
    }

    void sayLine(int number) {
        server.push(qk::CAreaChatMsgPush{
            .m_MsgList = {
                {.m_Type = kWorldChat,
                 .m_Uid = 7,
                 .m_NickName = "云游 Wanderer",
                 .m_Msg = fmt::format("Line {}: who will climb the White Peak with me? 一起上山", number)}}});
    }
};

TEST_F(Frames, frame_cpu_p99_ms) {
    enterGame();
    std::vector<std::vector<double>> scenes{timeFrames()};
    scenes.push_back(timeFrames([this](int) {
        // A fight may end before the frames do; the next one then starts at once, so that the
        // scene stays a fight.
        if (!isOpen(PWN_COMBAT)) startFight();
    }));
    returnHome();
    scenes.push_back(timeScrollingTheBag());
    returnHome();

    for (int line = 0; line < kChatLines; ++line) sayLine(line);
    settle();
    windows().openWindow(PWN_CHAT, 0);
    // The lines count from 0, so 79 is the number of the last of the 80.
    waitForText(PWN_CHAT, "79");
    scenes.push_back(timeFrames([this](int frame) {
        // Comes to 30 new lines over the 1200 frames, at frames 0, 40 and so on up to 1160.
        if (frame % 40 == 0) sayLine(frame);
    }));

    double worst = 0;
    for (const std::vector<double>& times : scenes) {
        fmt::print(stderr, "median {:.3f} p99 {:.3f}\n", percentile(times, 0.5), percentile(times, 0.99));
        // Each scene is judged by itself; in one pool, the quick scenes would hide the slow frames
        // of another.
        worst = std::max(worst, percentile(times, 0.99));
    }
    report("frame_cpu_p99_ms", worst, 2.5);
}

TEST_F(Frames, scroll_300_vs_30) {
    const auto costWith = [this](size_t entries) {
        fillBags(entries);
        enterGame();
        const std::vector<double> times = timeScrollingTheBag();
        return std::accumulate(times.begin(), times.end(), 0.0);
    };
    const double large = costWith(300);
    // Both runs scroll for the same number of frames, so ten times the entries may cost at most
    // half as much again.
    report("scroll_300_vs_30", large / costWith(30), 1.5);
}

TEST_F(Frames, open_worst_ms) {
    constexpr int kFramesForAnswers = 8;
    enterGame();
    double worst = 0;
    for (const WindowId id : gameWindows()) {
        // The first opening caches the pictures; then the window loses its layout again.
        show(id);
        settle();
        windows().closeAllWindow();
        settle();
        windows().getWindow(id)->unload();

        double time = timeOf([id] { show(id); });
        time += timeFrame();
        // The opening counts together with its first frame, and later frames compete with that
        // sum: 10 ms and 5 ms make 15, and a later frame of 18 ms raises the result to 18.
        for (int frame = 0; frame < kFramesForAnswers; ++frame) time = std::max(time, timeFrame());
        fmt::print(stderr, "window {}: {:.2f}\n", static_cast<int>(id), time);
        worst = std::max(worst, time);
        returnHome();
    }
    report("open_worst_ms", worst, 25);
}

TEST_F(Frames, start_ms) {
    report("start_ms", timeOf([this] {
               launchToLogin();
               client.screenshot();
           }),
           500);
}

}  // namespace
