#include "gamemain/net/requests_in_flight.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Admission = RequestsInFlight::Admission;

// Ids with the rules that they have in the game, by what they do.
constexpr qk::MsgId kSell = qk::kMsgSoldItem;          // names bag positions
constexpr qk::MsgId kFeed = qk::kMsgUpHero;            // names cards and takes silver
constexpr qk::MsgId kChat = qk::kMsgChatSendMsg;       // holds nothing
constexpr qk::MsgId kList = qk::kMsgGetServerData;     // a refresh, answered in order
constexpr qk::MsgId kRob = qk::kMsgLogin;              // names its subject
constexpr qk::MsgId kEach = qk::kMsgRelogin;           // sent several at a time
constexpr qk::MsgId kDetail = qk::kMsgGetTempAccount;  // several at a time, once for each subject
constexpr qk::MsgId kPushed = qk::kMsgBloodyGetInfo;   // a refresh that the server also sends unasked
constexpr qk::MsgId kData = qk::kMsgGetMineInfo;       // brings every holding afresh

RequestsInFlight followed() {
    RequestsInFlight requests;
    requests.follow(kSell, {.holds = holding::kItems | holding::kMoney});
    requests.follow(kFeed, {.holds = holding::kCards | holding::kMoney});
    requests.follow(kList, {.single = true});
    requests.follow(kRob, {});
    requests.follow(kEach, {.each = true});
    requests.follow(kDetail, {.single = true, .each = true});
    requests.follow(kPushed, {.single = true, .pushed = true});
    requests.follow(kData, {.refreshes = holding::kAll, .single = true, .answerWithinMs = 20'000});
    return requests;
}

/// Sends what is admitted, and notes each admission and each answer's fate as one word.
struct Trial {
    RequestsInFlight requests = followed();
    uint32_t now = 20'000;
    std::vector<std::string> seen;

    void send(qk::MsgId id, int64_t subject = Asked::kAnySubject, Holdings holds = 0) {
        const Asked asked{.subject = subject, .purpose = purposes + 1, .holds = holds};
        const Admission admission = requests.admit(id, asked);
        const char* const words[] = {"sent", "held", "stale", "asking"};
        seen.emplace_back(words[static_cast<int>(admission)]);
        if (admission == Admission::Send) requests.sent(id, asked, now), ++purposes;
    }
    void answer(qk::MsgId id, std::optional<int64_t> subject = std::nullopt) {
        const auto request = requests.answer(id, subject);
        seen.push_back(request ? "taken " + std::to_string(request->asked.purpose) : "dropped");
    }
    int purposes = 0;
};

TEST(RequestsInFlight, AnAnswerIsTakenOnlyForTheRequestThatItAnswers) {
    struct Case {
        const char* what;
        void (*play)(Trial&);
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {"a second answer changes nothing",
         [](Trial& t) { t.send(kSell), t.answer(kSell), t.answer(kSell); },
         {"sent", "taken 1", "dropped"}},
        {"an answer that nothing asked for changes nothing",
         [](Trial& t) { t.answer(kChat), t.answer(kRob); },
         {"dropped", "dropped"}},
        {"without a subject, a later request makes the earlier answer stale",
         [](Trial& t) { t.send(kRob), t.send(kRob), t.answer(kRob), t.answer(kRob); },
         {"sent", "sent", "dropped", "taken 2"}},
        {"with a subject, the answer for the subject asked before is dropped",
         [](Trial& t) { t.send(kRob, 7), t.send(kRob, 8), t.answer(kRob, 7), t.answer(kRob, 8); },
         {"sent", "sent", "dropped", "taken 2"}},
        {"with a subject, a lost earlier answer costs the later one nothing",
         [](Trial& t) { t.send(kRob, 7), t.send(kRob, 8), t.answer(kRob, 8), t.answer(kRob, 7); },
         {"sent", "sent", "taken 2", "dropped"}},
        {"a subject that was never asked for is dropped",
         [](Trial& t) { t.send(kRob, 7), t.answer(kRob, 9), t.answer(kRob, 7); },
         {"sent", "dropped", "taken 1"}},
        {"where every answer counts, each ends its own request",
         [](Trial& t) { t.send(kEach), t.send(kEach), t.answer(kEach), t.answer(kEach), t.answer(kEach); },
         {"sent", "sent", "taken 1", "taken 2", "dropped"}},
        {"a refresh that the server also sends unasked takes its notices, and is asked once at a time",
         [](Trial& t) {
             t.answer(kPushed), t.send(kPushed), t.send(kPushed), t.answer(kPushed), t.answer(kPushed);
         },
         {"taken 0", "sent", "asking", "taken 1", "taken 0"}},
        {"a refresh of several subjects at a time is asked once for each",
         [](Trial& t) { t.send(kDetail, 7), t.send(kDetail, 8), t.send(kDetail, 7), t.answer(kDetail); },
         {"sent", "sent", "asking", "taken 1"}},
        {"a refresh is not asked again before its answer",
         [](Trial& t) { t.send(kList), t.send(kList), t.answer(kList), t.send(kList); },
         {"sent", "asking", "taken 1", "sent"}},
    };
    for (const Case& c : cases) {
        Trial trial;
        c.play(trial);
        EXPECT_EQ(trial.seen, c.seen) << c.what;
    }
}

TEST(RequestsInFlight, NoTwoRequestsOnTheSameHoldingsStandTogether) {
    Trial t;
    t.send(kSell);
    t.send(kSell);  // the second sale would name a position that the first one's answer moves
    t.send(kFeed);  // shares the money
    t.send(kChat);  // holds nothing
    EXPECT_EQ(t.seen, (std::vector<std::string>{"sent", "held", "held", "sent"}));
    EXPECT_EQ(t.requests.held(), holding::kItems | holding::kMoney);

    t.requests.refuse(kSell);
    EXPECT_FALSE(t.requests.isBusy());
    t.send(kFeed);
    EXPECT_EQ(t.seen.back(), "sent");

    // One id that serves a refresh and a purchase holds the money only when it is sent for the purchase.
    t.send(kRob);
    t.send(kRob, Asked::kAnySubject, holding::kMoney);
    EXPECT_EQ(t.seen.back(), "held");
}

TEST(RequestsInFlight, AGivenUpRequestLeavesItsHoldingsStaleUntilTheyAreTakenAgain) {
    Trial t;
    t.send(kSell);
    t.now += RequestsInFlight::kAnswerTimeoutMs - 1;
    t.requests.expire(t.now);
    EXPECT_TRUE(t.requests.isBusy());
    t.now += 1;
    t.requests.expire(t.now);
    EXPECT_FALSE(t.requests.isBusy());
    EXPECT_EQ(t.requests.stale(), holding::kItems | holding::kMoney);

    t.answer(kSell);  // too late: the holdings are taken again in its place
    t.send(kSell);
    t.send(kFeed);  // its money is stale too
    t.send(kData);
    t.send(kSell);  // not before the player data has come
    t.answer(kData);
    t.send(kSell);
    EXPECT_EQ(t.seen, (std::vector<std::string>{"sent", "dropped", "stale", "stale", "sent", "stale",
                                                "taken 2", "sent"}));
    EXPECT_EQ(t.requests.stale(), 0u);
}

TEST(RequestsInFlight, ARequestWithALongerAnswerTimeIsGivenUpOnlyAfterIt) {
    Trial t;
    t.send(kData);
    t.requests.expire(t.now + RequestsInFlight::kAnswerTimeoutMs);
    EXPECT_TRUE(t.requests.isWaiting(kData));
    t.requests.expire(t.now + 20'000);
    EXPECT_FALSE(t.requests.isWaiting(kData));
}

TEST(RequestsInFlight, ALostLinkGivesUpEveryRequestAndMakesTheirHoldingsStale) {
    Trial t;
    t.send(kList);
    t.send(kFeed);
    t.requests.giveUpAll();
    t.answer(kFeed);  // a repeat after the reconnect
    t.send(kList);
    t.send(kFeed);
    EXPECT_EQ(t.seen, (std::vector<std::string>{"sent", "sent", "dropped", "sent", "stale"}));
    EXPECT_EQ(t.requests.stale(), holding::kCards | holding::kMoney);
}

}  // namespace
