/*
 * Checks that a player's state survives a sandbox restart, first as JSON text and then as a file.
 * The KeptGame tests pass a filled-in game through toJson and fromJson, and feed fromJson
 * malformed text. The Keeper tests run two sandboxes in turn over one file: the first loads,
 * changes and saves, then the second loads and is probed through its player, its web login or the
 * game link. Temporary folders keep the tests apart from each other's files.
 */
#include "sandbox/server/keeper.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>
#include <httplib.h>

#include "netpackets/messages/activity.h"
#include "netpackets/messages/activity_games.h"
#include "netpackets/messages/arena.h"
#include "netpackets/messages/mail.h"
#include "tests/support/paths.h"
#include "tests/support/raw_link.h"
#include "tests/support/temp_folder.h"

namespace {

using sandbox::KeptGame;

/// A player with something in every kind of field.
KeptGame grownGame() {
    KeptGame game;
    sandbox::Player& player = game.player;
    // The top bit is set, so the value fits neither a signed 64-bit integer nor a double exactly;
    // the round trip fails if the text goes through either.
    player.uid = 0xFEDC'BA98'7654'3210;
    player.name = "Li Feng 李";
    player.level = 12;
    player.silver = -5;
    player.souls = {1, 2, 3};
    player.items = {{.id = 3026, .count = 4}};
    player.equipment = {{.id = 1001, .level = 3, .exp = 40}};
    player.cards = {{.id = 2, .trained = {5, 6, 7}}};
    player.formation[1].card = {.id = 7, .quality = 2};
    player.formation[1].worn[5] = {.id = 2001};
    player.story = {.chapter = 2, .scenario = 3, .scores = {2, 2, 1}, .extraAwards = {2}};
    player.customData[0] = 12141;
    game.accountHashes = {{"guest1001", "$argon2id$hash"}};
    return game;
}

TEST(KeptGame, ComesBackAsItWasWrittenAndKeepsWhatTheTextLacks) {
    const KeptGame game = grownGame();
    // The base is an empty game, so a field set in grownGame that toJson left out would come back
    // at its default and break the equality.
    EXPECT_EQ(sandbox::fromJson(sandbox::toJson(game), {}), game);

    KeptGame base;
    base.player.gold = 77;
    const std::optional<KeptGame> partial = sandbox::fromJson(R"({"player": {"name": "Mei"}})", base);
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->player.name, "Mei");
    EXPECT_EQ(partial->player.gold, 77) << "a field that an older sandbox did not write";
}

TEST(KeptGame, TextOfTheWrongShapeGivesNoGame) {
    // Besides broken syntax and wrong types, some entries are well-formed but out of range or
    // size: 1e12 exceeds 32 bits, souls has two entries where grownGame fills three, uid is
    // negative, and a score of 300 exceeds a byte.
    for (const char* text :
         {"", "{", "[]", R"({"player": {"gold": "many"}})", R"({"player": {"gold": 1e12}})",
          R"({"player": {"souls": [1, 2]}})", R"({"player": {"uid": -1}})",
          R"({"player": {"story": {"scores": [300]}}})", R"({"accounts": {"a": 1}})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(sandbox::fromJson(text, {}));
    }
}

TEST(Keeper, ASecondSandboxTakesUpThePlayerAndTheAccountsOfTheFirst) {
    const support::TempFolder folder;
    const std::string file = folder.path("kept.json");
    {
        sandbox::Sandbox first({paths::content()});
        sandbox::Keeper keeper(file, first);
        // No file exists yet, and load must still succeed: a first start is not an error.
        ASSERT_TRUE(keeper.load());
        first.accounts.addAccount("guest1001", "lotus1001");
        first.game.player().name = "Li Feng";
        first.game.player().silver = 1234;
        ASSERT_TRUE(keeper.saveIfChanged());
    }
    // The save must leave no ".new" file beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(file + ".new"));
    EXPECT_EQ(support::readFile(file).find("lotus1001"), std::string::npos) << "no password in the clear";

    sandbox::Sandbox second({paths::content()});
    sandbox::Keeper keeper(file, second);
    ASSERT_TRUE(keeper.load());
    EXPECT_EQ(second.game.player().name, "Li Feng");
    EXPECT_EQ(second.game.player().silver, 1234);

    httplib::Client web(second.web.url(""));
    const auto logIn = [&](const char* password) {
        const auto answer = web.Post(sandbox::AccountServer::kLoginPath,
                                     httplib::Params{{"nickname", "guest1001"}, {"passwd", password}});
        // A missing answer also counts as a failed login, so the accepted password below is what
        // shows that the server is reachable and the refusal after it is a real one.
        return answer && answer->body.find("\"result\" : 0") != std::string::npos;
    };
    EXPECT_TRUE(logIn("lotus1001"));
    EXPECT_FALSE(logIn("lotus1002"));

    support::writeFile(file, "{ half a file");
    EXPECT_FALSE(sandbox::Keeper(file, second).load()) << "a broken file is reported, not overwritten";
}

TEST(Keeper, ASecondSandboxTakesUpWhatTheFeaturesHoldOfThePlayer) {
    const support::TempFolder folder;
    const std::string file = folder.path("kept.json");
    engine::SteppedClock clock;
    // What can be claimed once: the welcome mail, the arena's award of the day, a red packet, a login day.
    const std::function<void(support::RawLink&)> claims[] = {
        [](support::RawLink& link) { link.send(qk::CReqGetNoticeAttachment{.m_MsgID = 1}); },
        [](support::RawLink& link) { link.send(qk::CReqGetArenaAward()); },
        [](support::RawLink& link) { link.send(qk::CReqMommonGetAward{.m_Day = 0}); },
        [](support::RawLink& link) { link.send(qk::CReqLoginDayAwardApply{.m_ApplyDay = 1}); },
    };
    // Sends each claim once over a fresh link and counts the error answers: 0 when nothing was
    // claimed before, 4 when all four claims are already spent.
    const auto refusals = [&](sandbox::Sandbox& servers) {
        support::RawLink link(servers.game, clock);
        for (const auto& claim : claims) claim(link);
        link.pass(100);
        return std::ranges::count(link.answers(), qk::kMsgError);
    };
    int gold = 0;
    {
        sandbox::Sandbox first({paths::content()});
        sandbox::Keeper keeper(file, first);
        ASSERT_TRUE(keeper.load());
        EXPECT_EQ(refusals(first), 0);
        ASSERT_TRUE(keeper.saveIfChanged());
        // Copied out because the first sandbox is destroyed at the end of this block.
        gold = first.game.player().gold;
    }
    sandbox::Sandbox second({paths::content()});
    ASSERT_TRUE(sandbox::Keeper(file, second).load());
    EXPECT_EQ(refusals(second), std::ssize(claims));
    // Equal gold shows that the repeated claims paid nothing a second time.
    EXPECT_EQ(second.game.player().gold, gold);

    // What a veteran's features hold comes back whole; a value of the wrong kind is no game.
    sandbox::Sandbox veteran({paths::content()});
    veteran.game.makeVeteran();
    sandbox::Sandbox copy({paths::content()});
    // Handed over directly, without a file, so this compares the features alone.
    copy.game.takeUpFeatures(veteran.game.keptFeatures());
    EXPECT_EQ(copy.game.keptFeatures(), veteran.game.keptFeatures());
    support::writeFile(file, R"({"features": {"arena.rank": "first"}})");
    EXPECT_FALSE(sandbox::Keeper(file, copy).load());
}

}  // namespace
