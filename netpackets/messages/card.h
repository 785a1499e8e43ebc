#pragma once

#include "netpackets/message.h"
#include "netpackets/messages/records.h"

// Cards: the formation, the card shop, selling, feeding, inheritance, training and the attainment.

namespace qk {

/// Puts a card into a formation slot.
struct CReqReplaceHero : CReqMsgBase<kMsgReplaceHero> {
    int32_t m_GridID = 0;     ///< The slot + 1.
    int32_t m_SrcGridID = 0;  ///< The slot + 1 that it comes from; 0 for the bag.
    uint32_t m_HeroID = 0;

    void fields(auto& wire) {
        wire(m_GridID, "m_GridID");
        wire(m_SrcGridID, "m_SrcGridID");
        wire(m_HeroID, "m_HeroID");
    }
};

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

/// Buys a card with souls.
struct CReqExChangeHero : CReqMsgBase<kMsgExChangeHero> {
    uint32_t m_HeroID = 0;

    void fields(auto& wire) { wire(m_HeroID, "m_HeroID"); }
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

/// Asks for the card shop's offers.
struct CReqInExChangeHero : CReqMsgBase<kMsgInExChangeHero> {};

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

/// Sells cards of the bag.
struct CReqResolveHero : CReqMsgBase<kMsgResolveHero> {
    int32_t m_HeroID = 0;  ///< Always 0.
    CArray<CResolveItem, 20> m_Heros;

    void fields(auto& wire) {
        wire(m_HeroID, "m_HeroID");
        wire.since(1);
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

/// Sells card souls for silver.
struct CReqExchangeSilver : CReqMsgBase<kMsgExchangeSilver> {
    int32_t m_Type = 0;  ///< Their kind, as award sub-type 7 to 9.

    void fields(auto& wire) { wire(m_Type, "m_Type"); }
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

/// Exchanges card souls of one kind for another.
struct CReqExchangeSoul : CReqMsgBase<kMsgExchangeSoul> {
    int32_t m_SrcType = 0;
    int32_t m_DestType = 0;
    int32_t m_Count = 0;  ///< How many are given.

    void fields(auto& wire) {
        wire(m_SrcType, "m_SrcType");
        wire(m_DestType, "m_DestType");
        wire(m_Count, "m_Count");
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

/// Asks how many pills the player owns.
struct CReqGetUpHeroInfo : CReqMsgBase<kMsgGetUpHeroInfo> {};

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

/// Feeds a card with pills.
struct CReqUpHero : CReqMsgBase<kMsgUpHero> {
    int32_t m_heroId = 0;
    int32_t m_danType = 0;  ///< Their grade.
    int32_t m_yuanDan = 0;  ///< Their number.

    void fields(auto& wire) {
        wire(m_heroId, "m_heroId");
        wire(m_danType, "m_danType");
        wire(m_yuanDan, "m_yuanDan");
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

/// Base of the two requests of a card inheritance, which name the cards by id alone. Fill one as
/// `CReqPassHero{{.m_SrcHeroID = source, ...}}`: the fields belong to the base.
template <MsgId ID>
struct CReqOfPassHero : CReqMsgBase<ID> {
    int32_t m_SrcHeroID = 0;
    int32_t m_DestHeroID = 0;
    int32_t m_Pay = 0;  ///< 0 with silver, 1 with gold.

    void fields(auto& wire) {
        wire(m_SrcHeroID, "m_SrcHeroID");
        wire(m_DestHeroID, "m_DestHeroID");
        wire(m_Pay, "m_Pay");
    }
};

/// Asks what a card inheritance costs.
struct CReqGetPassHeroCost : CReqOfPassHero<kMsgGetPassHeroCost> {};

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

/// Passes one card's growth on to another.
struct CReqPassHero : CReqOfPassHero<kMsgPassHero> {};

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

/// Raises an attainment by one level.
struct CReqAttainUp : CReqMsgBase<kMsgAttainUp> {
    uint8_t m_Type = 0;

    void fields(auto& wire) { wire(m_Type, "m_Type"); }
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

/// Asks for the player's attainments.
struct CReqAttainGetInfo : CReqMsgBase<kMsgAttainGetInfo> {};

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

/// Rolls the card dice.
struct CReqInnRandHero : CReqMsgBase<kMsgInnRandHero> {
    uint8_t m_Mode = 0;  ///< 1: with gold.

    void fields(auto& wire) { wire(m_Mode, "m_Mode"); }
};

/// What the card dice gave.
struct CAnsInnRandHero : CAnsMsgBase<kMsgInnRandHero> {
    CArray<CAward, 12> m_Awards;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Awards, "m_Awards");
    }
};

/// Base of the two training requests: the roll and its acceptance name the card and the mode alike. Fill
/// one as `CReqCardTrainTest{{.m_mode = 1, ...}}`: the fields belong to the base.
template <MsgId ID>
struct CReqOfCardTrain : CReqMsgBase<ID> {
    int32_t m_mode = 0;         ///< 1: with gold.
    int32_t m_cardPosType = 0;  ///< 1 formation, 0 card bag.
    int32_t m_cardPos = 0;      ///< Counted from 0.

    void fields(auto& wire) {
        wire(m_mode, "m_mode");
        wire(m_cardPosType, "m_cardPosType");
        wire(m_cardPos, "m_cardPos");
    }
};

/// Base of the two training answers, which both state the roll.
template <MsgId ID>
struct CAnsOfCardTrain : CAnsMsgBase<ID> {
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
        wire(this->m_Result, "m_Result");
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

/// Asks for a training roll.
struct CReqCardTrainTest : CReqOfCardTrain<kMsgCardTrainTest> {};

/// A training roll that the player may accept.
struct CAnsCardTrainTest : CAnsOfCardTrain<kMsgCardTrainTest> {};

/// Accepts the last training roll.
struct CReqCardTrainConfirm : CReqOfCardTrain<kMsgCardTrainConfirm> {};

/// A training roll was accepted; the card itself comes with `CHeroChangeInfo`.
struct CAnsCardTrainConfirm : CAnsOfCardTrain<kMsgCardTrainConfirm> {
    CHero m_card;

    void fields(auto& wire) {
        CAnsOfCardTrain::fields(wire);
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
