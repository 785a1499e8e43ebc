#pragma once

#include <array>
#include <cstdint>

#include "gamemain/logic/game_logic.h"

namespace qk {
struct CAnsGetFBList;
struct CAnsGetFBRecommendList;
struct CAnsGetResetFbInfo;
struct CAnsResetFbData;
struct CErrorAns;
}  // namespace qk

/// One of an instance's enemies or chests.
struct InstanceUnit {
    /// Any other state is a locked enemy.
    enum State : int32_t {
        kEnemyReady = 2,
        kEnemyBeaten = 3,
        kChestLocked = 4,
        kChestReady = 5,
        kChestEmpty = 6
    };

    bool isReady() const { return state == kEnemyReady || state == kChestReady; }
    bool isPassed() const { return state == kEnemyBeaten || state == kChestEmpty; }

    int32_t enemyId = 0;  ///< a row of the enemies' or the chests' awards
    int32_t state = 0;
};

/// Instances: side dungeons of ten units that are taken in order. It holds the units of one instance.
class GameLogic_Instance : public GameLogic {
public:
    static constexpr LogicId kId = LOGIC_INSTANCE;
    static constexpr int kUnits = 10;

    GameLogic_Instance();

    /// Makes this the current instance and asks for its units.
    void sendInstanceFblistReq(int id);
    /// `step` counts from 1.
    void sendInstanceCombatReq(int id, int step);
    /// `key` is the instance's id * 100 + the step.
    void sendInstanceCombatReq(int key);
    /// The answer offers the reset in a message box.
    void sendInstanceResetFbInfoReq();
    void sendInstanceResetFbReq();

    int getFbId() const { return mFbId; }
    /// The index of the unit to take now; `kUnits` when there is none.
    int getCurFbStep() const { return m_iCurStep; }
    /// The index of the furthest unit reached.
    int getReachStep() const { return mReachStep; }
    /// Null beyond the last unit.
    const InstanceUnit* getInstUnitDataByIdx(unsigned index) const;

private:
    void setInstUnitStateByIdx(unsigned index, int state);
    bool isInstanceOpen(int id) const;

    void recvInstanceFblistAns(const qk::CAnsGetFBList& answer);
    void recvInstanceFblistAnsErr(const qk::CErrorAns& refusal);
    void recvInstanceCombatAns(const qk::CAnsGetFBRecommendList& answer);
    void recvInstanceResetFbInfoAns(const qk::CAnsGetResetFbInfo& answer);
    void recvInstanceResetFbAns(const qk::CAnsResetFbData& answer);

    std::array<InstanceUnit, kUnits> m_units{};
    int mFbId = 0;
    int m_iCurStep = 0;
    int mReachStep = 0;
};
