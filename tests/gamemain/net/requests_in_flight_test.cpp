#include "gamemain/net/requests_in_flight.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Admission = RequestsInFlight::Admission;

// Ids with the rules that they have in the game, by what they do.
constexpr qk::MsgId kSell = qk::kMsgSoldItem;          // names bag positions
constexpr qk::MsgId kFeed = qk::kMsgUpHero;            // names cards and takes silver
constexpr qk::MsgId kChat = qk::kMsgChatSendMsg;       // holds nothing
constexpr qk::MsgId kList = qk::kMsgGetServerData;     // a refresh
constexpr qk::MsgId kRank = qk::kMsgLogin;             // latest counts, and the answer names nothing
constexpr qk::MsgId kRob = qk::kMsgCreateRole;         // latest counts, and the answer names its subject
constexpr qk::MsgId kEach = qk::kMsgRelogin;           // every one counts
constexpr qk::MsgId kDetail = qk::kMsgGetTempAccount;  // a refresh of several subjects at a time
constexpr qk::MsgId kPushed = qk::kMsgBloodyGetInfo;   // a refresh that the server also sends unasked
constexpr qk::MsgId kData = qk::kMsgGetMineInfo;       // brings every holding afresh

constexpr int kLink = 1;

RequestsInFlight followed() {
    RequestsInFlight requests;
    requests.follow(kSell, {.holds = holding::kItems | holding::kMoney});
    requests.follow(kFeed, {.holds = holding::kCards | holding::kMoney});
    requests.follow(kList, {.refresh = true});
    requests.follow(kRank, {});
    requests.follow(kRob, {}, true);
    requests.follow(kEach, {.each = true});
    requests.follow(kDetail, {.refresh = true, .each = true}, true);
    requests.follow(kPushed, {.refresh = true, .pushed = true});
    requests.follow(kData, {.refreshes = holding::kAll, .refresh = true});
    return requests;
}

/// Sends what is admitted, and notes each admission, each answer's fate and each request that leaves the
/// queue as words. A request's number is its place in the order asked, 0 for a notice; each one takes a
/// millisecond, by which the trial knows it again.
struct Trial {
    RequestsInFlight requests = followed();
    uint32_t now = 20'000;
    int link = kLink;
    std::vector<std::string> seen;
    std::map<uint32_t, int> numberAt;  ///< by the tick when it went out or was queued
    int asked = 0;

    void sendAtOnce(qk::MsgId id) { send(id, Asked::kAnySubject, 0, true); }
    void send(qk::MsgId id, int64_t subject = Asked::kAnySubject, Holdings holds = 0, bool atOnce = false) {
        const Asked what{.subject = subject, .holds = holds, .atOnce = atOnce};
        const Admission admission = requests.admit(id, what, now);
        const char* const words[] = {"sent", "queued", "held", "stale"};
        seen.emplace_back(words[static_cast<int>(admission)]);
        numberAt[now] = ++asked;
        if (admission == Admission::Send) requests.sent(id, what, link, now);
        if (admission == Admission::Queue)
            requests.queue({.id = id, .asked = what, .wantedAt = now, .link = link});
        ++now;
    }
    std::string numberOf(uint32_t at) const {
        const auto found = numberAt.find(at);
        return std::to_string(found == numberAt.end() ? 0 : found->second);
    }
    void answer(qk::MsgId id, std::optional<int64_t> subject = std::nullopt) {
        const auto request = requests.answer(id, subject);
        seen.push_back(request ? "taken " + numberOf(request->sentAt) : "dropped");
        sendReady();
    }
    void refuse(qk::MsgId id) {
        const auto request = requests.refuse(id);
        seen.push_back(request ? "refused " + numberOf(request->sentAt) : "nothing refused");
        sendReady();
    }
    void sendReady() {
        for (const Queued& queued : requests.takeReady(now)) {
            const std::string number = numberOf(queued.wantedAt);
            seen.push_back("out " + number);
            numberAt[now] = std::stoi(number);
            requests.sent(queued.id, queued.asked, link, now++);
        }
    }
    void wait(uint32_t ms) {
        now += ms;
        sendReady();
    }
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
         [](Trial& t) { t.answer(kChat), t.answer(kRank); },
         {"dropped", "dropped"}},
        {"an answer that names nothing never stands beside another request of its id: the second waits, and "
         "the "
         "answer to the first is stale",
         [](Trial& t) { t.send(kRank), t.send(kRank), t.answer(kRank), t.answer(kRank); },
         {"sent", "queued", "dropped", "out 2", "taken 2"}},
        {"of several waiting, only the latest goes out",
         [](Trial& t) { t.send(kRank), t.send(kRank), t.send(kRank), t.answer(kRank), t.answer(kRank); },
         {"sent", "queued", "queued", "dropped", "out 3", "taken 3"}},
        {"a refusal ends the first, and the second goes out",
         [](Trial& t) { t.send(kRank), t.send(kRank), t.refuse(kRank), t.answer(kRank); },
         {"sent", "queued", "refused 1", "out 2", "taken 2"}},
        {"with a subject that the answer names, requests for different subjects stand together, and the "
         "answer "
         "for the one asked before is dropped",
         [](Trial& t) { t.send(kRob, 7), t.send(kRob, 8), t.answer(kRob, 7), t.answer(kRob, 8); },
         {"sent", "sent", "dropped", "taken 2"}},
        {"with a subject, a late earlier answer costs the later one nothing",
         [](Trial& t) { t.send(kRob, 7), t.send(kRob, 8), t.answer(kRob, 8), t.answer(kRob, 7); },
         {"sent", "sent", "taken 2", "dropped"}},
        {"a subject that was never asked for is dropped",
         [](Trial& t) { t.send(kRob, 7), t.answer(kRob, 9), t.answer(kRob, 7); },
         {"sent", "dropped", "taken 1"}},
        {"a subject that the answer does not name keeps the second request waiting",
         [](Trial& t) { t.send(kRank, 7), t.send(kRank, 8), t.answer(kRank), t.answer(kRank); },
         {"sent", "queued", "dropped", "out 2", "taken 2"}},
        {"where every request counts, each goes out after the answer before it",
         [](Trial& t) { t.send(kEach), t.send(kEach), t.answer(kEach), t.answer(kEach), t.answer(kEach); },
         {"sent", "queued", "taken 1", "out 2", "taken 2", "dropped"}},
        {"of several that wait for an answer that names nothing, one goes out after each answer, so that no "
         "answer is taken for another's request",
         [](Trial& t) {
             t.send(kEach, 7), t.send(kEach, 8), t.send(kEach, 9);
             t.answer(kEach), t.answer(kEach), t.answer(kEach);
         },
         {"sent", "queued", "queued", "taken 1", "out 2", "taken 2", "out 3", "taken 3"}},
        {"a refresh wanted again while it stands goes out once after its answer",
         [](Trial& t) { t.send(kList), t.send(kList), t.send(kList), t.answer(kList), t.answer(kList); },
         {"sent", "queued", "queued", "taken 1", "out 2", "taken 2"}},
        {"of a refresh asked for several subjects that its answer does not name, only the latest waits: the "
         "others' answers would be stale by the time they came",
         [](Trial& t) {
             t.send(kList, 7), t.send(kList, 8), t.send(kList, 9), t.answer(kList), t.answer(kList);
         },
         {"sent", "queued", "queued", "taken 1", "out 3", "taken 3"}},
        {"a refresh that the server also sends unasked takes its notices",
         [](Trial& t) { t.answer(kPushed), t.send(kPushed), t.answer(kPushed), t.answer(kPushed); },
         {"taken 0", "sent", "taken 1", "taken 0"}},
        {"a refresh of several subjects at a time is asked again for one only after its answer",
         [](Trial& t) {
             t.send(kDetail, 7), t.send(kDetail, 8), t.send(kDetail, 7), t.answer(kDetail, 7),
                 t.answer(kDetail, 7);
         },
         {"sent", "sent", "queued", "taken 1", "out 3", "taken 3"}},
        {"a refresh unanswered for long is asked again beside it, and either answer serves",
         [](Trial& t) {
             t.send(kList), t.wait(RequestsInFlight::kPresumedLostMs - 2), t.send(kList);
             t.wait(1), t.answer(kList), t.answer(kList);
         },
         {"sent", "queued", "out 2", "taken 1", "taken 2"}},
        {"a refresh that a screen lacks goes out at once, beside the same one",
         [](Trial& t) { t.send(kList), t.sendAtOnce(kList), t.answer(kList), t.answer(kList); },
         {"sent", "sent", "taken 1", "taken 2"}},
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
    t.send(kRob, 7);
    t.send(kRob, 8, holding::kMoney);
    EXPECT_EQ(t.seen.back(), "held");

    // A refresh that waits for the same keeps nobody waiting; a spend of the same id does.
    Trial list;
    list.send(kList);
    list.send(kList);
    EXPECT_FALSE(list.requests.isBusy());
    list.send(kList, Asked::kAnySubject, holding::kItems);
    EXPECT_EQ(list.seen.back(), "queued");
    EXPECT_TRUE(list.requests.isBusy());
}

TEST(RequestsInFlight, APageThatThePlayerWaitsForKeepsHimWaitingButHoldsNothing) {
    RequestsInFlight requests = followed();
    const Asked page{.waitedFor = true};
    requests.sent(kList, page, kLink, 100);
    EXPECT_EQ(requests.playerWaitsSince(), 100u);
    EXPECT_EQ(requests.held(), 0u);
    EXPECT_EQ(requests.admit(kSell, {}, 101), Admission::Send);
    // Asked again for the same page meanwhile, it waits its turn, and he still waits.
    ASSERT_EQ(requests.admit(kList, page, 101), Admission::Queue);
    requests.queue({.id = kList, .asked = page, .wantedAt = 101, .link = kLink});
    ASSERT_TRUE(requests.answer(kList, std::nullopt));
    EXPECT_EQ(requests.playerWaitsSince(), 101u);
    ASSERT_EQ(requests.takeReady(102).size(), 1u);
    EXPECT_FALSE(requests.isBusy());

    // A tab tapped while the same list stands and is queued again by the screen itself: the queued one
    // stands in for the tap's, and he waits for it from the tap on.
    requests.sent(kList, {}, kLink, 150);
    requests.queue({.id = kList, .wantedAt = 151, .link = kLink});
    EXPECT_FALSE(requests.isBusy());
    ASSERT_EQ(requests.admit(kList, page, 152), Admission::Queue);
    requests.queue({.id = kList, .asked = page, .wantedAt = 152, .link = kLink});
    EXPECT_EQ(requests.playerWaitsSince(), 152u);
    ASSERT_TRUE(requests.answer(kList, std::nullopt));
    const std::vector<Queued> ready = requests.takeReady(153);
    ASSERT_EQ(ready.size(), 1u) << "the list goes out once";
    requests.sent(kList, ready[0].asked, kLink, 153);
    EXPECT_EQ(requests.playerWaitsSince(), 153u);
    ASSERT_TRUE(requests.answer(kList, std::nullopt));
    EXPECT_FALSE(requests.isBusy());

    // Asked again beside one that was lost, the first answer ends his wait, and the second is still taken.
    requests.sent(kList, page, kLink, 200);
    requests.sent(kList, page, kLink, 200 + RequestsInFlight::kPresumedLostMs);
    ASSERT_TRUE(requests.answer(kList, std::nullopt));
    EXPECT_FALSE(requests.isBusy());
    EXPECT_TRUE(requests.answer(kList, std::nullopt));
}

TEST(RequestsInFlight, ARequestStandsUntilItsAnswerHoweverLateOnALiveLink) {
    Trial t;
    const uint32_t start = t.now;
    t.send(kSell);
    t.send(kRank);
    t.send(kRank);
    EXPECT_EQ(t.requests.playerWaitsSince(), start);
    t.wait(40'000);
    EXPECT_TRUE(t.requests.isBusy());
    EXPECT_EQ(t.requests.playerWaitsSince(), start);
    t.answer(kSell);
    EXPECT_TRUE(t.requests.isBusy());  // the player still waits for the second ranking
    t.answer(kRank);
    t.answer(kRank);
    EXPECT_EQ(t.seen,
              (std::vector<std::string>{"sent", "sent", "queued", "taken 1", "dropped", "out 3", "taken 3"}));
    EXPECT_FALSE(t.requests.isBusy());
    EXPECT_EQ(t.requests.stale(), 0u);
}

TEST(RequestsInFlight, TheEndOfALinkEndsWhatWentOutOnItAndLeavesItsHoldingsStale) {
    Trial t;
    t.send(kList);
    t.send(kSell);
    t.send(kRank);
    t.send(kRank);  // waits on the old link
    t.link = 2;     // a new link is made before the end of the old one is reported
    t.send(kEach, Asked::kAnySubject, holding::kCards);
    t.requests.endLink(kLink);
    EXPECT_EQ(t.requests.held(), holding::kCards);
    EXPECT_EQ(t.requests.stale(), holding::kItems | holding::kMoney);

    t.answer(kSell);  // a repeat after the reconnect
    t.answer(kEach);  // the new link's own answer
    t.send(kList);
    t.send(kSell);  // not before the player data has come
    t.send(kData);
    t.answer(kData);
    t.send(kSell);
    EXPECT_EQ(t.seen, (std::vector<std::string>{"sent", "sent", "sent", "queued", "sent", "dropped",
                                                "taken 5", "sent", "stale", "sent", "taken 8", "sent"}));
    EXPECT_EQ(t.requests.stale(), 0u);
}

}  // namespace
