#pragma once

#include "netpackets/message.h"
#include "netpackets/messages/records.h"

// The world boss. Times are seconds from now, but for `m_OpenTime`.

namespace qk {

/// One row of the damage ranking.
struct CGBRankItemEx : CCodeObject {
    uint16_t m_Rank = 0;
    uint64_t m_Uid = 0;
    CSizeString<40> m_Nick;
    int32_t m_Hurt = 0;

    void fields(auto& wire) {
        wire(m_Rank, "m_Rank");
        wire(m_Uid, "m_Uid");
        wire(m_Nick, "m_Nick");
        wire(m_Hurt, "m_Hurt");
    }
};

struct CReqGetGBHurtRank : CReqMsgBase<kMsgGetGBHurtRank> {};

/// The boss's life and the damage ranking.
struct CAnsGetGBHurtRank : CAnsMsgBase<kMsgGetGBHurtRank> {
    int32_t m_BossLife = 0;
    int32_t m_BossLastLife = 0;  ///< What is left of `m_BossLife`.
    CArray<CGBRankItemEx, 10> m_RankList;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_BossLife, "m_BossLife");
        wire(m_BossLastLife, "m_BossLastLife");
        wire(m_RankList, "m_RankList");
    }
};

struct CReqGetGBActiveStatus : CReqMsgBase<kMsgGetGBActiveStatus> {};

/// When the fight opens, and how the last one went.
struct CAnsGetGBActiveStatus : CAnsMsgBase<kMsgGetGBActiveStatus> {
    int32_t m_OpenTime = 0;
    int32_t m_LastTime = 0;    ///< How long the fight lasts.
    int32_t m_ToOpenTime = 0;  ///< Negative while the event runs.
    int32_t m_LastRank = 0;
    uint8_t m_bCanGet = 0;  ///< 1: an award waits.
    int32_t m_BossId = 0;
    int32_t m_AttackCDTime = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_OpenTime, "m_OpenTime");
        wire(m_LastTime, "m_LastTime");
        wire(m_ToOpenTime, "m_ToOpenTime");
        wire(m_LastRank, "m_LastRank");
        wire(m_bCanGet, "m_bCanGet");
        wire.since(1);
        wire(m_BossId, "m_BossId");
        wire.since(2);
        wire(m_AttackCDTime, "m_AttackCDTime");
    }
};

/// One reason for an award, and the award.
struct CGBAward : CCodeObject {
    int16_t m_Type = 0;  ///< 1 to 3; picks the line's text.
    int32_t m_Data = 0;  ///< The number in a line of type 1.
    CArray<CAward, 12> m_Awards;

    void fields(auto& wire) {
        wire(m_Type, "m_Type");
        wire(m_Data, "m_Data");
        wire(m_Awards, "m_Awards");
    }
};

struct CReqGetGBAward : CReqMsgBase<kMsgGetGBAward> {
    int16_t m_Type = 0;  ///< Always 1.

    void fields(auto& wire) { wire(m_Type, "m_Type"); }
};

/// The awards of the last fight.
struct CAnsGetGBAward : CAnsMsgBase<kMsgGetGBAward> {
    CArray<CGBAward, 15> m_GBAwards;
    int16_t m_Reserved1 = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_GBAwards, "m_GBAwards");
        wire(m_Reserved1, "m_Reserved1");
    }
};

struct CReqGBCrazy : CReqMsgBase<kMsgGBCrazy> {
    int16_t m_Type = 0;  ///< 0 and 1 are the two ways to pay; 3 only asks for the bonus.

    void fields(auto& wire) { wire(m_Type, "m_Type"); }
};

/// The player's attack was raised.
struct CAnsGBCrazy : CAnsMsgBase<kMsgGBCrazy> {
    int32_t m_AddPercent = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_AddPercent, "m_AddPercent");
    }
};

struct CReqGBAttack : CReqMsgBase<kMsgGBAttack> {
    int16_t m_Reserved1 = 0;

    void fields(auto& wire) { wire(m_Reserved1, "m_Reserved1"); }
};

/// One combat against the boss.
struct CAnsGBAttack : CAnsMsgBase<kMsgGBAttack> {
    int32_t m_AttackCD = 0;
    int32_t m_Hurt = 0;  ///< Of all the player's attacks in this event.
    int32_t m_CombatID = 0;
    CArray<CAward, 12> m_Awards;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_AttackCD, "m_AttackCD");
        wire(m_Hurt, "m_Hurt");
        wire(m_CombatID, "m_CombatID");
        wire.since(1);
        wire(m_Awards, "m_Awards");
    }
};

struct CReqGetGBStartTime : CReqMsgBase<kMsgGetGBStartTime> {};

/// When the fight begins.
struct CAnsGetGBStartTime : CAnsMsgBase<kMsgGetGBStartTime> {
    uint8_t m_bOpen = 0;        ///< 1: it is on.
    int32_t m_ToStartTime = 0;  ///< Once it is on, the time to its end.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_bOpen, "m_bOpen");
        wire(m_ToStartTime, "m_ToStartTime");
    }
};

struct CReqGBClearAttackCD : CReqMsgBase<kMsgGBClearAttackCD> {};

/// The cool-down was bought off.
struct CAnsGBClearAttackCD : CAnsMsgBase<kMsgGBClearAttackCD> {
    int32_t m_Cost = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Cost, "m_Cost");
    }
};

}  // namespace qk
