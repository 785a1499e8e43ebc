/*
 * Covers the seat table: robbing an occupied seat, taking an empty one, giving one up for its
 * yield, and spreading the table over its tabs. openSeats logs in as a veteran and opens the
 * screen, so prepared table answers must be set before it. A fight's outcome is forced on the
 * server, then skipped and its result window closed, before the table is read again.
 */
#include "netpackets/messages/seat.h"

#include "gamemain/logic/hero/hero_logic.h"
#include "sandbox/server/combat.h"
#include "tags/combat.h"
#include "tags/home.h"
#include "tags/seat.h"
#include "tests/support/journey.h"

using testing::ElementsAre;

namespace {

namespace seats = tags::dongfu;

struct Seats : Journey {
    void openSeats() {
        server.makeVeteran();
        enterGame();
        tap(PWN_HOME_PAGE, tags::homepage::kSeat);
    }
};

TEST_F(Seats, ARobbedSeatYieldsUntilItIsGivenUp) {
    openSeats();
    server.feature<sandbox::Combats>().forceOutcome(true);
    tap(PWN_SEAT, seats::kRob, inRowOf("Sword Saint"));
    EXPECT_EQ(server.last<qk::CReqSeatRob>().m_SeatNo, 1);
    skipFight();
    tap(PWN_COMBAT_WIN_EX, tags::combatwinex::kNext);
    EXPECT_THAT(
        texts(PWN_SEAT, inRowOf("Old Master")),
        testing::UnorderedElementsAre("Old Master", "Lv 60", "Yield: 99 silver", "8 h left", "Give up"));

    const int silver = server.player().silver;
    tap(PWN_SEAT, seats::kGiveUp);
    tap(PWN_COMBAT_WIN, tags::combatwin::kOk);
    // Giving up pays out exactly the 99 silver that the row promised.
    EXPECT_EQ(server.player().silver, silver + 99);
    EXPECT_FALSE(shows(PWN_SEAT, "Old Master"));

    tap(PWN_SEAT, seats::kTab3);
    EXPECT_EQ(count(PWN_SEAT, seats::kOccupied) + count(PWN_SEAT, seats::kEmpty), 50U);
    tap(PWN_SEAT, seats::kTake);
    // The third tab follows seats 21 to 50, so its first empty seat is number 51. Taking it uses
    // the same request as a robbery but needs no fight.
    EXPECT_EQ(server.last<qk::CReqSeatRob>().m_SeatNo, 51);
    EXPECT_TRUE(isVisible(PWN_SEAT, seats::kGiveUp));
}

TEST_F(Seats, TabsShowWhatAShortTableHas) {
    qk::CAnsSeatList table;
    // Twelve seats in all: ten empty ones fill the opening tab, the two held by the role fall on
    // the next, and nothing is left for the one after.
    for (int seat = 0; seat < 10; ++seat) table.m_seats.AddOneItem({});
    for (const int seconds : {3599, 3600})
        table.m_seats.AddOneItem({.m_OccupyUid = server.player().uid, .m_RemainTime = seconds});
    server.answerNext(table);
    openSeats();
    EXPECT_EQ(count(PWN_SEAT, seats::kTake), 10U);

    tap(PWN_SEAT, seats::kTab1);
    // Time is rounded down to whole units: 3599 seconds are 59 minutes, and one second more makes
    // an hour.
    EXPECT_THAT(texts(PWN_SEAT, seats::kTimeLeft), ElementsAre("59 min left", "1 h left"));
    tap(PWN_SEAT, seats::kTab2);
    EXPECT_THAT(texts(PWN_SEAT, inside(seats::kList)), ElementsAre(testing::HasSubstr("Seats 21 to 50")));
    EXPECT_EQ(server.count(qk::kMsgSeatList), 1U);
}

}  // namespace

TEST_F(Seats, ASeatWonWhileTheTableIsLateShowsAsTheRoles) {
    openSeats();
    server.feature<sandbox::Combats>().forceOutcome(true);
    // The table asked for here stays out for 12 seconds, so the robbery is won while it is
    // pending.
    server.delayNext(qk::kMsgSeatList, 12'000);
    logic<GameLogic_Hero>().sendSeatTableReq();
    tap(PWN_SEAT, seats::kRob, inRowOf("Sword Saint"));
    skipFight();
    tap(PWN_COMBAT_WIN_EX, tags::combatwinex::kNext);
    pass(13s);
    settle();
    // One request from before the delay, the delayed one and the one after the win, which is held
    // until the delayed answer has come.
    EXPECT_EQ(server.count(qk::kMsgSeatList), 3) << "the win asks for its own table";
    EXPECT_TRUE(logged(".. msgid:1244 waits for the answer of the one before it"));
    EXPECT_TRUE(isVisible(PWN_SEAT, seats::kGiveUp, inRowOf("Old Master")));
}
