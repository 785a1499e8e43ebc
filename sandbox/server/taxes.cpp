// The main tax, the slaves' taxes, and worship.

#include "netpackets/messages/tax.h"
#include "sandbox/server/slavery.h"

namespace sandbox {
namespace {

constexpr int kTaxSeconds = 3600;
constexpr int kDay = 24 * 3600;
constexpr int kMainTaxPerLevel = 100;
constexpr int kMainAttainment = 5;
constexpr int kSlaveTaxPerLevel = 20;
constexpr int kWorshipGold = 10;
constexpr int kWorshipSilverPerLevel = 300;
constexpr int kWorshipsWithoutVip = 2;

class Taxes : public Feature {
public:
    // Three numbers are kept for the player's own tax and worship. When a slave's tax is due is
    // stored in that slave's Bond instead.
    explicit Taxes(GameServer& owner) : Feature(owner) {
        handle(&Taxes::overview, &Taxes::offerMain, &Taxes::collectMain, &Taxes::offerSlave,
               &Taxes::collectSlave, &Taxes::collectAll, &Taxes::worshipTerms, &Taxes::worship);
        keep("taxes.mainAt", m_mainAt);
        keep("taxes.worshipDay", m_worshipDay);
        keep("taxes.worships", m_worships);
    }

private:
    Slavery& slavery() const { return feature<Slavery>(); }
    // The initial 0 lies in the past, so the first main tax is due at once.
    bool isMainDue() const { return m_mainAt <= now(); }
    int mainTax() const { return kMainTaxPerLevel * player().level; }
    int taxOf(uint64_t slave) const { return kSlaveTaxPerLevel * slavery().person(slave).level; }
    // Goes through ownSlave(), which refuses the request for anyone who isn't the player's slave.
    // Callers rely on this as their ownership check. A result of 0 means that the tax is due.
    int waitOf(uint64_t slave) const { return Slavery::secondsTo(slavery().ownSlave(slave).taxAt); }

    // Doesn't test whether the tax is due, so callers must do that first. At level 30 it pays 3000
    // silver and starts the next hour.
    int takeMain() {
        player().gain(award::silver(mainTax()));
        player().gain(award::amount(award::kAttainment, kMainAttainment));
        m_mainAt = now() + kTaxSeconds;
        return mainTax();
    }

    int takeFrom(uint64_t slave) {
        // This must stay a reference, since the running total and the next due time are written
        // back into the bond.
        Bond& bond = slavery().ownSlave(slave);
        player().gain(award::silver(taxOf(slave)));
        bond.handedOver += taxOf(slave);
        bond.taxAt = now() + kTaxSeconds;
        return taxOf(slave);
    }

    qk::CAnsInTaxInterface overview(const qk::CReqInTaxInterface&) const {
        qk::CAnsInTaxInterface answer{.m_MainTime = isMainDue(), .m_WorshipCost = kWorshipGold};
        for (const uint64_t slave : slavery().slavesOf(player().uid))
            answer.m_SlaveList.AddOneItem({.m_Uid = slave, .m_Time = waitOf(slave)});
        return answer;
    }

    qk::CAnsGetTaxInfo offerMain(const qk::CReqGetTaxInfo&) const {
        return {.m_GetSilver = mainTax(), .m_GetAttain = kMainAttainment};
    }

    qk::CAnsCollectMainTaxes collectMain(const qk::CReqCollectMainTaxes&) {
        require(isMainDue(), kNotYet);
        return {.m_Silver = takeMain(), .m_GetAttain = kMainAttainment};
    }

    qk::CAnsGetSlaveTaxInfo offerSlave(const qk::CReqGetSlaveTaxInfo& request) const {
        const Rival slave = slavery().person(request.m_Uid);
        return {.m_Silver = taxOf(slave.uid),
                .m_RemainTime = waitOf(slave.uid),
                .m_Level = slave.level,
                .m_Name = slave.name};
    }

    qk::CAnsCollectSlaveTax collectSlave(const qk::CReqCollectSlaveTax& request) {
        // This one test refuses both a stranger, inside waitOf(), and a slave whose hour isn't
        // over.
        require(waitOf(request.m_Uid) == 0, kNotYet);
        return {.m_Uid = request.m_Uid, .m_Silver = takeFrom(request.m_Uid), .m_RemainTime = kTaxSeconds};
    }

    qk::CAnsCollectOneKeyTaxes collectAll(const qk::CReqCollectOneKeyTaxes&) {
        // Unlike the single collections, this one skips what isn't due instead of refusing, so the
        // sum may be 0.
        qk::CAnsCollectOneKeyTaxes answer{.m_Silver = isMainDue() ? takeMain() : 0};
        for (const uint64_t slave : slavery().slavesOf(player().uid)) {
            if (waitOf(slave) == 0) answer.m_Silver += takeFrom(slave);
            answer.m_Slave.AddOneItem(slave);
            // Asked after the collection, so a slave just taxed shows the full hour. The two lists
            // run in parallel, with one entry for each slave whether taxed or not.
            answer.m_RemainTime.AddOneItem(waitOf(slave));
        }
        return answer;
    }

    qk::CAnsGetWorshipInfo worshipTerms(const qk::CReqGetWorshipInfo&) {
        // The count is reset lazily, when the first request of a new day finds another day number
        // stored. Days are counted from the epoch and change at midnight UTC, which is also what
        // m_LeaveTime counts down to.
        if (std::exchange(m_worshipDay, now() / kDay) != now() / kDay) m_worships = 0;
        return {.m_CurrTimes = m_worships,
                .m_CurrDayTimes = kWorshipsWithoutVip + player().vip,
                .m_Gold = kWorshipGold,
                .m_Silver = kWorshipSilverPerLevel * player().level,
                .m_LeaveTime = kDay - now() % kDay};
    }

    qk::CAnsWorship worship(const qk::CReqWorship&) {
        // Asking for the terms first also resets the count on a new day. Without it, yesterday's
        // worships would count against today's limit, which is 2 without VIP and 5 at VIP 3.
        const qk::CAnsGetWorshipInfo terms = worshipTerms({});
        require(terms.m_CurrTimes < terms.m_CurrDayTimes, kNoTriesLeft);
        player().spend(award::gold(terms.m_Gold));
        player().gain(award::silver(terms.m_Silver));
        ++m_worships;
        return {.m_Gold = terms.m_Gold, .m_Silver = terms.m_Silver};
    }

    int m_mainAt = 0;
    int m_worshipDay = 0;
    int m_worships = 0;
};

const Enrol<Taxes> kTaxes;

}  // namespace
}  // namespace sandbox
