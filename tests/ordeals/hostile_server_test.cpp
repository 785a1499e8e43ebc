// A server that sends any message at any time, with any values.

#include <fmt/ranges.h>

#include "tests/ordeals/extreme_frames.h"
#include "tests/support/ordeal.h"
#include "tests/support/registered_windows.h"

namespace {

using Style = ExtremeFrames::Style;

/// More answers in a row than any screen needs without a touch.
constexpr int kLongestExchange = 100;

// Each test runs once per style. The server is kept silent while a test sends, so the answers come
// from `send` and not from the sandbox's own handling.
struct HostileServer : Ordeal, testing::WithParamInterface<Style> {
    void TearDown() override {
        // Unknown ids name files and texts that do not exist.
        takeMisses();
        Ordeal::TearDown();
    }

    void send(qk::MsgId id) { server.send(ExtremeFrames::make(id, GetParam(), m_random)); }

    /// Gives every request a hostile answer, until the client stops asking.
    void answerAll() {
        // Declared outside the loop so that the failure below can name the last batch asked for.
        std::vector<int> requests;
        for (int exchange = 0; exchange < kLongestExchange; ++exchange) {
            pass(75ms);
            requests = server.receivedIds();
            // Cleared before answering, so that the next pass sees just what these answers
            // provoked; otherwise the list would never run empty.
            server.forgetRequests();
            if (requests.empty()) return;
            for (const int id : requests) send(static_cast<qk::MsgId>(id));
        }
        fail(fmt::format("the client does not stop asking for {}", fmt::join(requests, ", ")));
    }

    // Entering the game needs a server that answers, so silence is lifted for the login and
    // restored after it. The login's own requests are forgotten, or `answerAll` would answer them
    // again.
    void startAfresh() {
        server.setSilent(false);
        server.makeVeteran();
        enterGame();
        server.forgetRequests();
        server.setSilent(true);
    }
};

TEST_P(HostileServer, SendsEveryMessageUnasked) {
    for (int round = 0; round < rounds(1); ++round) {
        startAfresh();
        std::vector<qk::MsgId> ids = ExtremeFrames::ids();
        std::ranges::shuffle(ids, m_random);
        for (const qk::MsgId id : ids) {
            SCOPED_TRACE(id);
            // An earlier message may have ended the client or its session, and the remaining ids
            // still need a game to land in.
            if (!isPlaying()) startAfresh();
            send(id);
            answerAll();
            for (int move = 0; move < 2 && client.isRunning(); ++move) doSomething();
        }
    }
}

TEST_P(HostileServer, AnswersWhateverEachWindowAsks) {
    for (int round = 0; round < rounds(1); ++round) {
        startAfresh();
        for (const WindowId window : support::registeredWindows()) {
            SCOPED_TRACE(window);
            if (!isPlaying()) startAfresh();
            windows().closeAllWindow();
            windows().openWindow(window, static_cast<int>(below(4)));
            for (int move = 0; move < 4 && client.isRunning(); ++move) {
                // The window's own requests are answered first, then a random message arrives
                // unasked on top.
                answerAll();
                send(anyOf(ExtremeFrames::ids()));
                if (client.isRunning()) doSomething();
            }
        }
    }
}

TEST_P(HostileServer, InterruptsTheLogin) {
    server.setSilent(true);
    for (const qk::MsgId id : ExtremeFrames::ids()) {
        SCOPED_TRACE(id);
        // While the login still stands, messages pile up on the same attempt; it starts over once
        // the link or client is gone, or a message has let the player in.
        if (!server.hasClient() || !client.isRunning() || isPlaying()) {
            launchToLogin();
            tapText(PWN_LOGIN, "Enter");
        }
        send(id);
        pass(50ms);
    }
}

INSTANTIATE_TEST_SUITE_P(, HostileServer, testing::ValuesIn(ExtremeFrames::kStyles));

}  // namespace
