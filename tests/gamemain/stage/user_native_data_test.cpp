#include "gamemain/stage/user_native_data.h"

#include <tuple>

#include <gmock/gmock.h>

#include "engine/files/disk.h"
#include "tests/support/test_host.h"

namespace {

class NativeData : public testing::Test {
protected:
    void restart() {
        store.reset();
        store.emplace(host.layout.writableFolder, host.key);
    }

    support::TestHost host;
    std::optional<engine::KeyValueStore> store{std::in_place, host.layout.writableFolder, host.key};
    UserNativeData data;
};

TEST_F(NativeData, AnAccountKeepsItsPlaceAndCanBecomeTheRecentOne) {
    EXPECT_EQ(data.findLocalAccount("a"), -1);
    data.addLocalAccount({"a", "old", "1", "k1"});
    data.addLocalAccount({"A", "other", "2", "k2"});
    data.addLocalAccount({"a", "new", "3", "k3"});

    EXPECT_EQ(data.getLocalAccountCount(), 2);
    EXPECT_EQ(store->get("LocalAccountName1"), "A");
    EXPECT_EQ(data.getLocalAccountOpenIDByIdx(0), "3");
    EXPECT_EQ(data.getLocalAccountOpenKeyByIdx(0), "k3");
    EXPECT_EQ(data.getLocalAccountNameByIdx(2), "");

    data.switchRencentLocalAccount("a");
    data.switchRencentLocalAccount("unknown");
    EXPECT_EQ(data.getRecentAccountName(), "a");
    EXPECT_EQ(data.getRecentAccountPass(), "new");
}

TEST_F(NativeData, SecretsSurviveARestartButAreReadableNowhere) {
    data.addLocalAccount({"wanderer", "hidden-1", "17", "hidden-2"});
    data.setRecentAccountInfo("wanderer", "hidden-3");
    data.setKeyValue(UserNativeData::kAccountPass, "hidden-4");
    data.flush();
    restart();

    EXPECT_EQ(data.getLocalAccountPassByIdx(0), "hidden-1");
    EXPECT_EQ(data.getLocalAccountOpenKeyByIdx(0), "hidden-2");
    EXPECT_EQ(data.getRecentAccountPass(), "hidden-3");
    EXPECT_EQ(data.getKeyValue("AccountPass"), "hidden-4");

    const std::string stored = support::readFile(engine::disk::asFolder(host.layout.writableFolder) +
                                                 std::string(engine::KeyValueStore::kFileName));
    EXPECT_THAT(stored, testing::HasSubstr("wanderer"));
    EXPECT_THAT(stored, testing::Not(testing::HasSubstr("hidden")));
    EXPECT_EQ(host.countLogged("hidden"), 0);
}

TEST_F(NativeData, ADamagedCountHidesNoEntry) {
    const char* counts[] = {"many", "-4", "2147483647", "1"};
    for (int index = 0; index < 4; ++index) {
        store->set("LocalAccountCount", counts[index]);
        EXPECT_EQ(data.getLocalAccountCount(), index) << counts[index];
        data.addLocalAccount({counts[index], "", "", ""});
        EXPECT_EQ(data.findLocalAccount(counts[index]), index);
    }
    EXPECT_EQ(data.getLocalAccountNameByIdx(0), "many");
}

TEST_F(NativeData, ChoicesReadAsTheyAreStored) {
    const std::pair<const char*, bool> switches[] = {{"", true}, {"0", false}, {"00", false}, {"10", true}};
    for (const auto& [stored, on] : switches) {
        store->set("Music", stored);
        EXPECT_EQ(data.getSwitch(UserNativeData::kMusic), on) << stored;
    }

    store->set("GuaGuaLeNoPrompt", "1 ");
    EXPECT_FALSE(data.getGuaGuaLeNoPrompt());
    data.setGuaGuaLeNoPrompt(true);
    restart();
    EXPECT_TRUE(data.getGuaGuaLeNoPrompt());
}

TEST_F(NativeData, TheTwoLatestServersAreRemembered) {
    const std::pair<int, const char*> logins[] = {{7, "7,-1"}, {3, "3,7"}, {3, "3,7"}, {7, "7,3"}};
    for (const auto& [server, stored] : logins) {
        data.noteRecentServer(server);
        EXPECT_EQ(store->get("RecentServer"), stored);
    }
    EXPECT_EQ(data.getRecentServers().previous, 3);

    // What holds no number reads as none.
    const std::tuple<const char*, int, int> stored[] = {{"", -1, -1},       {"x,3", -1, 3}, {",3", -1, 3},
                                                        {"7,", 7, -1},      {"7", 7, -1},   {"0,-2", 0, -2},
                                                        {" 12x,+4", 12, 4}, {"-,5", -1, 5}};
    for (const auto& [text, latest, previous] : stored) {
        store->set("RecentServer", text);
        EXPECT_EQ(data.getRecentServers().latest, latest) << text;
        EXPECT_EQ(data.getRecentServers().previous, previous) << text;
    }
}

}  // namespace
