/*
 * Sends raw frames to the sandbox game server under settings that delay, lose, drop, repeat,
 * refuse or silence traffic, and checks what a client hears. The link's pass moves the time, so a
 * test can stop just before and just after an answer is due. What the client heard is then
 * compared with the server's own records: its exchanges, one for a request, and its weather
 * figures. A percentage of 100 makes an event certain, while a seed fixes the random choices where
 * a range is tested.
 */
#include "sandbox/server/kit/weather.h"

#include <gmock/gmock.h>

#include "engine/platform/clock.h"
#include "netpackets/messages/connection.h"
#include "netpackets/messages/item.h"
#include "netpackets/messages/login.h"
#include "netpackets/messages/player_data.h"
#include "netpackets/messages/shop.h"
#include "sandbox/server/kit/game_server.h"
#include "tests/support/paths.h"
#include "tests/support/raw_link.h"

namespace {

using sandbox::Weather;

// A name gives a whole set of values, and later settings replace or add to them: "phone,slow=10"
// keeps the 3000 ms of phone and sets only slowPercent. Percentages end at 100, numbers take no
// unit, and an empty item, as after the comma in "phone,", refuses the whole text.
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
        {"slow", Weather{.longestDelayMs = 3000,
                         .lostPercent = 2,
                         .droppedPercent = 1,
                         .repeatedPercent = 30,
                         .slowPercent = 4,
                         .silentPercent = 1,
                         .longestConnectMs = 5000,
                         .refusedPercent = 3}},
        {"phone,slow=10,silent=2,connect=800,refused=5", Weather{.longestDelayMs = 3000,
                                                                 .lostPercent = 2,
                                                                 .droppedPercent = 1,
                                                                 .repeatedPercent = 30,
                                                                 .slowPercent = 10,
                                                                 .silentPercent = 2,
                                                                 .longestConnectMs = 800,
                                                                 .refusedPercent = 5}},
        {"refused=101", std::nullopt},
        {"connect=1s", std::nullopt},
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
    engine::SteppedClock clock;
    sandbox::GameServer server{{paths::content()}};
    // Built from the server and the clock, so it has to be declared after them.
    support::RawLink link{server, clock};
};

TEST_F(WeatherOnTheLink, AnswersComeLateWithinTheLongestDelayAndCrossAndTheSeedReplaysThem) {
    const auto delays = [this](uint32_t seed) {
        // Without this the second run would also see the twenty exchanges of the first.
        server.forgetRequests();
        server.setWeather({.longestDelayMs = 2000, .seed = seed});
        for (int request = 0; request < 20; ++request) link.send(qk::CReqHeartbeat());
        // After 100 ms some answers are still held back; 2000 ms more brings the total to 2100,
        // past the longest delay, so none may remain.
        link.pass(100);
        EXPECT_FALSE(server.isWeatherDrained());
        link.pass(2000);
        EXPECT_TRUE(server.isWeatherDrained());
        std::vector<uint64_t> taken;
        for (const sandbox::Exchange& exchange : server.exchanges()) {
            EXPECT_TRUE(exchange.answeredUs) << "an answer is missing";
            // A fatal assertion cannot stand in a lambda that returns a value, so this condition
            // keeps an empty time from being read; the size check below then catches the gap.
            if (exchange.answeredUs) taken.push_back(*exchange.answeredUs - exchange.arrivedUs);
        }
        return taken;
    };
    const std::vector<uint64_t> first = delays(4);
    ASSERT_EQ(first.size(), 20u);
    EXPECT_THAT(first, testing::Each(testing::Le(2'000'000u)));
    // The times stand in the order of the requests, which were sent with no pass between them, so
    // a smaller time after a larger one means that the later request was answered first.
    EXPECT_FALSE(std::ranges::is_sorted(first)) << "no answer overtook another";
    // Compared before the seed is replayed, since the next run's answers would join this list.
    EXPECT_EQ(link.answers(), std::vector<int>(20, qk::kMsgHeartbeat));
    EXPECT_EQ(server.weatherFigures().delayed, 20);
    EXPECT_EQ(delays(4), first);
    EXPECT_NE(delays(5), first);
}

TEST_F(WeatherOnTheLink, ALostRequestIsNeitherHandledNorAnswered) {
    server.setWeather({.lostPercent = 100});
    link.send(qk::CReqUseProp());
    link.pass(1000);
    EXPECT_THAT(link.answers(), testing::IsEmpty());
    // The loss is on record as an exchange; the fatal check on the size guards the index below.
    ASSERT_EQ(server.exchanges().size(), 1u);
    EXPECT_TRUE(server.exchanges()[0].isLost);
    EXPECT_EQ(server.weatherFigures().lost, 1);
}

TEST_F(WeatherOnTheLink, AfterADropTheNextLinkHearsTheLastAnswersAgainButNoneThatTheDropLost) {
    server.setWeather({.droppedPercent = 100, .repeatedPercent = 100});
    // Refused, since the bag is empty: a refusal is an answer, too.
    link.send(qk::CReqUseProp());
    link.pass(50);
    EXPECT_TRUE(link.isReset);
    EXPECT_EQ(link.answers(), std::vector<int>{qk::kMsgError});
    EXPECT_EQ(server.weatherFigures().dropped, 1);

    link.received.clear();
    // Drops are off now, or the new link would be reset as well.
    server.setWeather({.longestDelayMs = 500, .repeatedPercent = 100});
    link.connect();
    EXPECT_EQ(link.answers(), std::vector<int>{qk::kMsgError});
    EXPECT_EQ(server.weatherFigures().repeated, 1);

    // Handled after its link has gone: what it changes stays, but its answer goes nowhere.
    link.received.clear();
    link.send(qk::CReqUseProp());
    link.pass(25);
    server.dropLink();
    link.connect();
    // 600 ms outlasts the longest delay of 500, so an answer still to come would have shown.
    link.pass(600);
    EXPECT_THAT(link.answers(), testing::IsEmpty());
    EXPECT_TRUE(server.exchanges().back().isLost);
    EXPECT_FALSE(server.exchanges().back().answeredUs);
}

TEST_F(WeatherOnTheLink, ASlowServerAnswersAfterTenToFortySecondsOnALiveLink) {
    server.setWeather({.slowPercent = 100, .seed = 2});
    for (int request = 0; request < 5; ++request) link.send(qk::CReqHeartbeat());
    link.pass(9'900);
    EXPECT_THAT(link.answers(), testing::IsEmpty());
    // 9,900 ms lies just short of the ten seconds; this brings the total to 40,100, just past
    // forty.
    link.pass(30'200);
    EXPECT_TRUE(server.isWeatherDrained());
    EXPECT_FALSE(link.isReset);
    EXPECT_EQ(link.answers(), std::vector<int>(5, qk::kMsgHeartbeat));
    std::vector<uint64_t> taken;
    for (const sandbox::Exchange& exchange : server.exchanges())
        taken.push_back(*exchange.answeredUs - exchange.arrivedUs);
    EXPECT_THAT(taken, testing::Each(testing::AllOf(testing::Ge(10'000'000u), testing::Le(40'025'000u))));
    EXPECT_EQ(server.weatherFigures().slow, 5);
}

TEST_F(WeatherOnTheLink, ASilentLinkStaysUpAndAnswersNothingUntilTheClientMakesANewOne) {
    server.setWeather({.silentPercent = 100});
    link.send(qk::CReqHeartbeat());
    link.pass(100);
    // The server's own notices stay on it too.
    server.push(qk::CReqHeartbeat());
    // Silence belongs to the link and not to the weather in force: under these mild settings the
    // three further requests are still lost, which makes four with the first.
    server.setWeather({.longestDelayMs = 100});
    for (int request = 0; request < 3; ++request) link.send(qk::CReqHeartbeat());
    link.pass(1000);
    EXPECT_THAT(link.answers(), testing::IsEmpty());
    EXPECT_FALSE(link.isReset);
    EXPECT_EQ(server.exchanges().size(), 4u);
    EXPECT_TRUE(std::ranges::all_of(server.exchanges(), &sandbox::Exchange::isLost));
    EXPECT_EQ(server.weatherFigures().silenced, 1);

    link.connect();
    link.send(qk::CReqHeartbeat());
    link.pass(200);
    EXPECT_EQ(link.answers(), std::vector<int>{qk::kMsgHeartbeat});
}

TEST_F(WeatherOnTheLink, WhatChangesWhileTheLinkIsSilentIsToldOnTheNextLink) {
    server.player().gold = 500;
    link.send(qk::CReqLogin{.m_OpenID = "id-wanderer"});
    link.send(qk::CReqGetMineInfo());
    link.pass(100);
    // A purchase that the server handles late, after the link has fallen silent.
    server.setWeather({.slowPercent = 100});
    link.send(qk::CReqBuyItem{.m_ItemID = 101, .m_Count = 1});
    // One short step lets the server take the purchase under the slow setting, before the
    // heartbeat silences the link.
    link.pass(25);
    server.setWeather({.silentPercent = 100});
    link.send(qk::CReqHeartbeat());
    link.pass(40'100);
    // Unless the purchase has gone through, the missing notice below would prove nothing.
    ASSERT_LT(server.player().gold, 500);
    EXPECT_THAT(link.answers(), testing::Not(testing::Contains(qk::kMsgPushUserChangeInfo)));

    server.setWeather({});
    link.received.clear();
    link.connect();
    link.send(qk::CReqRelogin{.m_Uid = server.player().uid, .m_ReloginKey = "relogin-key-1"});
    link.pass(100);
    EXPECT_THAT(link.answers(), testing::Contains(qk::kMsgPushUserChangeInfo))
        << "the game resumed on the new link is not told of the purchase";
}

TEST_F(WeatherOnTheLink, ASlowConnectIsTakenUpOnlyAfterItsDelay) {
    server.setWeather({.longestConnectMs = 4000, .seed = 3});
    const int before = server.linkNumber();
    link.connect();
    link.send(qk::CReqHeartbeat());
    uint32_t waited = 0;
    for (; server.linkNumber() == before && waited < 5000; waited += 25) link.pass(25);
    EXPECT_GT(waited, 100u);
    // The wait is counted in steps of 25 ms, so 4000 may be seen as 4025; a link never taken up
    // ends the loop at 5000 and fails here.
    EXPECT_LE(waited, 4025u);
    link.pass(25);
    EXPECT_EQ(link.answers(), std::vector<int>{qk::kMsgHeartbeat});
    EXPECT_EQ(server.weatherFigures().connectsDelayed, 1);
}

TEST_F(WeatherOnTheLink, ARefusalIsTheErrorAnswerOfARequestNotHandled) {
    server.player().gold = 500;
    server.setWeather({.refusedPercent = 100});
    // The shop's first goods, which the pack sells for gold.
    link.send(qk::CReqBuyItem{.m_ItemID = 101, .m_Count = 1});
    // Even at 100 percent a heartbeat is not refused, so one refusal is counted for two requests.
    link.send(qk::CReqHeartbeat());
    link.pass(100);
    EXPECT_EQ(link.answers(), (std::vector<int>{qk::kMsgError, qk::kMsgHeartbeat}));
    EXPECT_EQ(server.player().gold, 500);
    EXPECT_EQ(server.weatherFigures().refused, 1);
}

}  // namespace
