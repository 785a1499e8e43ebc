#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "gamemain/logic/game_logic.h"
#include "gamemain/logic/lottery/lottery_records.h"

namespace qk {
struct CAnsGamble;
struct CAnsGetGambleConf;
struct CAnsGetGambleInfo;
struct CAnsGetGuessAward;
struct CAnsGetGuessHeros;
struct CAnsGetGuessNextHero;
struct CAnsGetGuessStatus;
struct CAnsGuessPunch;
struct CAnsGuessRevive;
}  // namespace qk

/// Two games that the server decides: the tavern's lottery, and stone, scissors and cloth against a chain of
/// opponents.
class GameLogic_Lottery : public GameLogic {
public:
    static constexpr LogicId kId = LOGIC_LOTTERY;
    static constexpr int kGuessNpcs = 14;

    GameLogic_Lottery();
    void onEnterGameScene() override;

    // The tavern. A soul kind is 0 for blue, 1 for purple and 2 for orange.

    void sendJiuguanLottCfgReq();
    /// For the tavern as it opens: asks for the bets' values at once unless they came since the login.
    void askTavernConfigUnlessKnown();
    /// Asks what so many bets cost; the answer opens the choice of a soul kind.
    void sendGetGambleInfoReq(int betCount);
    void setCurrBetNum(const TavernBets& bets) { m_currBets = bets; }
    /// Draws with the bets that were last set.
    void sendJiuguanLottReq(int soulKind);

    /// The silver that one bet stands for; 0 for an unknown kind.
    int getJiuguanCfgFaceValue(int soulKind) const;
    int getPurpleFreeNum() const { return m_purpleFreeNum; }
    void setPurpleFreeNum(int value) { m_purpleFreeNum = value; }
    int getPurpleCost() const { return m_purpleCost; }
    void setPurpleCost(int value) { m_purpleCost = value; }
    int getOrangeFreeNum() const { return m_orangeFreeNum; }
    void setOrangeFreeNum(int value) { m_orangeFreeNum = value; }
    int getOrangeCost() const { return m_orangeCost; }
    void setOrangeCost(int value) { m_orangeCost = value; }

    // The guessing game

    void sendGuessStatusReq();
    void sendGuessNpcListReq();
    /// The player waits for his next opponent: his punches do nothing before it is chosen.
    /// Whether it went out; where it cannot, the dispatcher tells the player, and a hand asks again.
    bool sendGuessNextNpcIdReq();
    /// Sends one punch for each time that an opponent was chosen, and drops the rest.
    void sendGuessPunchReq(int punch);
    /// With `thenNext`, the answer asks for the next opponent.
    void sendGuessReviveReq(bool thenNext);
    /// Gives up, and takes what was won.
    void sendGuessTotalAwardReq();
    /// Forgets an opponent who can no longer be punched, as after a punch that was refused or got lost.
    void dropStalledGuessNpc();

    /// Null from `kGuessNpcs` on.
    const GuessNpc* getGuessNpcByIdx(unsigned index) const;
    /// A card id; 0 for none.
    int getGuessCurrNpcId() const { return m_currNpcId; }
    /// The whole seconds, rounded up, that are left for a punch; none while none is awaited.
    std::optional<int64_t> getGuessSecondsLeft() const;
    int getLastGuessResult() const { return m_lastResult; }
    int getLastGuessNpcPunchType() const { return m_lastNpcPunch; }
    int getLastGuessPlayerPunchType() const { return m_lastPlayerPunch; }
    int getLastGuessAwardMoney() const { return m_lastAwardMoney; }
    int getGuessRemainTimes() const { return m_remainTimes; }
    int getGuessFreeReviveCnt() const { return m_freeRevives; }
    int getGuessTotalAward() const { return m_totalAward; }
    bool getGuessNeedRevive() const { return m_needRevive; }
    int getGuessReviveCostGold() const { return m_reviveCostGold; }

private:
    void recvJiuguanLottAns(const qk::CAnsGamble& answer);
    void recvJiuguanLottCfgAns(const qk::CAnsGetGambleConf& answer);
    void handleGetGambleInfoReq(const qk::CAnsGetGambleInfo& answer);

    void recvGuessNpcListAns(const qk::CAnsGetGuessHeros& answer);
    void recvGuessNextNpcIdAns(const qk::CAnsGetGuessNextHero& answer);
    void recvGuessPunchAns(const qk::CAnsGuessPunch& answer);
    void recvGuessReviveAns(const qk::CAnsGuessRevive& answer);
    void recvGuessStatusAns(const qk::CAnsGetGuessStatus& answer);
    void recvGuessTotalAwardAns(const qk::CAnsGetGuessAward& answer);
    void markCurrNpcBeaten();
    void reviveIfFree();

    std::array<int, 3> m_faceValues{};
    bool m_faceValuesKnown = false;  ///< they came since the login
    int m_purpleFreeNum = 0;
    int m_purpleCost = 0;
    int m_orangeFreeNum = 0;
    int m_orangeCost = 0;
    TavernBets m_currBets{};

    std::array<GuessNpc, kGuessNpcs> m_npcs{};
    int m_currNpcId = 0;
    /// The tick at which the opponent was chosen, while a punch is awaited.
    std::optional<uint32_t> m_punchAwaitedSince;
    int m_lastResult = GUESS_DRAWN;
    int m_lastNpcPunch = 0;
    int m_lastPlayerPunch = 0;
    int m_lastAwardMoney = 0;
    int m_remainTimes = 9;
    int m_freeRevives = 0;
    int m_totalAward = 0;
    int m_reviveCostGold = 0;
    bool m_needRevive = false;
    bool m_nextAfterRevive = false;
    /// Until the next status answer.
    bool m_justRevived = false;
};
