#pragma once

#include "netpackets/message.h"
#include "netpackets/messages/records.h"

// Instances: chains of enemies that are fought one after the other.

namespace qk {

/// Base of the requests that name only the instance.
template <MsgId ID>
struct CReqOfInstance : CReqMsgBase<ID> {
    int32_t m_FbId = 0;

    void fields(auto& wire) { wire(m_FbId, "m_FbId"); }
};

/// Fights a unit, or opens it if it is a chest.
struct CReqGetFBRecommendList : CReqMsgBase<kMsgGetFBRecommendList> {
    int32_t m_FbId = 0;
    int32_t m_Step = 0;  ///< The unit, from 1.

    void fields(auto& wire) {
        wire(m_FbId, "m_FbId");
        wire(m_Step, "m_Step");
    }
};

/// One unit of an instance was fought.
struct CAnsGetFBRecommendList : CAnsMsgBase<kMsgGetFBRecommendList> {
    uint32_t m_CombatID = 0;
    int32_t m_StepStatus = 0;  ///< The unit's new state; 6 means awards without a combat.
    int32_t m_NextStatus = 0;  ///< The next unit's state.
    CArray<CAward, 12> m_Awards;
    int32_t m_CombatResult = 0;  ///< 1: the unit is passed.
    CCombatGetExp m_getExp;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_CombatID, "m_CombatID");
        wire(m_StepStatus, "m_StepStatus");
        wire(m_NextStatus, "m_NextStatus");
        wire.since(1);
        wire(m_Awards, "m_Awards");
        wire.since(2);
        wire(m_CombatResult, "m_CombatResult");
        wire.since(3);
        wire(m_getExp, "m_getExp");
    }
};

/// The units of an instance.
struct CExtra : CCodeObject {
    int16_t m_Short1 = 0;
    CArray<CArray<int32_t, 2>, 10> m_FbInfo;  ///< Pairs of enemy id and state.
    int32_t m_PassInfo = 0;

    void fields(auto& wire) {
        wire(m_Short1, "m_Short1");
        wire(m_FbInfo, "m_FbInfo");
        wire.since(1);
        wire(m_PassInfo, "m_PassInfo");
    }
};

/// Asks for an instance's units.
struct CReqGetFBList : CReqOfInstance<kMsgGetFBList> {};

/// The instance that was asked about.
struct CAnsGetFBList : CAnsMsgBase<kMsgGetFBList> {
    CExtra m_FbData;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_FbData, "m_FbData");
    }
};

/// Pays to start an instance over.
struct CReqResetFbData : CReqOfInstance<kMsgResetFbData> {};

/// The instance starts over.
struct CAnsResetFbData : CAnsMsgBase<kMsgResetFbData> {};

/// Asks what a reset would cost.
struct CReqGetResetFbInfo : CReqOfInstance<kMsgGetResetFbInfo> {};

/// The resets left, and the gold price of one.
struct CAnsGetResetFbInfo : CAnsMsgBase<kMsgGetResetFbInfo> {
    int32_t m_Times = 0;
    int32_t m_Cost = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Times, "m_Times");
        wire(m_Cost, "m_Cost");
    }
};

}  // namespace qk
