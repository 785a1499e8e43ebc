// Seats that yield silver to whoever holds them.

#include "netpackets/messages/seat.h"

#include "sandbox/server/rivals.h"

namespace sandbox {
namespace {

constexpr int kTermSeconds = 8 * 3600;
constexpr int kSecondsPerMinute = 60;
constexpr int kSeats = 100;
/// The strongest players hold the best seats, but leave every fourth one free.
constexpr int kFreeSeatEvery = 4;

// Lists the seats, lets the player take one by winning a fight, and pays its silver when the
// player moves or gives it up. Which rival holds a seat is worked out anew from the rival list;
// the stored state is just the player's own seat and the time it was taken.
class Seats : public Feature {
public:
    explicit Seats(GameServer& owner) : Feature(owner) {
        handle(&Seats::list, &Seats::rob, &Seats::giveUp);
        keep("seats.own", m_ownSeat);
        keep("seats.heldSince", m_heldSince);
    }

private:
    /// Null for a free seat. A holder whom the player has driven off comes back when the player leaves.
    const Rival* holderOf(int seat) const {
        const std::vector<Rival>& rivals = feature<Rivals>().all();
        // Leaves the free seats out of the count: seats 0, 1, 2 and 4 go to places 0, 1, 2 and 3.
        // With 48 rivals, seat 62 gets place 47, the last, and the seats from 63 on are free.
        const int place = seat - seat / kFreeSeatEvery;
        const bool isFree = (seat + 1) % kFreeSeatEvery == 0 || place >= std::ssize(rivals);
        // The list begins with the weakest, so places count from its end.
        return isFree ? nullptr : &rivals.rbegin()[place];
    }

    static qk::CSeatItem heldFor(int seat, int seconds) {
        // After eight hours the yield stops growing. Seat 0 held for ten minutes yields (1 + 10) *
        // (100 - 0) = 1100 silver, and seat 99 yields 11.
        seconds = std::min(seconds, kTermSeconds);
        return {.m_OccupyTime = seconds,
                .m_CurrYeild = (1 + seconds / kSecondsPerMinute) * (kSeats - seat),
                .m_RemainTime = kTermSeconds - seconds};
    }

    /// `holder` is the player or a rival.
    static qk::CSeatItem heldBy(const auto& holder, int seat, int seconds) {
        qk::CSeatItem item = heldFor(seat, seconds);
        item.m_OccupyUid = holder.uid;
        item.m_OccupyNick.Set(holder.name);
        item.m_OccupyLevel = holder.level;
        item.m_OccupySex = holder.sex;
        return item;
    }

    qk::CSeatItem describe(int seat) const {
        // Tested first, because `holderOf` still names the rival who was driven off. An empty
        // `m_ownSeat` equals no number.
        if (seat == m_ownSeat) return heldBy(player(), seat, now() - m_heldSince);
        const Rival* holder = holderOf(seat);
        // A rival appears halfway through the term, with four hours held, whenever the client
        // asks.
        return holder ? heldBy(*holder, seat, kTermSeconds / 2) : qk::CSeatItem{};
    }

    qk::CAnsSeatList list(const qk::CReqSeatList&) const {
        qk::CAnsSeatList answer;
        for (int seat = 0; seat < kSeats; ++seat) answer.m_seats.AddOneItem(describe(seat));
        return answer;
    }

    qk::CAnsSeatRob rob(const qk::CReqSeatRob& request) {
        const int seat = request.m_SeatNo;
        require(seat >= 0 && seat < kSeats && seat != m_ownSeat);
        const Rival* holder = holderOf(seat);
        // A free seat counts as won without a fight.
        const FightOutcome fight =
            holder ? feature<Combats>().fight(holder->opponent()) : FightOutcome{.won = true};
        if (fight.won) {
            // Collects before the move, since `collect` reads the old seat and its starting time.
            // The test asks whether there is a seat at all, so seat 0 counts too.
            if (m_ownSeat) collect();
            m_ownSeat = seat;
            m_heldSince = now();
        }
        return {.m_SeatNo = seat, .m_RobOK = fight.won, .m_CombatID = static_cast<int32_t>(fight.id)};
    }

    qk::CAnsSeatYield giveUp(const qk::CReqSeatYield&) {
        require(m_ownSeat.has_value());
        // Has to come before the reset, as `collect` reads `m_ownSeat`.
        qk::CAnsSeatYield answer{.m_Awards = {collect()}};
        m_ownSeat.reset();
        return answer;
    }

    qk::CAward collect() { return player().gain(award::silver(describe(*m_ownSeat).m_CurrYeild)); }

    std::optional<int> m_ownSeat;
    int m_heldSince = 0;
};

const Enrol<Seats> kSeatTable;

}  // namespace
}  // namespace sandbox
