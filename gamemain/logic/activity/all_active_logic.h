#pragma once

#include <vector>

#include "gamemain/logic/activity/activity_records.h"
#include "gamemain/logic/game_logic.h"
#include "gamemain/ui/window_ids.h"

namespace qk {
struct CAnsActiveExchange;
struct CAnsGetAllActive;
struct CAnsGetArenaRankActiveAward;
struct CAnsGetArenaRankActiveInfo;
struct CAnsGetExchangeList;
struct CAnsGetFirstRechargeAward;
struct CAnsGetFirstRechargeStatus;
struct CAnsGetRankActiveAwardInfo;
struct CAnsMommonGetAward;
struct CAnsMommonGetInfo;
struct CAnsSevenDaysGetAward;
struct CAnsSevenDaysGetInfo;
struct CAnsSevenDaysTurnCard;
struct CAnsShoot;
struct CAnsShootGetInfo;
struct CAnsShootGetLastWinner;
struct CAward;
struct CErrorAns;
struct CFirstRechargePush;
}  // namespace qk

/// The list behind the activity bar, and the activities that have no module of their own; each of those has
/// its own source file. Each login starts with nothing. Every lookup gives null or 0 for what is not there.
class GameLogic_AllActive : public GameLogic {
public:
    static constexpr LogicId kId = LOGIC_ALL_ACTIVE;

    GameLogic_AllActive();
    void onEnterGameScene() override;

    /// Unlike `MiscUtils::toAwardItem`, it keeps a count of 0, and the count of what no item stands for.
    static sItemData getItemIdAndCountByCAwards(const qk::CAward& award);

    // The list

    /// Unless it is to `rebuild` the list, the answer only refreshes the counts.
    /// `playerWaits`: the bar that he opened waits for it.
    void sendAllActivesReq(bool rebuild, bool playerWaits = false);
    /// Asks for a new list once the refresh time has come, and at each call until it has arrived.
    void checkSendAllActiveReq();

    int getActivesSize() const { return static_cast<int>(m_actives.size()); }
    const sActiveInfo* getActiveByIndex(int index) const { return entryAt(m_actives, index); }
    const sActiveInfo* getActiveById(int id) const;
    int getActiveNumById(int id) const;
    int getActiveNumByPos(int position) const;
    /// These stop at 0, and are false without such an entry.
    bool setActiveNumById(int id, int count);
    bool setActiveNumByPos(int position, int count);
    /// `setActiveNumById`, then a refresh of the bar.
    void showActiveNum(int id, int count);
    /// The sum of the counts as they are now.
    int sumActiveNums() const;
    bool getKickbackActiveBegin() const { return getActiveById(ACTIVE_ID_KICKBACK) != nullptr; }
    /// Entries with a pending count first, and each group by position.
    void sortActivesByNum();
    void printfActiveContent() const;

    int getActiveNum() const { return m_activeNum; }
    void setActiveNum(int value) { m_activeNum = value; }
    int64_t getRefreshTime() const { return m_refreshTime; }
    void setRefreshTime(int64_t value) { m_refreshTime = value; }
    int getSelectActiveId() const { return m_selectActiveId; }
    void setSelectActiveId(int value) { m_selectActiveId = value; }
    bool getClearOldActives() const { return m_clearOldActives; }
    void setClearOldActives(bool value) { m_clearOldActives = value; }

    // Collect and exchange

    void sendExchangeActivesReq(int position);
    /// Once the list has ended: asks for it again unless one is on its way.
    void recheckExchangeActives(int position);
    void sendExchangeReq(int collectId);
    sExchangeActiveData& getExchangeData() { return m_exchange; }

    // First recharge

    void sendFirstRechargeInfoReq();
    /// For the screen as it opens: asks for the gift at once unless it came since the login.
    void askFirstRechargeUnlessKnown();
    void sendGetFirstRechargeAwardReq();
    int getFirstRechargeAwardSize() const { return static_cast<int>(m_rechargeAwards.size()); }
    const sItemData* getFirstRechargeAwardByIndex(int i) const { return entryAt(m_rechargeAwards, i); }
    FirstRechargeStatus getFirstRechargeStatus() const { return m_rechargeStatus; }
    void setFirstRechargeStatus(FirstRechargeStatus value) { m_rechargeStatus = value; }

    // Athletics

    void sendAthleticsSortInfoReq();
    void sendAthleticsGetAwardReq();
    void sendAthleticsSortAwardInfo();
    const sAthleticsSortData& getAthleticsSort() const { return m_athletics; }
    /// False until the info answer of this login: the screen asks again until it comes.
    bool isAthleticsSortKnown() const { return m_athleticsKnown; }
    /// The best ranks first.
    const std::vector<AthleticsSortAward>& getAthleticsSortAward() const { return m_athleticsAwards; }
    int getAthleticsSortAwardSize() const { return static_cast<int>(m_athleticsAwards.size()); }
    const AthleticsSortAward* getAthleticsAwardByIndex(int i) const { return entryAt(m_athleticsAwards, i); }

    // Seven-day cards

    void sendGetTurnCardsInfo();
    /// For the cards as they open: asks for them at once unless they came since the login.
    void askTurnCardsUnlessKnown();
    /// Shuffles: the answer names today's award.
    void sendTurnCardsAwardReq();
    /// `position` counts from 1.
    void sendTurnCardsReq(int position);
    int getTurnCardDataSize() const { return static_cast<int>(m_turn.cards.size()); }
    const sTurnCardUnit* getTurnCardUnitByIndex(int index) const { return entryAt(m_turn.cards, index); }

    int getTurnCardBeginTime() const { return m_turn.firstDay; }
    void setTurnCardBeginTime(int value) { m_turn.firstDay = value; }
    int getTurnCardEndTime() const { return m_turn.lastDay; }
    void setTurnCardEndTime(int value) { m_turn.lastDay = value; }
    bool getTurned() const { return m_turn.turned; }
    void setTurned(bool value) { m_turn.turned = value; }
    bool getbShuffled() const { return m_turn.shuffled; }
    void setbShuffled(bool value) { m_turn.shuffled = value; }
    sItemData getTurnAward() const { return m_turn.award; }
    void setTurnAward(sItemData value) { m_turn.award = value; }

    // Shooting

    void sendGetShootActiveInfo();
    void sendGetShootMainInfo();
    /// `index` counts from 0.
    void sendShootReq(int index);
    /// Empty when nobody has won.
    const std::string& getLastShootWinner() const { return m_shoot.winner; }
    int getCardListSize() const { return static_cast<int>(m_shoot.targets.size()); }
    /// Despite the name, the whole target: its card id and whether it was hit today. Null outside the list.
    const sShootCardUnit* getCardIdByIndex(int index) const { return entryAt(m_shoot.targets, index); }

    int getLastWinnerGetMoney() const { return m_shoot.winnerMoney; }
    void setLastWinnerGetMoney(int value) { m_shoot.winnerMoney = value; }
    int getShootBeginTime() const { return m_shoot.firstDay; }
    void setShootBeginTime(int value) { m_shoot.firstDay = value; }
    int getShootEndTime() const { return m_shoot.lastDay; }
    void setShootEndTime(int value) { m_shoot.lastDay = value; }
    int getFreeTimesPerDay() const { return m_shoot.freePerDay; }
    void setFreeTimesPerDay(int value) { m_shoot.freePerDay = value; }
    int getLastFreeTimes() const { return m_shoot.freeLeft; }
    void setLastFreeTimes(int value) { m_shoot.freeLeft = value; }
    int getLastBuyTimes() const { return m_shoot.paidLeft; }
    void setLastBuyTimes(int value) { m_shoot.paidLeft = value; }
    int getPoolMoney() const { return m_shoot.pool; }
    void setPoolMoney(int value) { m_shoot.pool = value; }
    int getAddOncePrice() const { return m_shoot.price; }
    void setAddOncePrice(int value) { m_shoot.price = value; }
    int getAwardType() const { return m_shoot.awardKind; }
    void setAwardType(int value) { m_shoot.awardKind = value; }
    /// On the tick; 0 for none.
    uint32_t getLastShootTime() const { return m_shoot.startedAt; }
    void setLastShootTime(uint32_t tick) { m_shoot.startedAt = tick; }
    bool getNeedUpdatCard() const { return m_shoot.targetsUndrawn; }
    void setNeedUpdatCard(bool value) { m_shoot.targetsUndrawn = value; }
    bool getShootCostTip() const { return m_shoot.asksBeforePaying; }
    void setShootCostTip(bool value) { m_shoot.asksBeforePaying = value; }

    // Red packets

    void sendGetKickbackInfo();
    /// `index` is the day, from 0.
    void sendGetKickback(int index);
    int getKickbackDataSize() const { return static_cast<int>(m_kickback.days.size()); }
    const sKickbackUnit* getKickbackUnitByIndex(int index) const { return entryAt(m_kickback.days, index); }

    uint32_t getKickbackTotalGold() const { return m_kickback.gold; }
    void setKickbackTotalGold(uint32_t value) { m_kickback.gold = value; }
    uint32_t getKickbackTotalMoney() const { return m_kickback.money; }
    void setKickbackTotalMoney(uint32_t value) { m_kickback.money = value; }
    int getKickbackLastDay() const { return m_kickback.daysToCome; }
    void setKickbackLastDay(int value) { m_kickback.daysToCome = value; }

private:
    // Days are written as yyyymmdd.
    struct TurnCards {
        int firstDay = 0;
        int lastDay = 0;
        bool turned = false;
        bool shuffled = false;
        sItemData award;  ///< today's; item 0 until a shuffle has named it
        std::vector<sTurnCardUnit> cards;
        bool known = false;  ///< an info answer came since the login
    };
    struct Shooting {
        std::string winner;
        int winnerMoney = 0;
        int firstDay = 0;
        int lastDay = 0;
        int freePerDay = 0;
        int freeLeft = 0;
        int paidLeft = 0;
        int pool = 0;
        int price = 0;
        int awardKind = 0;
        uint32_t startedAt = 0;  ///< the tick of the shot that is under way; 0 for none
        bool targetsUndrawn = true;
        bool asksBeforePaying = true;
        std::vector<sShootCardUnit> targets;
    };
    struct Kickback {
        uint32_t gold = 0;
        uint32_t money = 0;
        int daysToCome = 0;  ///< packets open only at 0
        std::vector<sKickbackUnit> days;
    };

    template <class Entry>
    static const Entry* entryAt(const std::vector<Entry>& list, int index) {
        return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
    }

    void recvAllActivesAns(const qk::CAnsGetAllActive& answer);
    void rebuildActives(const qk::CAnsGetAllActive& answer);
    void refreshActiveNums(const qk::CAnsGetAllActive& answer);

    void recvExchangeActivesAns(const qk::CAnsGetExchangeList& answer);
    void recvExchangeAns(const qk::CAnsActiveExchange& answer);

    void recvFirstRechargeInfoAns(const qk::CAnsGetFirstRechargeStatus& answer);
    void recvGetFirstRechargeAwardAns(const qk::CAnsGetFirstRechargeAward& answer);
    void handleFirstRechargeSuccAns(const qk::CFirstRechargePush& notice);
    void showFirstRechargeStatus(FirstRechargeStatus status);

    void recvAthleticsSortInfoAns(const qk::CAnsGetArenaRankActiveInfo& answer);
    void recvAthleticsAwardAns(const qk::CAnsGetArenaRankActiveAward& answer);
    void recvAthleticsSortAwardInfo(const qk::CAnsGetRankActiveAwardInfo& answer);

    void recvGetTurnCardsInfo(const qk::CAnsSevenDaysGetInfo& answer);
    void recvTurnCardsAwardRep(const qk::CAnsSevenDaysTurnCard& answer);
    void recvTurnCardsRep(const qk::CAnsSevenDaysGetAward& answer);
    void recvTurnCardsErr(const qk::CErrorAns& refusal);

    void recvGetShootActiveInfo(const qk::CAnsShootGetLastWinner& answer);
    void recvGetShootMainInfo(const qk::CAnsShootGetInfo& answer);
    void recvShootRep(const qk::CAnsShoot& answer);
    void recvShootErr(const qk::CErrorAns& refusal);
    /// The range shows again what the module knows, such as the targets that are hit.
    static void redrawRange();

    void recvGetKickbackInfo(const qk::CAnsMommonGetInfo& answer);
    void recvGetKickback(const qk::CAnsMommonGetAward& answer);
    void recvGetKickbackErr(const qk::CErrorAns& refusal);

    std::vector<sActiveInfo> m_actives;
    int m_activeNum = 0;
    int64_t m_refreshTime = 0;  ///< the earliest of the entries'; 0 for none
    /// The places of the game open when the list was last asked for: the first list of a login opens the
    /// selected activity only while the player is still there.
    std::vector<WindowId> m_placesWhenAsked;
    int m_selectActiveId = 1;
    bool m_clearOldActives = true;  ///< whether the next answer rebuilds the list

    sExchangeActiveData m_exchange;
    FirstRechargeStatus m_rechargeStatus = FIRST_RECHARGE_NOT_YET;
    AwardList m_rechargeAwards;
    /// Counts the payments and claims noticed: a status asked for before the latest is out of date.
    int m_rechargeChanges = 0;
    sAthleticsSortData m_athletics;
    bool m_athleticsKnown = false;  ///< an info answer came since the login
    std::vector<AthleticsSortAward> m_athleticsAwards;
    TurnCards m_turn;
    Shooting m_shoot;
    Kickback m_kickback;
};

inline GameLogic_AllActive& activities() {
    return logic<GameLogic_AllActive>();
}
