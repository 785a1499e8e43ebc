#include "sandbox/server/kit/weather.h"

#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/clock.h"
#include "netpackets/messages/connection.h"
#include "netpackets/messages/item.h"
#include "sandbox/server/kit/game_server.h"
#include "tests/support/loopback.h"
#include "tests/support/paths.h"

namespace {

using sandbox::Weather;

TEST(WeatherSetting, NamesAndSettingsAreReadAndAnythingElseIsRefused) {
    const struct {
        const char* text;
        std::optional<Weather> weather;
    } cases[] = {
        {"calm", Weather{}},
        {"phone",
         Weather{.longestDelayMs = 3000, .lostPercent = 2, .droppedPercent = 1, .repeatedPercent = 30}},
        {"storm,seed=9,inorder", Weather{.longestDelayMs = 8000,
                                         .inOrder = true,
                                         .lostPercent = 5,
                                         .droppedPercent = 3,
                                         .repeatedPercent = 60,
                                         .seed = 9}},
        {"delay=250,lost=100", Weather{.longestDelayMs = 250, .lostPercent = 100}},
        {"", std::nullopt},
        {"fog", std::nullopt},
        {"phone,", std::nullopt},
        {"lost=101", std::nullopt},
        {"delay=-1", std::nullopt},
        {"delay=2s", std::nullopt},
        {"dropped", std::nullopt},
    };
    for (const auto& each : cases) EXPECT_EQ(Weather::parse(each.text), each.weather) << each.text;
}

/// The server on a stepped clock, and a client that speaks raw frames to it.
struct WeatherOnTheLink : testing::Test {
    WeatherOnTheLink() { connect(); }
    ~WeatherOnTheLink() override { ::close(client); }

    void connect() {
        if (client >= 0) ::close(client);
        client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(static_cast<uint16_t>(server.port())),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        ASSERT_EQ(::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::fcntl(client, F_SETFL, O_NONBLOCK);
        pass(25);
    }

    template <class Request>
    void send(const Request& request) {
        const qk::Bytes frame = qk::encodeFrame(request);
        ASSERT_EQ(::send(client, frame.data(), frame.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(frame.size()));
    }

    /// Pumps every 25 ms of that time, and keeps what arrives.
    void pass(uint32_t milliseconds) {
        for (uint32_t passed = 0; passed < milliseconds; passed += 25) {
            settle();
            clock.advance(25);
            server.pump();
            settle();
            uint8_t chunk[4096];
            ssize_t count;
            while ((count = ::recv(client, chunk, sizeof chunk, 0)) > 0)
                received.insert(received.end(), chunk, chunk + count);
            isReset = isReset || (count < 0 && errno == ECONNRESET) || count == 0;
        }
    }

    void settle() const {
        while (!support::isLoopbackSettled(server.port())) std::this_thread::yield();
    }

    /// The ids of the frames that arrived, in order.
    std::vector<int> answers() const {
        std::vector<int> ids;
        for (qk::ByteSpan rest = received;;) {
            const qk::FrameCut frame = qk::cutFrame(rest);
            if (frame.status != qk::FrameCut::Status::Complete) return ids;
            ids.push_back(qk::decodeHead(frame.body)->usMsgID);
            rest = rest.subspan(frame.size);
        }
    }

    engine::SteppedClock clock;
    sandbox::GameServer server{{paths::content()}};
    int client = -1;
    qk::Bytes received;
    bool isReset = false;
};

TEST_F(WeatherOnTheLink, AnswersComeLateWithinTheLongestDelayAndCrossAndTheSeedReplaysThem) {
    const auto delays = [this](uint32_t seed) {
        server.forgetRequests();
        server.setWeather({.longestDelayMs = 2000, .seed = seed});
        for (int request = 0; request < 20; ++request) send(qk::CReqHeartbeat());
        pass(100);
        EXPECT_FALSE(server.isWeatherDrained());
        pass(2000);
        EXPECT_TRUE(server.isWeatherDrained());
        std::vector<uint64_t> taken;
        for (const sandbox::Exchange& exchange : server.exchanges()) {
            EXPECT_TRUE(exchange.answeredUs) << "an answer is missing";
            if (exchange.answeredUs) taken.push_back(*exchange.answeredUs - exchange.arrivedUs);
        }
        return taken;
    };
    const std::vector<uint64_t> first = delays(4);
    ASSERT_EQ(first.size(), 20u);
    EXPECT_THAT(first, testing::Each(testing::Le(2'000'000u)));
    EXPECT_FALSE(std::ranges::is_sorted(first)) << "no answer overtook another";
    EXPECT_EQ(answers(), std::vector<int>(20, qk::kMsgHeartbeat));
    EXPECT_EQ(server.weatherFigures().delayed, 20);
    EXPECT_EQ(delays(4), first);
    EXPECT_NE(delays(5), first);
}

TEST_F(WeatherOnTheLink, ALostRequestIsNeitherHandledNorAnswered) {
    server.setWeather({.lostPercent = 100});
    send(qk::CReqUseProp());
    pass(1000);
    EXPECT_THAT(answers(), testing::IsEmpty());
    ASSERT_EQ(server.exchanges().size(), 1u);
    EXPECT_TRUE(server.exchanges()[0].isLost);
    EXPECT_EQ(server.weatherFigures().lost, 1);
}

TEST_F(WeatherOnTheLink, AfterADropTheNextLinkHearsTheLastAnswersAgainButNoneThatTheDropLost) {
    server.setWeather({.droppedPercent = 100, .repeatedPercent = 100});
    // Refused, since the bag is empty: a refusal is an answer, too.
    send(qk::CReqUseProp());
    pass(50);
    EXPECT_TRUE(isReset);
    EXPECT_EQ(answers(), std::vector<int>{qk::kMsgError});
    EXPECT_EQ(server.weatherFigures().dropped, 1);

    received.clear();
    server.setWeather({.longestDelayMs = 500, .repeatedPercent = 100});
    connect();
    EXPECT_EQ(answers(), std::vector<int>{qk::kMsgError});
    EXPECT_EQ(server.weatherFigures().repeated, 1);

    // Handled after its link has gone: what it changes stays, but its answer goes nowhere.
    received.clear();
    send(qk::CReqUseProp());
    pass(25);
    server.dropLink();
    connect();
    pass(600);
    EXPECT_THAT(answers(), testing::IsEmpty());
    EXPECT_TRUE(server.exchanges().back().isLost);
    EXPECT_FALSE(server.exchanges().back().answeredUs);
}

}  // namespace
