#pragma once

#include "netpackets/message.h"
#include "netpackets/messages/records.h"

// Internal force: cultivating it, and passing it from card to card.

namespace qk {

struct CReqUpHeroInner : CReqMsgBase<kMsgUpHeroInner> {
    int32_t m_Index = 0;  ///< The formation slot, from 0.

    void fields(auto& wire) { wire(m_Index, "m_Index"); }
};

/// A formation card cultivated.
struct CAnsUpHeroInner : CAnsMsgBase<kMsgUpHeroInner> {
    int32_t m_Index = 0;
    CCombatHeroEx m_Hero;
    int32_t m_CombatID = 0;  ///< 0: there was no combat.
    int32_t m_UpResult = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Index, "m_Index");
        wire(m_Hero, "m_Hero");
        wire(m_CombatID, "m_CombatID");
        wire(m_UpResult, "m_UpResult");
    }
};

/// The gains and price of a cultivation; nobody handles it.
struct CAnsGetHeroInnerInfo : CAnsMsgBase<kMsgGetHeroInnerInfo> {
    uint8_t m_Byte1 = 0;
    uint8_t m_Byte2 = 0;
    int32_t m_CurLifeAdd = 0;
    int32_t m_CurAttackAdd = 0;
    int32_t m_CurDefenseAdd = 0;
    int32_t m_NextLifeAdd = 0;
    int32_t m_NextAttackAdd = 0;
    int32_t m_NextDefenseAdd = 0;
    int32_t m_CostSilver = 0;
    int32_t m_CostEnergy = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Byte1, "m_Byte1");
        wire(m_Byte2, "m_Byte2");
        wire(m_CurLifeAdd, "m_CurLifeAdd");
        wire(m_CurAttackAdd, "m_CurAttackAdd");
        wire(m_CurDefenseAdd, "m_CurDefenseAdd");
        wire(m_NextLifeAdd, "m_NextLifeAdd");
        wire(m_NextAttackAdd, "m_NextAttackAdd");
        wire(m_NextDefenseAdd, "m_NextDefenseAdd");
        wire(m_CostSilver, "m_CostSilver");
        wire(m_CostEnergy, "m_CostEnergy");
    }
};

struct CReqHeroInnerPass : CReqMsgBase<kMsgHeroInnerPass> {
    int32_t m_SrcIndex = 0;      ///< Position + 1 in its field.
    int16_t m_SrcFieldType = 0;  ///< 1: in the formation. 0: in the card bag.
    int32_t m_DestIndex = 0;
    int16_t m_DestFieldType = 0;
    int16_t m_Mode = 0;  ///< Above 0: paid with gold, which keeps more.

    void fields(auto& wire) {
        wire(m_SrcIndex, "m_SrcIndex");
        wire(m_SrcFieldType, "m_SrcFieldType");
        wire(m_DestIndex, "m_DestIndex");
        wire(m_DestFieldType, "m_DestFieldType");
        wire(m_Mode, "m_Mode");
    }
};

/// Internal force passed between two cards. No `m_Result` on the wire.
struct CAnsHeroInnerPass : CAnsMsgBase<kMsgHeroInnerPass> {
    int32_t m_SrcIndex = 0;
    int16_t m_SrcFieldType = 0;  ///< Non-zero: in the formation. 0: in the card bag.
    int32_t m_DestIndex = 0;     ///< Position + 1 in its field.
    int16_t m_DestFieldType = 0;
    CCombatHeroEx m_SrcHero;
    CCombatHeroEx m_DestHero;

    void fields(auto& wire) {
        wire(m_SrcIndex, "m_SrcIndex");
        wire(m_SrcFieldType, "m_SrcFieldType");
        wire(m_DestIndex, "m_DestIndex");
        wire(m_DestFieldType, "m_DestFieldType");
        wire(m_SrcHero, "m_SrcHero");
        wire(m_DestHero, "m_DestHero");
    }
};

}  // namespace qk
