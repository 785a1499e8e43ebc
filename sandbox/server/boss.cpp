/*
 * Runs a repeating boss event by the clock alone: each request works out the phase and the rivals'
 * damage afresh from now() and m_opensAt. An event opens, gathers for kGatheringSeconds, then
 * takes attacks until time runs out or no life is left. Only a status request closes a finished
 * event, through settleEvent, which files the player's result for claim and schedules the next
 * one; until then attack refuses. The player's damage, bonus and cooldown live in m_event, which
 * settling wipes.
 */
#include "sandbox/server/boss.h"

#include <algorithm>

#include "sandbox/server/activity.h"
#include "sandbox/server/combat.h"
#include "sandbox/server/rivals.h"

namespace sandbox {
namespace {

constexpr const char* kBosses = "sandbox/bosses.csv";
constexpr const char* kAwards = "config/etc/bossawardexplain.csv";
constexpr int kActivityId = 3;
constexpr int kSecondsPerDay = 86'400;

constexpr int kRivalCount = 10;
constexpr int kRivalLevel = 55;
constexpr int kBossLevel = 80, kBossLifePercent = 5000;

enum Rousing { kWithSilver = 0, kWithGold = 1 };
constexpr int kRousingSilver = 5000, kRousingGold = 20, kCooldownGold = 10;
constexpr int kBonusStep = 10, kFullBonus = 100;
constexpr int kHurtPerSilver = 20;

enum Reason : int16_t { kForRank = 1, kForLastBlow = 2, kForFighting = 3 };

const Enrol<WorldBoss> kWorldBoss;

}  // namespace

WorldBoss::WorldBoss(GameServer& owner) : Feature(owner) {
    using Self = WorldBoss;
    handle(&Self::status, &Self::startTime, &Self::ranking, &Self::rouse, &Self::attack, &Self::clearCooldown,
           &Self::claim);
    feature<ActivityBar>().add(kActivityId, [this] { return int{m_awardWaits}; });
}

void WorldBoss::makeVeteran() {
    setFightTime(60);
    m_lastRank = 4;
    m_awardWaits = true;
}

const Row& WorldBoss::boss() const {
    const std::vector<Row>& bosses = content().rows(kBosses);
    require(!bosses.empty());
    // The event count picks the row, so the bosses come round in table order.
    return bosses[m_eventCount % bosses.size()];
}

std::vector<WorldBoss::Fighter> WorldBoss::fighters() const {
    std::vector<Fighter> all;
    if (const int seconds = std::min(fightTime(), kFightSeconds); seconds > 0) {
        // A rival's damage is a fixed pace times the seconds fought, so none of it is stored. The
        // first deals 67 a second and the tenth 220; ten together make 1435 a second, or 1,291,500
        // in a full fight, which is short of kLife.
        int pace = 50;
        for (const Rival& rival : feature<Rivals>().around(kRivalLevel, kRivalCount))
            all.push_back({rival.uid, rival.name, seconds * (pace += 17)});
    }
    if (m_event.hurt > 0) all.push_back({player().uid, player().name, m_event.hurt});
    // The player was added last, so in a tie the rival stays ahead.
    std::ranges::stable_sort(all, std::greater(), &Fighter::hurt);
    return all;
}

int WorldBoss::lifeLeft() const {
    int life = kLife - m_event.otherHurt;
    for (const Fighter& fighter : fighters()) life -= fighter.hurt;
    return std::max(life, 0);
}

void WorldBoss::settleEvent() {
    // The rank must be read before m_event is wiped and m_opensAt moves, because fighters()
    // depends on both. If the player dealt no damage, the previous result stays, with any award
    // still waiting.
    if (m_event.hurt > 0) {
        const std::vector<Fighter> all = fighters();
        m_lastRank = static_cast<int>(std::ranges::find(all, player().uid, &Fighter::uid) - all.begin()) + 1;
        m_dealtLastBlow = m_event.lastBlow;
        m_awardWaits = true;
    }
    m_event = {};
    ++m_eventCount;
    m_opensAt = now() + kPauseSeconds;
}

qk::CAnsGetGBActiveStatus WorldBoss::status(const qk::CReqGetGBActiveStatus&) {
    if (isOver()) settleEvent();
    return {.m_OpenTime = m_opensAt % kSecondsPerDay,
            .m_LastTime = kFightSeconds,
            .m_ToOpenTime = m_opensAt - now(),
            .m_LastRank = m_lastRank,
            .m_bCanGet = m_awardWaits,
            .m_BossId = boss().id(),
            .m_AttackCDTime = std::max(m_event.cooldownEnd - now(), 0)};
}

qk::CAnsGetGBStartTime WorldBoss::startTime(const qk::CReqGetGBStartTime&) const {
    const bool hasBegun = fightTime() >= 0;
    // Counts down to the fight before it begins and to its end while it runs: a fight time of -30
    // gives 30, and 100 gives 800.
    return {.m_bOpen = hasBegun, .m_ToStartTime = (hasBegun ? kFightSeconds : 0) - fightTime()};
}

qk::CAnsGetGBHurtRank WorldBoss::ranking(const qk::CReqGetGBHurtRank&) const {
    qk::CAnsGetGBHurtRank answer{.m_BossLife = kLife, .m_BossLastLife = lifeLeft()};
    for (const Fighter& fighter : fighters()) {
        answer.m_RankList.AddOneItem({.m_Rank = static_cast<uint16_t>(answer.m_RankList.size() + 1),
                                      .m_Uid = fighter.uid,
                                      .m_Nick = fighter.name,
                                      .m_Hurt = fighter.hurt});
    }
    return answer;
}

qk::CAnsGBCrazy WorldBoss::rouse(const qk::CReqGBCrazy& request) {
    const bool withGold = request.m_Type == kWithGold;
    // Any other type costs nothing and just reads the present bonus.
    if (withGold || request.m_Type == kWithSilver) {
        require(m_event.bonus < kFullBonus, kAtMaximum);
        // Silver is spent even when the roll below fails; gold is sure to add its step.
        player().spend(withGold ? award::gold(kRousingGold) : award::silver(kRousingSilver));
        if (withGold || random().chance(60)) m_event.bonus += kBonusStep;
    }
    return {.m_AddPercent = m_event.bonus};
}

qk::CAnsGBAttack WorldBoss::attack(const qk::CReqGBAttack&) {
    require(fightTime() >= 0 && !isOver() && now() >= m_event.cooldownEnd, kNotYet);
    const FightOutcome fight = feature<Combats>().fight(
        {boss().text("name"), {{.id = boss().number("card"), .level = kBossLevel}}, kBossLifePercent});
    // A bonus of 30 turns 1000 damage into 1300. The upper bound must not fall below 1 for
    // std::clamp, which is why a boss without life is refused first.
    const int hurt = std::clamp(fight.damageDealt * (100 + m_event.bonus) / 100, 1, lifeLeft());
    m_event.hurt += hurt;
    // lifeLeft() already counts this blow, so zero means that the player ended the fight.
    m_event.lastBlow = lifeLeft() == 0;
    m_event.cooldownEnd = now() + kCooldownSeconds;
    // m_Hurt is the total for the event, but the silver comes from this blow alone: 1300 earns 100
    // + 65.
    return {.m_AttackCD = kCooldownSeconds,
            .m_Hurt = m_event.hurt,
            .m_CombatID = static_cast<int32_t>(fight.id),
            .m_Awards = {player().gain(award::silver(100 + hurt / kHurtPerSilver))}};
}

qk::CAnsGBClearAttackCD WorldBoss::clearCooldown(const qk::CReqGBClearAttackCD&) {
    player().spend(award::gold(kCooldownGold));
    m_event.cooldownEnd = 0;
    return {.m_Cost = kCooldownGold};
}

qk::CAnsGetGBAward WorldBoss::claim(const qk::CReqGetGBAward&) {
    qk::CAnsGetGBAward answer;
    if (!m_awardWaits) return answer;
    for (const Row& row : content().rows(kAwards)) {
        const auto reason = static_cast<int16_t>(row.number("reason"));
        const bool inRanks = m_lastRank >= row.number("from_rank") && m_lastRank <= row.number("to_rank");
        // Fighting is enough for its own rows, a rank row also needs the last rank within its
        // range, and other rows need the last blow.
        if (reason == kForFighting || (reason == kForRank ? inRanks : m_dealtLastBlow)) {
            answer.m_GBAwards.AddOneItem({.m_Type = reason,
                                          .m_Data = m_lastRank,
                                          .m_Awards = {player().gain(row.awards("award").at(0))}});
        }
    }
    m_awardWaits = false;
    return answer;
}

}  // namespace sandbox
