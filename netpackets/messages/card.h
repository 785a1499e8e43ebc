#pragma once

#include "netpackets/message.h"
#include "netpackets/messages/records.h"

// Cards: the formation, the card shop, selling, feeding, inheritance, training and the attainment.

namespace qk {

/// A card was put into the formation, or moved within it.
struct CAnsReplaceHero : CAnsMsgBase<kMsgReplaceHero> {
    CArray<CCombatHeroEx, 5> m_CombatHero;
    CArray<CCombatEquip, 30> m_CombatEquip;
    int32_t m_SrcGridID = 0;  ///< Non-zero: it was moved.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_CombatHero, "m_CombatHero");
        wire(m_CombatEquip, "m_CombatEquip");
        wire.since(1);
        wire(m_SrcGridID, "m_SrcGridID");
    }
};

/// A card was bought in the card shop.
struct CAnsExChangeHero : CAnsMsgBase<kMsgExChangeHero> {
    uint32_t m_HeroID = 0;
    int32_t m_Type = 0;
    int32_t m_Count = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_HeroID, "m_HeroID");
        wire(m_Type, "m_Type");
        wire(m_Count, "m_Count");
    }
};

/// One card that the card shop offers.
struct CHeroSimpleInfo : CCodeObject {
    uint8_t m_Byte1 = 0;
    int32_t m_HeroID = 0;
    int32_t m_Level = 0;

    void fields(auto& wire) {
        wire(m_Byte1, "m_Byte1");
        wire(m_HeroID, "m_HeroID");
        wire(m_Level, "m_Level");
    }
};

/// The offers of the card shop.
struct CAnsInExChangeHero : CAnsMsgBase<kMsgInExChangeHero> {
    CArray<CHeroSimpleInfo, 100> m_Heros;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Heros, "m_Heros");
    }
};

/// Cards were sold.
struct CAnsResolveHero : CAnsMsgBase<kMsgResolveHero> {
    int32_t m_Type = 0;
    int32_t m_SoulCount = 0;
    CArray<CAward, 12> m_Awards;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Type, "m_Type");
        wire(m_SoulCount, "m_SoulCount");
        wire.since(1);
        wire(m_Awards, "m_Awards");
    }
};

/// Card souls were sold for silver. No `m_Result` on the wire.
struct CAnsExchangeSilver : CAnsMsgBase<kMsgExchangeSilver> {
    int32_t m_Type = 0;
    int32_t m_SoulCount = 0;
    int32_t m_Silver = 0;

    void fields(auto& wire) {
        wire(m_Type, "m_Type");
        wire(m_SoulCount, "m_SoulCount");
        wire(m_Silver, "m_Silver");
    }
};

/// Card souls of one kind were exchanged for another.
struct CAnsExchangeSoul : CAnsMsgBase<kMsgExchangeSoul> {
    int32_t m_DestType = 0;  ///< The kind received, as award sub-type 7 to 9.
    int32_t m_GetCount = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_DestType, "m_DestType");
        wire(m_GetCount, "m_GetCount");
    }
};

/// The vitality pills that the player owns.
struct CAnsGetUpHeroInfo : CAnsMsgBase<kMsgGetUpHeroInfo> {
    int32_t m_littleDan = 0;
    int32_t m_normalDan = 0;
    int32_t m_greatDan = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_littleDan, "m_littleDan");
        wire(m_normalDan, "m_normalDan");
        wire(m_greatDan, "m_greatDan");
    }
};

/// A card was fed with pills; the card itself comes with `CHeroChangeInfo`.
struct CAnsUpHero : CAnsMsgBase<kMsgUpHero> {
    CCombatHeroEx m_heroInfo;
    int16_t m_Short1 = 0;
    int32_t m_Cost = 0;     ///< Pills used.
    int32_t m_DanType = 0;  ///< Their grade, 1 to 3.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_heroInfo, "m_heroInfo");
        wire(m_Short1, "m_Short1");
        wire(m_Cost, "m_Cost");
        wire(m_DanType, "m_DanType");
    }
};

/// The price of a card inheritance.
struct CAnsGetPassHeroCost : CAnsMsgBase<kMsgGetPassHeroCost> {
    int32_t m_CostSilver = 0;
    int32_t m_CostGold = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_CostSilver, "m_CostSilver");
        wire(m_CostGold, "m_CostGold");
    }
};

/// One card inherited from another.
struct CAnsPassHero : CAnsMsgBase<kMsgPassHero> {
    int32_t m_SrcType = 0;
    CCombatHeroEx m_SrcHero;
    int32_t m_DestType = 0;
    CCombatHeroEx m_DestHero;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_SrcType, "m_SrcType");
        wire(m_SrcHero, "m_SrcHero");
        wire(m_DestType, "m_DestType");
        wire(m_DestHero, "m_DestHero");
    }
};

/// An attainment was raised.
struct CAnsAttainUp : CAnsMsgBase<kMsgAttainUp> {
    CArray<CCombatHeroEx, 5> m_CombatHeros;  ///< The formation with its new values.
    CArray<CBufItem, 9> m_AttainParam;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_CombatHeros, "m_CombatHeros");
        wire(m_AttainParam, "m_AttainParam");
    }
};

/// One attainment.
struct CAttainItem : CCodeObject {
    uint8_t m_Type = 0;
    int32_t m_CurLevel = 0;
    int32_t m_UpNeedAttain = 0;  ///< Points that the next level costs.
    int32_t m_ParamUp = 0;       ///< Bonus for each level.

    void fields(auto& wire) {
        wire(m_Type, "m_Type");
        wire(m_CurLevel, "m_CurLevel");
        wire(m_UpNeedAttain, "m_UpNeedAttain");
        wire(m_ParamUp, "m_ParamUp");
    }
};

/// The player's attainments.
struct CAnsAttainGetInfo : CAnsMsgBase<kMsgAttainGetInfo> {
    int32_t m_CurAttain = 0;  ///< Points to spend.
    CArray<CAttainItem, 9> m_Info;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_CurAttain, "m_CurAttain");
        wire(m_Info, "m_Info");
    }
};

/// What the card dice gave.
struct CAnsInnRandHero : CAnsMsgBase<kMsgInnRandHero> {
    CArray<CAward, 12> m_Awards;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Awards, "m_Awards");
    }
};

/// A training roll that the player may accept.
struct CAnsCardTrainTest : CAnsMsgBase<kMsgCardTrainTest> {
    int32_t m_mode = 0;
    int32_t m_cardPosType = 0;  ///< 1 formation, 0 card bag.
    int32_t m_cardPos = 0;
    int32_t m_costMoney = 0;
    int32_t m_costGold = 0;
    int32_t m_costPoint = 0;
    uint16_t m_Add1 = 0;
    uint16_t m_Add2 = 0;
    uint16_t m_Add3 = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_mode, "m_mode");
        wire(m_cardPosType, "m_cardPosType");
        wire(m_cardPos, "m_cardPos");
        wire(m_costMoney, "m_costMoney");
        wire(m_costGold, "m_costGold");
        wire(m_costPoint, "m_costPoint");
        wire(m_Add1, "m_Add1");
        wire(m_Add2, "m_Add2");
        wire(m_Add3, "m_Add3");
    }
};

/// A training roll was accepted; the card itself comes with `CHeroChangeInfo`.
struct CAnsCardTrainConfirm : CAnsMsgBase<kMsgCardTrainConfirm> {
    int32_t m_mode = 0;
    int32_t m_cardPosType = 0;
    int32_t m_cardPos = 0;
    int32_t m_costMoney = 0;
    int32_t m_costGold = 0;
    int32_t m_costPoint = 0;
    uint16_t m_Add1 = 0;
    uint16_t m_Add2 = 0;
    uint16_t m_Add3 = 0;
    CHero m_card;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_mode, "m_mode");
        wire(m_cardPosType, "m_cardPosType");
        wire(m_cardPos, "m_cardPos");
        wire(m_costMoney, "m_costMoney");
        wire(m_costGold, "m_costGold");
        wire(m_costPoint, "m_costPoint");
        wire(m_Add1, "m_Add1");
        wire(m_Add2, "m_Add2");
        wire(m_Add3, "m_Add3");
        wire(m_card, "m_card");
    }
};

/// One card changed.
struct CHeroChangeInfo : CNoticeMsgBase<kMsgHeroChangeInfo> {
    int16_t m_FieldType = 0;  ///< Non-zero: in the formation. 0: in the card bag.
    CCombatHeroEx m_HeroInfo;

    void fields(auto& wire) {
        wire(m_FieldType, "m_FieldType");
        wire(m_HeroInfo, "m_HeroInfo");
    }
};

}  // namespace qk
