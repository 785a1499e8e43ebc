#include "gamemain/account/server_addr_table.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/test_host.h"

namespace {

// No call waits for the system's resolver: the address replaces the name in a call after it has come.
TEST(ServerNames, ANameIsResolvedWithoutWaitingAndSurvivesAFailure) {
    support::TestDevice device;
    ServerAddrTable table;
    // No resolver asks the network about a name with an empty label.
    device.addFile("serverlist.xml", R"(<Servers><ServerList PlatformID="1">
        <Server Idx="1" IP="localhost"/> <Server Idx="2" IP="no..where"/></ServerList></Servers>)");
    table.loadFromFile(1);

    EXPECT_EQ(table.getServById(1, false)->IP, "localhost");
    EXPECT_FALSE(table.isResolving(*table.getServById(1, false)));
    EXPECT_EQ(table.getServById(1, true)->IP, "localhost");
    EXPECT_TRUE(table.isResolving(*table.getServById(1, false)));
    const auto resolved = [&](int id) {
        for (int tries = 0; tries < 1000 && table.isResolving(*table.getServById(id, true)); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return table.getServById(id, false)->IP;
    };
    EXPECT_EQ(resolved(1), "127.0.0.1");
    table.getServById(2, true);
    EXPECT_EQ(resolved(2), "no..where");
    EXPECT_TRUE(ServerAddrTable::isHostNameString("game1"));
    EXPECT_FALSE(ServerAddrTable::isHostNameString("10.0.0.1"));
}

}  // namespace
