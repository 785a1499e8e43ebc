#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gamemain/logic/game_logic.h"

struct TextId;

namespace qk {
struct CAnsGBAttack;
struct CAnsGBClearAttackCD;
struct CAnsGBCrazy;
struct CAnsGetGBActiveStatus;
struct CAnsGetGBAward;
struct CAnsGetGBHurtRank;
struct CAnsGetGBStartTime;
}  // namespace qk

enum eBossStatus : int {
    EBS_WAIT = 0,   ///< Before the next opening.
    EBS_READY = 1,  ///< The players gather, and cannot attack yet.
    EBS_BEGIN = 2,  ///< The fight.
    EBS_END = 3,    ///< The boss is dead, or the time is up.
};

/// What `sendBestirReq` asks for.
enum BestirKind : int { BESTIR_PLAIN = 0, BESTIR_VIP = 1, BESTIR_QUERY = 3 };

/// The argument of the battle screen: what it draws anew.
enum BossRedraw : int {
    BOSS_REDRAW_RANKING = 0,
    BOSS_REDRAW_BOSS = 1,
    BOSS_REDRAW_OTHERS = 2,
    BOSS_REDRAW_ALL = 3,
};

struct sRankInfo {
    int rank = 0;
    int hurt = 0;
    std::string name;
};

/// The daily world boss. Between answers its screens move the phase on, by the wall-clock times kept here.
class GameLogic_Boss : public GameLogic {
public:
    static constexpr LogicId kId = LOGIC_BOSS;
    /// The players gather this long after the opening before the boss can be attacked.
    static constexpr int kGatheringSeconds = 180;

    GameLogic_Boss();
    void onEnterGameScene() override;

    void sendBossActiveInfoReq();
    /// For the boss's page as it opens: asks for the schedule at once unless it came since the login.
    void askScheduleUnlessKnown();
    void sendBeginTimeReq();
    void sendRankingAndBossInfoReq();
    void sendBestirReq(int kind);
    /// For the combat module; a screen attacks with `runCombatVSTable`.
    void sendCombatBossReq();
    void sendClearCombatCDReq();
    void sendGetAwardReq(int type);

    /// Takes the phase that the time since the opening implies: waiting, gathering or fighting.
    void followSchedule();
    /// Estimates the next opening and shows the notice, or leaves it for the award list to show as it closes.
    void announceEnd(TextId notice);

    eBossStatus getActiveStatus() const { return m_activeStatus; }
    void setActiveStatus(eBossStatus status) { m_activeStatus = status; }
    /// In seconds after midnight.
    int getActiveBeginTimeInDay() const { return m_activeBeginTimeInDay; }
    void setActiveBeginTimeInDay(int value) { m_activeBeginTimeInDay = value; }
    /// The length of the fight, in seconds.
    int getActiveLastTime() const { return m_activeLastTime; }
    void setActiveLastTime(int value) { m_activeLastTime = value; }
    /// The opening.
    int64_t getActiveBeginTime() const { return m_activeBeginTime; }
    void setActiveBeginTime(int64_t value) { m_activeBeginTime = value; }
    /// The start of the fight while the players gather, and its end after that.
    int64_t getCombatBeginTime() const { return m_combatBeginTime; }
    void setCombatBeginTime(int64_t time) { m_combatBeginTime = time; }
    /// The end of the player's cool-down.
    int64_t getCombatCD() const { return m_combatCD; }
    void setCombatCD(int64_t value) { m_combatCD = value; }

    int getBossId() const { return m_bossId; }
    void setBossId(int value) { m_bossId = value; }
    int getBossTotalHealth() const { return m_bossTotalHealth; }
    void setBossTotalHealth(int value) { m_bossTotalHealth = value; }
    int getBossCurHealth() const { return m_bossCurHealth; }
    void setBossCurHealth(int value) { m_bossCurHealth = value; }
    int getAddPercent() const { return m_addPercent; }
    void setAddPercent(int value) { m_addPercent = value; }
    /// The player's damage in this event.
    int getHurt() const { return m_hurt; }
    void setHurt(int hurt) { m_hurt = hurt; }
    /// 0 for none.
    int getLastRank() const { return m_lastRank; }
    void setLastRank(int value) { m_lastRank = value; }
    bool getCouldGetAward() const { return m_couldGetAward; }
    void setCouldGetAward(bool value) { m_couldGetAward = value; }

    int getRankListSize() const { return static_cast<int>(m_ranking.size()); }
    /// Null for an index out of range.
    const sRankInfo* getRankDataByIndex(int index) const;

private:
    void recvRankingAndBossInfoAns(const qk::CAnsGetGBHurtRank& answer);
    void recvBossActiveInfoAns(const qk::CAnsGetGBActiveStatus& answer);
    void recvBeginTimeAns(const qk::CAnsGetGBStartTime& answer);
    void recvGetAwardAns(const qk::CAnsGetGBAward& answer);
    void recvBestirAns(const qk::CAnsGBCrazy& answer);
    void recvCombatBossAns(const qk::CAnsGBAttack& answer);
    void recvClearCombatCDAns(const qk::CAnsGBClearAttackCD& answer);

    bool m_scheduleKnown = false;  ///< the schedule came since the login
    eBossStatus m_activeStatus = EBS_WAIT;
    int m_activeBeginTimeInDay = 0;
    int m_activeLastTime = 0;
    int64_t m_activeBeginTime = 0;
    int64_t m_combatBeginTime = 0;
    int64_t m_combatCD = 0;

    int m_bossId = 0;
    int m_bossTotalHealth = 0;
    int m_bossCurHealth = 0;
    int m_addPercent = 0;
    int m_hurt = 0;
    int m_lastRank = 0;
    bool m_couldGetAward = false;
    std::vector<sRankInfo> m_ranking;
};
