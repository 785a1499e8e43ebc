#include "gamemain/account/server_addr_table.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/test_host.h"

namespace {

struct ServerList : testing::Test {
    support::TestDevice device;
    ServerAddrTable table;
};

TEST_F(ServerList, TakesThePlatformsFirstListAndKeepsASelectionAcrossLoads) {
    device.addFile("serverlist.xml", R"(<Servers>
        <ServerList PlatformID="2"><Server Idx="1"/></ServerList>
        <ServerList PlatformID="13">
            <Server Idx="0"/> <Note/> <Server Idx="7" Name="East" IP="10.0.0.7" Port="28007" State="3"/>
            <Server Idx="8"/>
        </ServerList>
        <ServerList PlatformID="13"><Server Idx="9"/></ServerList></Servers>)");
    table.loadFromFile(13);

    EXPECT_EQ(table.getServListSize(), 3);
    const auto* selected = table.getCurrServ(true);
    ASSERT_TRUE(selected);
    EXPECT_EQ(std::tie(selected->Name, selected->IP, selected->Port, selected->State),
              std::tuple("East", "10.0.0.7", 28007, SERVER_BUSY));
    EXPECT_FALSE(table.getServById(9, false));
    EXPECT_FALSE(table.getServByIndex(-1, false));

    table.loadFromFile(5);
    EXPECT_EQ(table.getCurrServerId(), 7);
    EXPECT_FALSE(table.getCurrServ(true));
    EXPECT_EQ(table.getDefaultServId(), ServerAddrTable::kNoServer);
}

// No call waits for the system's resolver: the address replaces the name in a call after it has come.
TEST_F(ServerList, ANameIsResolvedWithoutWaitingAndSurvivesAFailure) {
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

// Two servers that share an id: the selection is of the one picked.
TEST_F(ServerList, OfTwoServersThatShareAnIdTheOnePickedIsSelected) {
    device.addFile("serverlist.xml", R"(<Servers><ServerList PlatformID="1">
        <Server Idx="4" Name="East"/> <Server Idx="4" Name="West"/></ServerList></Servers>)");
    table.loadFromFile(1);
    EXPECT_EQ(table.getCurrServ(false)->Name, "East");
    table.selectServerAt(1);
    EXPECT_EQ(table.getCurrServerId(), 4);
    EXPECT_EQ(table.getCurrServ(false)->Name, "West");
    table.loadFromFile(1);
    EXPECT_EQ(table.getCurrServ(false)->Name, "East");
}

}  // namespace
