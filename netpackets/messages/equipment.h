#pragma once

#include "netpackets/message.h"
#include "netpackets/messages/records.h"

// Equipment: wearing, composing, selling, intensifying, resolving and inheritance.

namespace qk {

/// Puts a piece on a formation card, or takes one off.
struct CReqReplaceEquip : CReqMsgBase<kMsgReplaceEquip> {
    int32_t m_SrcGridID = 0;  ///< Bag position + 1; 0, like the id, to take off.
    uint32_t m_EquipID = 0;
    int32_t m_CHeroGirdID = 0;  ///< Formation slot + 1.
    int32_t m_GridID = 0;       ///< Formation slot * 6 + place + 1.

    void fields(auto& wire) {
        wire(m_SrcGridID, "m_SrcGridID");
        wire(m_EquipID, "m_EquipID");
        wire(m_CHeroGirdID, "m_CHeroGirdID");
        wire(m_GridID, "m_GridID");
    }
};

/// A formation card put on a piece.
struct CAnsReplaceEquip : CAnsMsgBase<kMsgReplaceEquip> {
    CCombatEquip m_CombatEquip;
    int32_t m_CHeroGridID = 0;       ///< The card's formation slot + 1.
    CCombatHeroEx m_CombatHeroInfo;  ///< The card with its new values.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_CombatEquip, "m_CombatEquip");
        wire(m_CHeroGridID, "m_CHeroGridID");
        wire(m_CombatHeroInfo, "m_CombatHeroInfo");
    }
};

/// Composes a piece.
struct CReqComposeAward : CReqMsgBase<kMsgComposeAward> {
    int32_t m_EquipId = 0;

    void fields(auto& wire) { wire(m_EquipId, "m_EquipId"); }
};

/// The outcome of composing a piece.
struct CAnsComposeAward : CAnsMsgBase<kMsgComposeAward> {
    int32_t m_EquipId = 0;
    int32_t m_ItemId = 0;  ///< 0 on success, else the item to name in the failure tip.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_EquipId, "m_EquipId");
        wire(m_ItemId, "m_ItemId");
    }
};

/// Sells a piece of the bag.
struct CReqSoldEquip : CReqMsgBase<kMsgSoldEquip> {
    int32_t m_GridID = 0;               ///< Bag position + 1.
    CArray<CResolveItem, 20> m_Equips;  ///< Sent empty.

    void fields(auto& wire) {
        wire(m_GridID, "m_GridID");
        wire.since(1);
        wire(m_Equips, "m_Equips");
    }
};

/// Equipment was sold.
struct CAnsSoldEquip : CAnsMsgBase<kMsgSoldEquip> {
    int32_t m_Silver = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Silver, "m_Silver");
    }
};

/// Asks how many intensify stones the player owns.
struct CReqGetUpEquipInfo : CReqMsgBase<kMsgGetUpEquipInfo> {};

/// The intensify stones that the player owns, lowest grade first.
struct CAnsGetUpEquipInfo : CAnsMsgBase<kMsgGetUpEquipInfo> {
    int32_t m_LStone = 0;
    int32_t m_NStone = 0;
    int32_t m_HStone = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_LStone, "m_LStone");
        wire(m_NStone, "m_NStone");
        wire(m_HStone, "m_HStone");
    }
};

/// Intensifies a piece with stones.
struct CReqUpEquip : CReqMsgBase<kMsgUpEquip> {
    int32_t m_equipIndex = 0;  ///< Counted from 0: slot * 6 + place, or the bag position.
    int32_t m_type = 0;        ///< 1 worn, 0 in the bag.
    int32_t m_stone = 0;       ///< The number of stones.
    int16_t m_stoneType = 0;   ///< Their grade, 1 to 3.

    void fields(auto& wire) {
        wire(m_equipIndex, "m_equipIndex");
        wire(m_type, "m_type");
        wire(m_stone, "m_stone");
        wire(m_stoneType, "m_stoneType");
    }
};

/// A piece was intensified; the piece itself comes with `CEquipChangeInfo`.
struct CAnsUpEquip : CAnsMsgBase<kMsgUpEquip> {
    int32_t m_type = 0;
    CCombatEquip m_equip;
    CCombatHeroEx m_hero;
    int32_t m_cost = 0;       ///< Stones used.
    int32_t m_stoneType = 0;  ///< Their grade, 1 to 3.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_type, "m_type");
        wire(m_equip, "m_equip");
        wire(m_hero, "m_hero");
        wire(m_cost, "m_cost");
        wire(m_stoneType, "m_stoneType");
    }
};

/// Resolves pieces of the bag into stones.
struct CReqResolveEquip : CReqMsgBase<kMsgResolveEquip> {
    CArray<CResolveItem, 20> m_Equips;

    void fields(auto& wire) { wire(m_Equips, "m_Equips"); }
};

/// The stones and further gains of resolved equipment.
struct CAnsResolveEquip : CAnsMsgBase<kMsgResolveEquip> {
    int32_t m_LStone = 0;
    int32_t m_NStone = 0;
    int32_t m_HStone = 0;
    CArray<CCombatEquip, 30> m_CombatEquip;
    CArray<CCombatHeroEx, 5> m_Hero;
    CArray<CAward, 12> m_Awards;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_LStone, "m_LStone");
        wire(m_NStone, "m_NStone");
        wire(m_HStone, "m_HStone");
        wire(m_CombatEquip, "m_CombatEquip");
        wire(m_Hero, "m_Hero");
        wire.since(1);
        wire(m_Awards, "m_Awards");
    }
};

/// Base of the two requests of an equipment inheritance, which name the pieces by place. Fill one as
/// `CReqPassEquip{{.m_SrcType = 1, ...}}`: the fields belong to the base.
template <MsgId ID>
struct CReqOfPassEquip : CReqMsgBase<ID> {
    int32_t m_SrcType = 0;   ///< 1 worn, 0 in the bag.
    int32_t m_SrcIndex = 0;  ///< Counted from 0.
    int32_t m_DestType = 0;
    int32_t m_DestIndex = 0;
    int32_t m_Pay = 0;  ///< 0 with silver, 1 with gold.

    void fields(auto& wire) {
        wire(m_SrcType, "m_SrcType");
        wire(m_SrcIndex, "m_SrcIndex");
        wire(m_DestType, "m_DestType");
        wire(m_DestIndex, "m_DestIndex");
        wire(m_Pay, "m_Pay");
    }
};

/// Asks what an equipment inheritance costs.
struct CReqGetPassEquipCost : CReqOfPassEquip<kMsgGetPassEquipCost> {};

/// The price of an equipment inheritance.
struct CAnsGetPassEquipCost : CAnsMsgBase<kMsgGetPassEquipCost> {
    int32_t m_CostSilver = 0;
    int32_t m_CostGold = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_CostSilver, "m_CostSilver");
        wire(m_CostGold, "m_CostGold");
    }
};

/// Passes one piece's growth on to another.
struct CReqPassEquip : CReqOfPassEquip<kMsgPassEquip> {};

/// One piece inherited from another.
struct CAnsPassEquip : CAnsMsgBase<kMsgPassEquip> {
    int32_t m_SrcType = 0;
    CCombatEquip m_SrcEquip;
    CCombatHeroEx m_SrcCombatHero;
    int32_t m_DestType = 0;
    CCombatEquip m_DestEquip;
    CCombatHeroEx m_DestCombatHero;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_SrcType, "m_SrcType");
        wire(m_SrcEquip, "m_SrcEquip");
        wire(m_SrcCombatHero, "m_SrcCombatHero");
        wire(m_DestType, "m_DestType");
        wire(m_DestEquip, "m_DestEquip");
        wire(m_DestCombatHero, "m_DestCombatHero");
    }
};

/// One piece changed.
struct CEquipChangeInfo : CNoticeMsgBase<kMsgEquipChangeInfo> {
    int16_t m_FieldType = 0;  ///< Non-zero: worn. 0: in the equipment bag.
    CCombatEquip m_EquipInfo;

    void fields(auto& wire) {
        wire(m_FieldType, "m_FieldType");
        wire(m_EquipInfo, "m_EquipInfo");
    }
};

}  // namespace qk
