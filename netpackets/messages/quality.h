#pragma once

#include "netpackets/message.h"
#include "netpackets/messages/records.h"

// Card quality, and the souls of single cards that pay for it.

namespace qk {

struct CReqQuailtyReset : CReqMsgBase<kMsgQuailtyReset> {
    uint8_t m_Pos = 0;     ///< 1: in the formation. 0: in the card bag.
    int32_t m_iIndex = 0;  ///< From 0.

    void fields(auto& wire) {
        wire(m_Pos, "m_Pos");
        wire(m_iIndex, "m_iIndex");
    }
};

/// A card's quality was reset.
struct CAnsQuailtyReset : CAnsMsgBase<kMsgQuailtyReset> {
    uint8_t m_Byte1 = 0;
    int32_t m_iIndex = 0;
    uint8_t m_Byte2 = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Byte1, "m_Byte1");
        wire(m_iIndex, "m_iIndex");
        wire(m_Byte2, "m_Byte2");
    }
};

struct CReqQualityUp : CReqMsgBase<kMsgQualityUp> {
    uint8_t m_Pos = 0;     ///< 1: in the formation. 0: in the card bag.
    int32_t m_iIndex = 0;  ///< From 0.

    void fields(auto& wire) {
        wire(m_Pos, "m_Pos");
        wire(m_iIndex, "m_iIndex");
    }
};

/// A card's quality was raised; the card itself comes with `CHeroChangeInfo`.
struct CAnsQualityUp : CAnsMsgBase<kMsgQualityUp> {
    uint8_t m_Pos = 0;
    CCombatHeroEx m_Hero;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Pos, "m_Pos");
        wire(m_Hero, "m_Hero");
    }
};

struct CReqQualityExchange : CReqMsgBase<kMsgQualityExchange> {
    int32_t m_HeroID = 0;

    void fields(auto& wire) { wire(m_HeroID, "m_HeroID"); }
};

/// The card that souls were exchanged for.
struct CAnsQualityExchange : CAnsMsgBase<kMsgQualityExchange> {
    CAward m_Award;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Award, "m_Award");
    }
};

struct CReqQualityGetHeroSoul : CReqMsgBase<kMsgQualityGetHeroSoul> {};

/// The souls that the player has of one card.
struct CHeroSoulItem : CCodeObject {
    uint16_t m_HeroID = 0;
    int32_t m_SoulCount = 0;

    void fields(auto& wire) {
        wire(m_HeroID, "m_HeroID");
        wire(m_SoulCount, "m_SoulCount");
    }
};

/// The souls that the player has of every card.
struct CAnsQualityGetHeroSoul : CAnsMsgBase<kMsgQualityGetHeroSoul> {
    CArray<CHeroSoulItem, 300> m_HeroSoul;
    int32_t m_SoulAllUseCount = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_HeroSoul, "m_HeroSoul");
        wire(m_SoulAllUseCount, "m_SoulAllUseCount");
    }
};

struct CReqHeroSoulSell : CReqMsgBase<kMsgHeroSoulSell> {
    int32_t m_HeroID = 0;

    void fields(auto& wire) { wire(m_HeroID, "m_HeroID"); }
};

/// Souls were sold.
struct CAnsHeroSoulSell : CAnsMsgBase<kMsgHeroSoulSell> {
    int32_t m_HeroID = 0;
    CArray<CAward, 12> m_Awards;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_HeroID, "m_HeroID");
        wire(m_Awards, "m_Awards");
    }
};

/// The new number of souls of one card.
struct CHeroSoulChangePush : CNoticeMsgBase<kMsgHeroSoulChangePush> {
    int32_t m_HeroID = 0;
    int32_t m_SoulCount = 0;

    void fields(auto& wire) {
        wire(m_HeroID, "m_HeroID");
        wire(m_SoulCount, "m_SoulCount");
    }
};

}  // namespace qk
