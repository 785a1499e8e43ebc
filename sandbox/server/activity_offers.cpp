// The activities that give for collecting and for recharging.

#include <algorithm>
#include <set>

#include "gamemain/logic/activity/activity_records.h"
#include "netpackets/messages/activity_bar.h"
#include "netpackets/messages/activity_games.h"
#include "sandbox/server/activity.h"

namespace sandbox {
namespace {

/// Its id is that of the activity which the client selects first.
class Market : public Feature {
public:
    explicit Market(GameServer& owner) : Feature(owner) {
        handle(&Market::list, &Market::exchange);
        keep("market.done", m_done);
        // The badge counts the offers that the player could take right now: some of the stock is
        // left and each cost is covered.
        feature<ActivityBar>().add(kActivity, [this] {
            return static_cast<int>(std::ranges::count_if(
                content().rows(kOffers), [this](const Row& offer) { return canPay(offer); }));
        });
    }

private:
    static constexpr int kActivity = 1;
    static constexpr const char* kOffers = "sandbox/market.csv";
    static constexpr int kWeek = 7 * 24 * 60 * 60;

    qk::CAnsGetExchangeList list(const qk::CReqGetExchangeList& request) {
        qk::CAnsGetExchangeList answer;
        qk::CCollectActiveItem& event = answer.m_Actives;
        event.m_Position = static_cast<uint16_t>(request.m_Position);
        // The client asks by position on the bar, not by id. For a position other than the
        // market's, the answer carries that position and nothing else.
        if (request.m_Position != feature<ActivityBar>().positionOf(kActivity)) return answer;

        event.m_Title = "Harvest Market";
        event.m_Describe = "The caravans are in. Trade what you found on the road for what you need.";
        event.m_Remark = "Each stall has only so much to give.";
        // Seconds to the end of the current week, with weeks counted from the zero of now(). At
        // 600,000 seconds into a week it gives 604,800 - 600,000 = 4,800. The result is at least 1
        // and never 0.
        event.m_ToEndTime = kWeek - now() % kWeek;
        for (const Row& offer : content().rows(kOffers)) {
            qk::CSubCollectActiveItem entry;
            entry.m_CollectID = offer.id();
            entry.m_LastTimes = timesLeft(offer);
            entry.m_Awards = {awardOf(offer)};
            // Each cost is sent with what the player owns of it, so the client can show both
            // numbers.
            for (const Stack& cost : costsOf(offer)) {
                entry.m_ConditionWithCurCount.AddOneItem(
                    {.m_Award = award::goods(cost.id, cost.count), .m_CurCount = owned(cost.id)});
            }
            event.m_SubActives.AddOneItem(entry);
        }
        return answer;
    }

    // Checks the stock, takes every cost, then gives the award and counts the exchange. Whether
    // the player can pay is left to spend(); canPay() serves only the badge.
    qk::CAnsActiveExchange exchange(const qk::CReqActiveExchange& request) {
        const Row& offer = content().row(kOffers, request.m_CollectID);
        require(timesLeft(offer) > 0, kNoTriesLeft);
        for (const Stack& cost : costsOf(offer)) player().spend(award::goods(cost.id, cost.count));
        const qk::CAward given = player().gain(awardOf(offer));
        ++m_done[offer.id()];
        return {.m_Awards = {given}};
    }

    static qk::CAward awardOf(const Row& offer) {
        return award::goods(offer.number("item"), offer.number("count"));
    }

    // Reads `costs` as pairs of item id and count: 3003, 2, 3006, 1 asks for two of the first item
    // and one of the second. A last number without a partner is ignored.
    static std::vector<Stack> costsOf(const Row& offer) {
        const std::vector<int> pairs = offer.numbers("costs");
        std::vector<Stack> costs;
        for (size_t i = 0; i + 1 < pairs.size(); i += 2) costs.push_back({pairs[i], pairs[i + 1]});
        return costs;
    }

    // Silver and gold can stand among the costs under item ids of their own, but they are read
    // from the player's balances, not counted in the bag.
    int owned(int itemId) const {
        if (itemId == item::kMoney) return player().silver;
        return itemId == item::kIngots ? player().gold : player().count(itemId);
    }

    // The lookup in m_done adds a 0 for an offer not used before, so this method and those that
    // call it cannot be const.
    int timesLeft(const Row& offer) { return offer.number("times") - m_done[offer.id()]; }

    bool canPay(const Row& offer) {
        const auto isOwned = [this](const Stack& cost) { return owned(cost.id) >= cost.count; };
        // An offer without costs passes, since all_of is true for an empty list.
        return timesLeft(offer) > 0 && std::ranges::all_of(costsOf(offer), isOwned);
    }

    std::map<int, int> m_done;  ///< How often, by offer.
};

// The status moves one way: tick() takes it from not yet to waiting once the player has recharged,
// and take() from waiting to taken.
class FirstRecharge : public Feature {
public:
    explicit FirstRecharge(GameServer& owner) : Feature(owner) {
        handle(&FirstRecharge::describe, &FirstRecharge::take);
        keep("firstRecharge.status", m_status);
        feature<ActivityBar>().add(ACTIVE_ID_FIRST_RECHARGE,
                                   [this] { return m_status == FIRST_RECHARGE_WAITING; });
    }

private:
    static Awards gifts() { return {award::goods(25), award::goods(1010), award::goods(3002)}; }

    void tick() override {
        // Past the first state this returns at once, so the push goes out a single time, with the
        // recharge as it stands at that tick.
        if (m_status != FIRST_RECHARGE_NOT_YET || player().recharge == 0) return;
        m_status = FIRST_RECHARGE_WAITING;
        push(qk::CFirstRechargePush{.m_GetGold = player().recharge});
    }

    qk::CAnsGetFirstRechargeStatus describe(const qk::CReqGetFirstRechargeStatus&) const {
        qk::CAnsGetFirstRechargeStatus answer;
        answer.m_Status = static_cast<uint8_t>(m_status);
        answer.m_Awards.assign(gifts());
        return answer;
    }

    qk::CAnsGetFirstRechargeAward take(const qk::CReqGetFirstRechargeAward&) {
        // One test covers both wrong states, and the second argument picks the reason: already
        // taken after the award, not yet before any recharge.
        require(m_status == FIRST_RECHARGE_WAITING,
                m_status == FIRST_RECHARGE_TAKEN ? kAlreadyTaken : kNotYet);
        qk::CAnsGetFirstRechargeAward answer;
        answer.m_Awards.assign(player().gain(gifts()));
        m_status = FIRST_RECHARGE_TAKEN;
        return answer;
    }

    FirstRechargeStatus m_status = FIRST_RECHARGE_NOT_YET;
};

/// Its run ended yesterday, so every packet can be opened.
class Rebate : public Feature {
public:
    explicit Rebate(GameServer& owner) : Feature(owner) {
        handle(&Rebate::describe, &Rebate::take);
        keep("rebate.taken", m_taken);
        // The badge shows the packets still unopened, from 12 down to 0.
        feature<ActivityBar>().add(ACTIVE_ID_KICKBACK,
                                   [this] { return kDays - static_cast<int>(m_taken.size()); });
    }

private:
    /// The run of days whose rebate the activity pays.
    static constexpr int kDays = 12;

    // Works out a packet from its day alone, so nothing about it needs storing. Day 0 holds 1000
    // silver and 8 gold and is dated 12 days back; day 11 holds 6500 silver and 63 gold and is
    // dated yesterday. The cast to int comes before the subtraction, as an unsigned difference
    // would wrap instead of going negative.
    static qk::CMammonData packetOf(uint32_t day) {
        return {.m_Silver = 1000 + 500 * day,
                .m_Gold = 8 + 5 * day,
                .m_Time = static_cast<uint32_t>(ActivityBar::date(static_cast<int>(day) - kDays))};
    }

    qk::CAnsMommonGetInfo describe(const qk::CReqMommonGetInfo&) const {
        qk::CAnsMommonGetInfo answer;
        answer.m_hasReceiveDay.assign(m_taken);
        for (int day = 0; day < kDays; ++day) {
            const qk::CMammonData packet = packetOf(day);
            answer.m_mommonData.AddOneItem(packet);
            // The totals cover all twelve packets, opened or not: the loop adds 426 gold and
            // 45,000 silver.
            answer.m_allGold += packet.m_Gold;
            answer.m_allSilver += packet.m_Silver;
        }
        return answer;
    }

    qk::CAnsMommonGetAward take(const qk::CReqMommonGetAward& request) {
        // Comes before the insertion, so that m_taken holds only days from 0 to 11; the badge
        // relies on its size.
        require(request.m_Day < uint32_t{kDays});
        // Tests and records in one step, as the insertion reports false for a day already in the
        // set.
        require(m_taken.insert(request.m_Day).second, kAlreadyTaken);
        const qk::CMammonData packet = packetOf(request.m_Day);
        return {.m_Awards = {player().gain(award::gold(packet.m_Gold)),
                             player().gain(award::silver(packet.m_Silver))},
                .m_iIndex = request.m_Day};
    }

    std::set<uint32_t> m_taken;
};

const Enrol<Market> kMarket;
const Enrol<FirstRecharge> kFirstRecharge;
const Enrol<Rebate> kRebate;

}  // namespace
}  // namespace sandbox
