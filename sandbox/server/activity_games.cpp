// The seven-day cards and the shooting game. Each can be played once a run of the server, as on one day.

#include "netpackets/messages/activity_games.h"

#include <optional>
#include <set>

#include "gamemain/logic/activity/activity_records.h"
#include "sandbox/server/activity.h"

namespace sandbox {
namespace {

constexpr int kDaysEitherSide = 3;

// Played in two steps: shuffle() settles which card is won, and turn() pays it and shows it
// wherever the player points. The choice of position has no influence on the award.
class SevenCards : public Feature {
public:
    explicit SevenCards(GameServer& owner) : Feature(owner) {
        handle(&SevenCards::describe, &SevenCards::shuffle, &SevenCards::turn);
        keep("sevenCards.won", m_won);
        keep("sevenCards.turned", m_turned);
        feature<ActivityBar>().add(ACTIVE_ID_SEVEN_DAY, [this] { return !m_turned; });
    }

private:
    qk::CAnsSevenDaysGetInfo describe(const qk::CReqSevenDaysGetInfo&) const {
        qk::CAnsSevenDaysGetInfo answer;
        answer.m_beginTime = ActivityBar::date(-kDaysEitherSide);
        answer.m_endTime = ActivityBar::date(kDaysEitherSide);
        for (const qk::CAward& card : m_cards) answer.m_CardInfo.AddOneItem({.m_Award = card});
        // m_won has a value here, because turn() sets m_turned only after checking for one.
        if (m_turned) answer.m_CardInfo[*m_won].m_Turned = 1;
        answer.m_Turned = m_turned;
        answer.m_Shuffled = m_won.has_value();
        return answer;
    }

    qk::CAnsSevenDaysTurnCard shuffle(const qk::CReqSevenDaysTurnCard&) {
        require(!m_turned, kAlreadyTaken);
        // Drawn once only: asking again before the turn returns the same card.
        if (!m_won) m_won = random().between(0, static_cast<int>(m_cards.size()) - 1);
        return {.m_Awards = {m_cards[*m_won]}};
    }

    qk::CAnsSevenDaysGetAward turn(const qk::CReqSevenDaysGetAward& request) {
        require(m_won.has_value(), kNotYet);
        require(!m_turned, kAlreadyTaken);
        // Positions from the client start at 1, indexes at 0.
        qk::CAward& chosen = entryAt(m_cards, request.m_Pos - 1);
        // Paid before the swap, while m_won still points at the won card.
        player().gain(m_cards[*m_won]);
        // The won card moves to the chosen place. With m_won at 4 and position 2, the cards at the
        // indexes 1 and 4 change places and m_won becomes 1, so describe() marks the right card.
        // `chosen` refers to the place, not the card, so the answer below holds the award.
        std::swap(chosen, m_cards[*m_won]);
        m_won = request.m_Pos - 1;
        m_turned = true;
        return {.m_Awards = {chosen}, .m_Pos = request.m_Pos};
    }

    Awards m_cards{award::gold(50),
                   award::silver(20'000),
                   award::goods(3027, 3),
                   award::goods(3006),
                   award::souls(0, 20),
                   award::goods(3003, 2),
                   award::amount(award::kPoints, 100)};
    std::optional<int> m_won;  ///< The card of today's award, once shuffled.
    bool m_turned = false;
};

// The set of targets hit is the whole record of play: its size is the number of shots taken, and
// each target can be hit once. That limits a player to 12 shots, the first 3 of them free.
class Archery : public Feature {
public:
    explicit Archery(GameServer& owner) : Feature(owner) {
        handle(&Archery::lastWinner, &Archery::describe, &Archery::shoot);
        keep("archery.hit", m_hit);
        keep("archery.pool", m_pool);
        keep("archery.winner", m_winner);
        keep("archery.winnings", m_winnings);
        feature<ActivityBar>().add(ACTIVE_ID_SHOOT, [this] { return freeLeft(); });
    }

private:
    static constexpr int kTargets = 12;
    static constexpr int kFreeShots = 3;
    static constexpr int kPrice = 10;
    static constexpr int kPoolStep = 500;
    static constexpr int kJackpotPercent = 8;

    int shots() const { return static_cast<int>(m_hit.size()); }
    int freeLeft() const { return std::max(kFreeShots - shots(), 0); }

    qk::CAnsShootGetLastWinner lastWinner(const qk::CReqShootGetLastWinner&) const {
        return {.m_Name = m_winner,
                .m_Silver = m_winnings,
                .m_BeginTime = ActivityBar::date(-kDaysEitherSide),
                .m_EndTime = ActivityBar::date(kDaysEitherSide),
                .m_FreeTimesPerDay = kFreeShots};
    }

    qk::CAnsShootGetInfo describe(const qk::CReqShootGetInfo&) const {
        qk::CAnsShootGetInfo answer;
        for (const Row& target : content().rows("config/etc/shoot.csv"))
            answer.m_Npcs.AddOneItem(target.id());
        answer.m_iLastFreeTimes = freeLeft();
        // What remains after the free shots. After one shot it is 12 - 1 - 2 = 9; after five it is
        // 12 - 5 - 0 = 7.
        answer.m_iLastBuyTimes = kTargets - shots() - freeLeft();
        answer.m_iPoolSilver = m_pool;
        answer.m_ShootCost = kPrice;
        answer.m_hasShootNpcIndex.assign(m_hit);
        return answer;
    }

    qk::CAnsShoot shoot(const qk::CReqShoot& request) {
        require(request.m_Index < kTargets);
        require(!m_hit.contains(request.m_Index), kAlreadyTaken);
        // This must come before the insertion, since freeLeft() counts m_hit; otherwise the third
        // free shot would already cost gold.
        if (freeLeft() == 0) player().spend(award::gold(kPrice));
        m_hit.insert(request.m_Index);
        // Every shot feeds the pool, free or paid, and does so before the draw, so a winner shares
        // in the step of the winning shot.
        m_pool += kPoolStep;

        if (random().chance(kJackpotPercent)) {
            m_winner = player().name;
            // Half of the pool is paid. A win on the very first shot finds 88,500 in it, pays
            // 44,250 and leaves the same; of an odd pool the spare coin stays, as the division
            // rounds down.
            m_winnings = m_pool / 2;
            m_pool -= m_winnings;
            return {.m_Awards = {player().gain(award::silver(m_winnings))}};
        }
        // Without the jackpot a shot always ends in an item prize, and the id of its row tells the
        // client the award type.
        const Row prize = random().pick(content().rows("sandbox/shoot_prizes.csv"));
        return {.m_Awards = {player().gain(award::goods(prize.number("item"), prize.number("count")))},
                .m_AwardType = static_cast<uint8_t>(prize.id())};
    }

    std::set<uint8_t> m_hit;
    int m_pool = 88'000;
    // This name and the sum below are what lastWinner() reports until the player wins a jackpot,
    // which overwrites both.
    std::string m_winner = "Swift Heron";
    int m_winnings = 64'500;
};

const Enrol<SevenCards> kSevenCards;
const Enrol<Archery> kArchery;

}  // namespace
}  // namespace sandbox
