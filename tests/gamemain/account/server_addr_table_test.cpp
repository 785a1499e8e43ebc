/*
 * Loads server lists from XML into a table and checks what it then offers. Loading replaces the
 * servers but keeps the selected id, so an id can stay selected while no server has it. Where ids
 * repeat, selecting by position matters, because the id alone leads to the first match.
 */
#include "gamemain/account/server_addr_table.h"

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

    // Servers 0, 7 and 8 count. The Note is skipped, and so is the second list for 13, which is
    // why 9 is not found below.
    EXPECT_EQ(table.getServListSize(), 3);
    const auto* selected = table.getCurrServ(true);
    ASSERT_TRUE(selected);
    EXPECT_EQ(std::tie(selected->Name, selected->IP, selected->Port, selected->State),
              std::tuple("East", "10.0.0.7", 28007, SERVER_BUSY));
    EXPECT_FALSE(table.getServById(9, false));
    EXPECT_FALSE(table.getServByIndex(-1, false));

    // The file has no list for 5, so id 7 is still remembered but leads to no server.
    table.loadFromFile(5);
    EXPECT_EQ(table.getCurrServerId(), 7);
    EXPECT_FALSE(table.getCurrServ(true));
    EXPECT_EQ(table.getDefaultServId(), ServerAddrTable::kNoServer);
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
    // Loading again keeps id 4 but not the position, so East is found.
    table.loadFromFile(1);
    EXPECT_EQ(table.getCurrServ(false)->Name, "East");
}

}  // namespace
