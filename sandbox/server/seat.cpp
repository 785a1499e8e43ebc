// Seats that yield silver to whoever holds them.

#include "netpackets/messages/seat.h"

#include "sandbox/server/combat.h"

namespace sandbox {
namespace {

constexpr int kTermSeconds = 8 * 3600;
constexpr int kSecondsPerMinute = 60;
/// By seat, the best first; the seats beyond them are free.
constexpr std::array kHolders{"Iron Abbot",    "Lady Wei",   "白鹤 Crane",
                              "One-Eyed Zhou", "Ferry Boss", "Little Qing"};
constexpr int kSeats = 8;

class Seats : public Feature {
public:
    explicit Seats(GameServer& owner) : Feature(owner) { handle(&Seats::list, &Seats::rob, &Seats::giveUp); }

private:
    static int holderLevel(int seat) { return 5 * (kSeats - seat); }

    static qk::CSeatItem heldFor(int seat, int seconds) {
        seconds = std::min(seconds, kTermSeconds);
        return {.m_OccupyTime = seconds,
                .m_CurrYeild = (1 + seconds / kSecondsPerMinute) * 10 * (kSeats - seat),
                .m_RemainTime = kTermSeconds - seconds};
    }

    qk::CSeatItem describe(int seat) const {
        const bool isOwn = seat == m_ownSeat;
        if (!isOwn && seat >= std::ssize(kHolders)) return {};
        qk::CSeatItem item = heldFor(seat, isOwn ? now() - m_heldSince : 1500 * (seat + 1));
        item.m_OccupyUid = isOwn ? player().uid : 9000U + static_cast<unsigned>(seat);
        item.m_OccupyNick.Set(isOwn ? player().name : kHolders[seat]);
        item.m_OccupyLevel = isOwn ? player().level : holderLevel(seat);
        item.m_OccupySex = isOwn ? player().sex : seat % 2;
        return item;
    }

    qk::CAnsSeatList list(const qk::CReqSeatList&) const {
        qk::CAnsSeatList answer;
        for (int seat = 0; seat < kSeats; ++seat) answer.m_seats.AddOneItem(describe(seat));
        return answer;
    }

    qk::CAnsSeatRob rob(const qk::CReqSeatRob& request) {
        const int seat = request.m_SeatNo;
        require(seat >= 0 && seat < kSeats && seat != m_ownSeat);
        FightOutcome fight{.won = true};
        if (seat < std::ssize(kHolders)) {
            const int level = holderLevel(seat);
            fight = feature<Combats>().fight(
                {kHolders[seat], {{.id = 20 - seat, .level = level}, {.id = 12 - seat, .level = level}}});
        }
        if (fight.won) {
            if (m_ownSeat) collect();
            m_ownSeat = seat;
            m_heldSince = now();
        }
        return {.m_SeatNo = seat, .m_RobOK = fight.won, .m_CombatID = static_cast<int32_t>(fight.id)};
    }

    qk::CAnsSeatYield giveUp(const qk::CReqSeatYield&) {
        require(m_ownSeat.has_value());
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
