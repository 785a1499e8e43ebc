#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "gamemain/logic/game_logic.h"
#include "gamemain/ui/timing.h"

namespace qk {
struct CAnsBloodyCombat;
struct CAnsBloodyGetInfo;
struct CAnsBloodySetBuf;
struct CAnsGetBloodyCurBuff;
struct CAnsGetBloodyEnemyData;
struct CAnsGetBloodyRankList;
struct CAnsGetBufInfo;
struct CErrorAns;
}  // namespace qk

struct sBuffData {
    int type = 0;
    int value = 0;  ///< in hundredths of a percent
};

/// One way to meet the next stage's opponent.
struct FightMonster {
    int heroId = 0;
    int difficulty = 0;
    int stars = 0;
};

struct FightRankItem {
    int rank = 0;
    std::string nick;
    uint64_t uid = 0;
    int level = 0;
    int stars = 0;
    int step = 0;
    int gold = 0;
};

/// The trial: a daily run of fights that is scored in stars, with buffs and rankings. A reader by index gives
/// null out of range, and its pointer holds until the next answer of its kind.
class GameLogic_Fight : public GameLogic {
public:
    static constexpr LogicId kId = LOGIC_FIGHT;

    GameLogic_Fight();
    void onEnterGameScene() override;

    void sendFightInfoReq();
    /// For the gate as it opens: asks for the counters at once unless they came since the login.
    void askFightInfoUnlessKnown();
    void sendMonsterListReq();
    void sendMyBuffListReq();
    void sendBuffListReq();
    /// Sends the first nine.
    void sendSetBuffReq(std::span<const int> types);
    /// False when the attack could not go out; the dispatcher has said why.
    bool sendBloodyCombatReq(int selection);
    /// Sections count from 1. The list that was asked for last is not asked for again within two minutes.
    void sendRankTableReq(int section, bool yesterday);

    /// Tries left today.
    int getRemainTimes() const { return m_remainTimes; }
    void setRemainTimes(int tries) { m_remainTimes = tries; }
    int getHistoryHighest() const { return m_historyHighest; }
    void setHistoryHighest(int stars) { m_historyHighest = stars; }
    int getTodayHighest() const { return m_todayHighest; }
    void setTodayHighest(int stars) { m_todayHighest = stars; }
    /// Above 0 while a run is under way.
    int getCurStep() const { return m_curStep; }
    void setCurStep(int step) { m_curStep = step; }
    int getTodayTotal() const { return m_todayTotal; }
    void setTodayTotal(int stars) { m_todayTotal = stars; }
    /// Whether the player was in yesterday's ranking.
    bool getYestodayRank() const { return m_rankedYesterday; }
    void setYestodayRank(bool ranked) { m_rankedYesterday = ranked; }
    /// Negative for none.
    int getCurrRank() const { return m_currRank; }
    void setCurrRank(int rank) { m_currRank = rank; }
    int getYesDayRank() const { return m_yesterdayRank; }
    void setYesDayRank(int rank) { m_yesterdayRank = rank; }

    int getSelectBuffNum() const { return static_cast<int>(m_buffChoices.size()); }
    const sBuffData* getBuffByIndex(int index) const;
    int getMyBuffCount() const { return static_cast<int>(m_ownBuffs.size()); }
    const sBuffData* getMyBuffByIdx(int index) const;
    int getMonsterCount() const { return static_cast<int>(m_monsters.size()); }
    const FightMonster* getMonsterByIdx(int index) const;
    int getRankTableSize() const { return static_cast<int>(m_ranks.size()); }
    const FightRankItem* getRankItemByIdx(int index) const;
    const std::vector<FightRankItem>& getRankTable() const { return m_ranks; }
    /// Whether the rows are those of that section and day, and not of one asked for before.
    bool ranksAreOf(int section, bool yesterday) const { return m_ranksOf == std::pair(section, yesterday); }

private:
    static constexpr uint32_t kRankPauseMs = 119'999;

    void recvFightInfoAns(const qk::CAnsBloodyGetInfo& answer);
    void recvBuffListAns(const qk::CAnsGetBufInfo& answer);
    void recvSetBuffAns(const qk::CAnsBloodySetBuf& answer);
    void recvMonsterListAns(const qk::CAnsGetBloodyEnemyData& answer);
    void recvMyBuffListAns(const qk::CAnsGetBloodyCurBuff& answer);
    void recvRankTableAns(const qk::CAnsGetBloodyRankList& answer);
    void recvRankTableErr(const qk::CErrorAns& refusal);
    void recvBloodyCombatAns(const qk::CAnsBloodyCombat& answer);
    void recvBloodyCombatErr(const qk::CErrorAns& refusal);

    bool m_infoKnown = false;  ///< the counters came since the login
    int m_remainTimes = 0;
    int m_historyHighest = 0;
    int m_todayHighest = 0;
    int m_curStep = 0;
    int m_todayTotal = 0;
    bool m_rankedYesterday = false;
    int m_currRank = 0;
    int m_yesterdayRank = 0;

    std::vector<sBuffData> m_buffChoices;
    std::vector<sBuffData> m_ownBuffs;
    std::vector<FightMonster> m_monsters;
    std::vector<FightRankItem> m_ranks;

    /// The section and day of the last rank request.
    std::pair<int, bool> m_askedRanking{};
    /// The section and day of the rows, as their request asked.
    std::pair<int, bool> m_ranksOf{};
    Throttle m_rankRequests{kRankPauseMs};
};
