#pragma once

#include <string>
#include <vector>

#include "netpackets/messages/boss.h"
#include "sandbox/server/kit/feature.h"

namespace sandbox {

/// The world boss. Nobody wants to wait a day here, so the three bosses take turns with a short pause between
/// them. The other players wear each down at a steady pace, but never finish it.
class WorldBoss : public Feature {
public:
    static constexpr int kPauseSeconds = 120;
    static constexpr int kGatheringSeconds = 180;
    static constexpr int kFightSeconds = 900;
    static constexpr int kCooldownSeconds = 45;
    static constexpr int kLife = 2'000'000;

    explicit WorldBoss(GameServer& owner);
    void makeVeteran() override;

    // For journeys

    /// Moves the event so that its fight has run for so long.
    void setFightTime(int seconds) { m_opensAt = now() - kGatheringSeconds - seconds; }
    /// Wounds the boss down to this.
    void leaveLife(int life) { m_event.otherHurt += lifeLeft() - life; }

private:
    struct Fighter {
        uint64_t uid = 0;
        std::string name;
        int hurt = 0;
    };
    struct Event {
        int hurt = 0;
        int otherHurt = 0;  ///< By players outside the ranking.
        int bonus = 0;
        int cooldownEnd = 0;
        bool lastBlow = false;
    };

    int fightTime() const { return now() - m_opensAt - kGatheringSeconds; }
    bool isOver() const { return fightTime() >= kFightSeconds || lifeLeft() == 0; }
    const Row& boss() const;
    /// The best first; the player is among them after an attack.
    std::vector<Fighter> fighters() const;
    int lifeLeft() const;
    void settleEvent();

    qk::CAnsGetGBActiveStatus status(const qk::CReqGetGBActiveStatus& request);
    qk::CAnsGetGBStartTime startTime(const qk::CReqGetGBStartTime& request) const;
    qk::CAnsGetGBHurtRank ranking(const qk::CReqGetGBHurtRank& request) const;
    qk::CAnsGBCrazy rouse(const qk::CReqGBCrazy& request);
    qk::CAnsGBAttack attack(const qk::CReqGBAttack& request);
    qk::CAnsGBClearAttackCD clearCooldown(const qk::CReqGBClearAttackCD& request);
    qk::CAnsGetGBAward claim(const qk::CReqGetGBAward& request);

    int m_opensAt = now() + kPauseSeconds;
    size_t m_eventCount = 0;
    Event m_event;

    // Of the last event that the player fought in
    int m_lastRank = 0;
    bool m_dealtLastBlow = false;
    bool m_awardWaits = false;
};

}  // namespace sandbox
