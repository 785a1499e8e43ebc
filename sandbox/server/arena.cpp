// The arena's ladder, and the activity that awards yesterday's place on it.

#include "netpackets/messages/arena.h"

#include <algorithm>

#include "gamemain/logic/activity/activity_records.h"
#include "netpackets/messages/activity_bar.h"
#include "sandbox/server/activity.h"
#include "sandbox/server/rivals.h"

namespace sandbox {
namespace {

constexpr const char* kRankAwards = "sandbox/arena_awards.csv";

constexpr int kMinute = 60;
constexpr int kDay = 24 * 60 * kMinute;
constexpr int kCooldown = 10 * kMinute;

constexpr int kGoldPerChallenge = 10;
constexpr int kGoldPerRevenge = 5;
constexpr int kGoldPerMinute = 2;
constexpr int kTokensPerSkip = 1;
constexpr int kSilverPerWin = 1000;
constexpr int kExperiencePerFight = 10;

constexpr int kChallengers = 6;
// A paid skip looks 6 * 4 = 24 ranks ahead, an ordinary list 6.
constexpr int kRanksPerSkip = 4;
constexpr int kTopPlaces = 20;
constexpr size_t kReportsKept = 5;
// `makeVeteran` also reads the places just before and after this one, so there must be at least
// this many rivals: with 9, place 10 is the ninth from the back.
constexpr int kVeteranRank = 9;
constexpr int kFirstActivityLevel = 10;
constexpr int16_t kWasChallenged = 2;

// Appends to whatever the list already holds; awards and reports share it because it asks only for
// `AddOneItem` and a range to walk.
template <class List>
void addAll(List& list, const auto& entries) {
    for (const auto& entry : entries) list.AddOneItem(entry);
}

/// The rivals stand in the order of their strength, and the player somewhere between them.
class Arena : public Feature {
public:
    explicit Arena(GameServer& owner) : Feature(owner) {
        handle(&Arena::standing, &Arena::challengers, &Arena::challenge, &Arena::revenge, &Arena::topList,
               &Arena::buyChallenge, &Arena::claim, &Arena::awardTable, &Arena::reports,
               &Arena::clearCooldown);
        keep("arena.rank", m_rank);
        keep("arena.yesterdayRank", m_yesterdayRank);
        keep("arena.challengesLeft", m_challengesLeft);
        keep("arena.purchasesLeft", m_purchasesLeft);
        keep("arena.skipsLeft", m_skipsLeft);
        keep("arena.cooldownEnd", m_cooldownEnd);
        keep("arena.awardTime", m_awardTime);
        keep("arena.reports", m_reports);
    }

    void makeVeteran() override {
        // The rank comes first because `rivalAt` and `report` both read it. The two reports then
        // show a fight lost to place 8 and one won against place 10, each stamped with rank 9.
        m_rank = kVeteranRank;
        m_yesterdayRank = kVeteranRank + 2;
        report(kWasChallenged, rivalAt(kVeteranRank - 1), true);
        report(kWasChallenged, rivalAt(kVeteranRank + 1), false);
    }

    // Until a rank is stored the player stands behind all the rivals, so this default follows the
    // size of their list.
    int rank() const { return m_rank.value_or(lastRank()); }
    /// 0 for a newcomer.
    int yesterdayRank() const { return m_yesterdayRank; }

    /// `column` is "arena" or "activity".
    Awards awardsAt(int place, std::string_view column) const {
        Awards awards;
        // The last range that starts at or before the place wins, so the rows must be sorted by
        // "first". With ranges starting at 1, 2 and 5, place 4 gets the second. The "last" column
        // is not checked: places past the final range still get its awards, and a place before the
        // first range gets none.
        for (const Row& range : content().rows(kRankAwards)) {
            if (range.number("first") <= place) awards = range.awards(column);
        }
        return awards;
    }

    template <class Answer>
    Answer tableOf(std::string_view column) const {
        Answer answer;
        for (const Row& range : content().rows(kRankAwards)) {
            // The entry type is taken from the answer's own list, so one body fills both award
            // tables. The braces set members by position: the two bounds must stay second and
            // third in either message.
            std::remove_cvref_t<decltype(answer.m_RankAwards[0])> entry{
                {}, range.number("first"), range.number("last"), {}};
            addAll(entry.m_Awards, range.awards(column));
            answer.m_RankAwards.AddOneItem(entry);
        }
        return answer;
    }

private:
    // Weakest first, so places are counted from the back. The player is not in this list, which is
    // why `rivalAt` shifts places behind the player by one more: at rank 3, place 2 is index 1
    // from the back and place 4 is index 2.
    const std::vector<Rival>& rivals() const { return feature<Rivals>().all(); }
    int lastRank() const { return static_cast<int>(rivals().size()) + 1; }
    /// Any rank but the player's own.
    const Rival& rivalAt(int place) const { return rivals().rbegin()[place - (place < rank() ? 1 : 2)]; }
    // Clamped at zero, so an end time in the past, or the initial 0, means that the player may
    // fight.
    int cooldownLeft() const { return std::max(m_cooldownEnd - now(), 0); }

    qk::CAnsGetUserRank standing(const qk::CReqGetUserRank&) const {
        // `m_Status` holds the seconds until `claim` will pay, 0 when it pays now.
        qk::CAnsGetUserRank answer{.m_Rank = rank(),
                                   .m_Status = std::max(m_awardTime - now(), 0),
                                   .m_BuyChallengeCost = kGoldPerChallenge,
                                   .m_RevengeCost = kGoldPerRevenge,
                                   .m_ClearCost = kGoldPerMinute,
                                   .m_CrossCost = kTokensPerSkip,
                                   .m_LastCrossTimes = m_skipsLeft,
                                   .m_YesRank = m_yesterdayRank};
        addAll(answer.m_Awards, awardsAt(rank(), "arena"));
        return answer;
    }

    qk::CAnsGetChallengeList challengers(const qk::CReqGetChallengeList& request) {
        // The skip is paid for when the list is requested, not when the fight starts. The flag
        // then stays set, so later plain requests show the same far list at no further cost until
        // a fight clears it.
        if (request.m_Cross != 0) {
            require(m_skipsLeft > 0, kNoTriesLeft);
            player().spend(award::goods(item::kArenaSkipRank, kTokensPerSkip));
            --m_skipsLeft;
            m_isSkipping = true;
        }
        qk::CAnsGetChallengeList answer{.m_LastTimes = m_challengesLeft,
                                        .m_LastCDTime = cooldownLeft(),
                                        .m_InCross = m_isSkipping,
                                        .m_CrossCost = kTokensPerSkip};
        // The worst rank goes first. Near the top, lower ranks fill the list.
        const int best = std::max(rank() - kChallengers * (m_isSkipping ? kRanksPerSkip : 1), 1);
        // One place more than the list needs is walked, since the player's own is left out. Rank 9
        // gives best = 3 and lists 8 down to 3; rank 3 gives best = 1 and lists 7, 6, 5, 4, 2, 1.
        for (int place = std::min(best + kChallengers, lastRank()); place >= best; --place) {
            if (place == rank()) continue;
            const Rival& rival = rivalAt(place);
            answer.m_List.AddOneItem(
                {.m_Rank = place, .m_Uid = rival.uid, .m_Nick = rival.name, .m_Level = rival.level});
        }
        return answer;
    }

    // Stamps the report with the rank held at the moment of the call, so callers that change the
    // rank must do so before reporting.
    void report(int16_t type, const Rival& rival, bool attackerWon) {
        const int16_t outcome = attackerWon ? qk::CWarReport::kAttackerWon : qk::CWarReport::kDefenderWon;
        m_reports.push_back(
            {.m_Report = {.m_Type = type, .m_Uid = rival.uid, .m_Outcome = outcome, .m_Rank = rank()},
             .m_Nick = rival.name});
        // Reports are appended, so the front one is the oldest; one call adds one, and dropping
        // one is enough to hold the limit.
        if (m_reports.size() > kReportsKept) m_reports.erase(m_reports.begin());
    }

    /// A winner steps in front of the loser.
    FightOutcome attack(uint64_t uid) {
        require(cooldownLeft() == 0, kNotYet);
        // Must refer to an element of the list that `rivals()` returns: the rank below comes from
        // the distance between two addresses in it.
        const Rival& rival = feature<Rivals>().get(uid);
        const FightOutcome fight = feature<Combats>().fight(rival.opponent());
        // The distance from the back plus one is the place the loser held among the rivals alone.
        // Beating the third from the back gives 2 + 1 = 3, and `rivalAt(4)` then finds that rival.
        // `std::min` keeps a player who beats somebody lower from falling.
        if (fight.won) m_rank = std::min(rank(), static_cast<int>(&rivals().back() - &rival) + 1);
        report(m_isSkipping ? qk::CWarReport::kSkipRank : qk::CWarReport::kChallenge, rival, fight.won);
        // Cleared only after the report, which needs it to choose its type. Won or lost, one fight
        // uses up the skip.
        m_isSkipping = false;
        return fight;
    }

    qk::CAnsArenaAttack challenge(const qk::CReqArenaAttack& request) {
        // The tries are checked before the fight but taken after it, so an attack refused during
        // the cooldown costs none. The new cooldown also has to wait until `attack` has tested the
        // old one.
        require(m_challengesLeft > 0, kNoTriesLeft);
        const FightOutcome fight = attack(request.m_Uid);
        --m_challengesLeft;
        m_cooldownEnd = now() + kCooldown;
        // The rank is read after the fight and so includes a win. A loser still gets half the
        // silver, 500 instead of 1000; the experience is 10 either way.
        return {.m_Rank = rank(),
                .m_CombatID = static_cast<int32_t>(fight.id),
                .m_CDTime = kCooldown,
                .m_Awards = {player().gain(award::experience(kExperiencePerFight)),
                             player().gain(award::silver(fight.won ? kSilverPerWin : kSilverPerWin / 2))}};
    }

    qk::CAnsRevenge revenge(const qk::CReqRevenge& request) {
        player().spend(award::gold(kGoldPerRevenge));
        // A revenge uses no challenge and starts no cooldown, yet it is refused during one,
        // because `attack` tests it.
        const FightOutcome fight = attack(request.m_Uid);
        return {.m_Rank = rank(), .m_CombatID = static_cast<int32_t>(fight.id)};
    }

    qk::CAnsGetRankList topList(const qk::CReqGetRankList&) const {
        // Takes the strength apart from `who` because a rival carries it as a field while the
        // player's is computed. Both kinds need `uid`, `name` and `level`.
        const auto entryOf = [](const auto& who, int place, int strength, int trend) {
            return qk::CRankItem{.m_Uid = who.uid,
                                 .m_Rank = place,
                                 .m_Nick = who.name,
                                 .m_Level = who.level,
                                 .m_Sword = strength,
                                 .m_Trend = static_cast<int16_t>(trend)};
        };
        qk::CAnsGetRankList answer;
        for (int place = 1; place <= kTopPlaces; ++place) {
            // A rival's trend is made up from the place alone: 0, 1, -1 for places 1, 2, 3, and so
            // on in turn. The player's is fixed at 1.
            answer.m_RankList.AddOneItem(
                place == rank() ? entryOf(player(), place, strengthOf(content(), player()), 1)
                                : entryOf(rivalAt(place), place, rivalAt(place).strength, place % 3 - 1));
        }
        return answer;
    }

    qk::CAnsBuyChallenge buyChallenge(const qk::CReqBuyChallenge&) {
        require(m_purchasesLeft > 0, kNoTriesLeft);
        player().spend(award::gold(kGoldPerChallenge));
        // Both counters change inside the answer, so it carries the new values: from 5 and 3 to 6
        // and 2.
        return {.m_LastTimes = ++m_challengesLeft,
                .m_Cost = kGoldPerChallenge,
                .m_RemainBuyTimes = --m_purchasesLeft};
    }

    qk::CAnsClearChallengeCD clearCooldown(const qk::CReqClearChallengeCD&) {
        // Each minute begun is paid in full: 61 seconds left make 2 minutes, or 4 gold. With no
        // cooldown the price is 0.
        const int price = (cooldownLeft() + kMinute - 1) / kMinute * kGoldPerMinute;
        player().spend(award::gold(price));
        m_cooldownEnd = 0;
        return {.m_Gold = price};
    }

    qk::CAnsGetArenaAward claim(const qk::CReqGetArenaAward&) {
        require(now() >= m_awardTime, kNotYet);
        qk::CAnsGetArenaAward answer{.m_CDTime = kDay};
        addAll(answer.m_stAwards, player().gain(awardsAt(rank(), "arena")));
        // The next award is due a full day after this claim, not at a fixed hour. As the time
        // starts at 0, the first claim need not wait.
        m_awardTime = now() + kDay;
        return answer;
    }

    qk::CAnsGetAwardInfo awardTable(const qk::CReqGetAwardInfo&) const {
        return tableOf<qk::CAnsGetAwardInfo>("arena");
    }

    qk::CAnsGetWarReport reports(const qk::CReqGetWarReport&) const {
        qk::CAnsGetWarReport answer;
        addAll(answer.m_WarReport, m_reports);
        return answer;
    }

    std::optional<int> m_rank;  ///< The last one until the player has won.
    int m_yesterdayRank = 0;
    int m_challengesLeft = 5;
    int m_purchasesLeft = 3;
    int m_skipsLeft = 2;
    // Set by a paid skip in `challengers`, cleared by the next fight.
    bool m_isSkipping = false;
    int m_cooldownEnd = 0;
    int m_awardTime = 0;
    std::vector<qk::CWarReportWithNick> m_reports;
};

// Pays an award for the rank that `Arena` holds as yesterday's. It keeps only whether the award
// was taken and reads all else from the ladder.
class Athletics : public Feature {
public:
    explicit Athletics(GameServer& owner) : Feature(owner) {
        handle(&Athletics::standing, &Athletics::claim, &Athletics::awardTable);
        keep("athletics.taken", m_isTaken);
        // The bar gets a function rather than a value, so the answer follows the player's level
        // and the claim. It captures `this`, so this object must outlive its use there.
        feature<ActivityBar>().add(ACTIVE_ID_ATHLETICS, [this] { return state() == ATHLETICS_CLAIMABLE; });
    }

private:
    const Arena& ladder() const { return feature<Arena>(); }
    Awards prize() const { return ladder().awardsAt(ladder().yesterdayRank(), "activity"); }

    // The order of the tests matters: a low level hides everything else, and without a rank from
    // yesterday there is nothing to claim.
    AthleticsState state() const {
        if (player().level < kFirstActivityLevel) return ATHLETICS_LOCKED;
        if (ladder().yesterdayRank() == 0) return ATHLETICS_UNSETTLED;
        return m_isTaken ? ATHLETICS_TAKEN : ATHLETICS_CLAIMABLE;
    }

    qk::CAnsGetArenaRankActiveInfo standing(const qk::CReqGetArenaRankActiveInfo&) const {
        // Seconds to the next multiple of a day on the clock of `now()`: 86000 seconds into the
        // day leave 400. Exactly on the boundary it is a whole day, never 0.
        qk::CAnsGetArenaRankActiveInfo answer{.m_ToAccountTime = kDay - now() % kDay,
                                              .m_HadGet = state(),
                                              .m_LastRank = ladder().yesterdayRank(),
                                              .m_ActiveTime = "Every day of this season",
                                              .m_CurRank = ladder().rank()};
        addAll(answer.m_Awards, prize());
        return answer;
    }

    qk::CAnsGetArenaRankActiveAward claim(const qk::CReqGetArenaRankActiveAward&) {
        // The same state drives the bar, the answer of `standing` and this check. The error tells
        // a second claim from one made too early.
        require(state() == ATHLETICS_CLAIMABLE, m_isTaken ? kAlreadyTaken : kNotYet);
        qk::CAnsGetArenaRankActiveAward answer;
        addAll(answer.m_Awards, player().gain(prize()));
        m_isTaken = true;
        return answer;
    }

    qk::CAnsGetRankActiveAwardInfo awardTable(const qk::CReqGetRankActiveAwardInfo&) const {
        return ladder().tableOf<qk::CAnsGetRankActiveAwardInfo>("activity");
    }

    bool m_isTaken = false;
};

const Enrol<Arena> kArena;
const Enrol<Athletics> kAthletics;

}  // namespace
}  // namespace sandbox
