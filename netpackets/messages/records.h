#pragma once

#include "netpackets/qklib/include/qkobject.h"

// The records that messages of many areas share. Positions in them count from 1; 0 or less is none.

namespace qk {

/// One award or cost: an amount of a currency, or a number of one item.
struct CAward : CCodeObject {
    /// The values of `m_Type`. Kinds 2 to 4 are items: `m_ItemID` with `m_ItemCount`.
    enum Kind : uint16_t {
        kAmount = 1,     ///< of the currency or attribute that `m_SubType` names
        kOtherItem = 2,  ///< an item that is neither a card nor equipment
        kCard = 3,
        kEquipment = 4,
        kIngots = 5,  ///< one further amount, with no sub-type
    };
    static constexpr bool isItem(int kind) { return kind >= kOtherItem && kind <= kEquipment; }

    uint16_t m_Type = 0;     ///< A `Kind`.
    uint16_t m_SubType = 0;  ///< Of kind 1: 1 silver, 2 gold, 3 health, 4 token, 7 to 9 card souls.
    uint32_t m_ItemID = 0;
    int64_t m_ItemCount = 0;  ///< The number of items, or the amount.

    void fields(auto& wire) {
        wire(m_Type, "m_Type");
        wire(m_SubType, "m_SubType");
        wire(m_ItemID, "m_ItemID");
        wire(m_ItemCount, "m_ItemCount");
    }
};

/// An item that an exchange needs, with the number that the player owns.
struct CAwardWithCurCount : CCodeObject {
    CAward m_Award;
    int32_t m_CurCount = 0;

    void fields(auto& wire) {
        wire(m_Award, "m_Award");
        wire(m_CurCount, "m_CurCount");
    }
};

/// The new content of one entry of the item bag; a count of 0 removes it.
struct CChangeAward : CCodeObject {
    CAward m_Award;
    int32_t m_GridID = 0;  ///< Bag position + 1.

    void fields(auto& wire) {
        wire(m_Award, "m_Award");
        wire(m_GridID, "m_GridID");
    }
};

/// One item of the item bag.
struct CItem : CCodeObject {
    CAward m_Self;

    void fields(auto& wire) { wire(m_Self, "m_Self"); }
};

/// The values of one card.
struct CHeroInfo : CCodeObject {
    int32_t m_level = 1;
    int32_t m_exp = 0;  ///< Counted from zero over all levels.
    int32_t m_life = 0;
    int32_t m_attack = 0;
    int32_t m_defense = 0;
    int32_t m_openchance = 0;
    int32_t m_lifeInborn = 0;
    int32_t m_attackInborn = 0;
    int32_t m_defenseInborn = 0;
    int32_t m_nature = 0;
    int32_t m_hit = 0;
    int32_t m_out = 0;
    int32_t m_crit = 0;
    int32_t m_renXing = 0;
    int32_t m_parry = 0;
    int32_t m_poji = 0;
    int32_t m_early = 5;
    int32_t m_sword = 0;        ///< The card's strength.
    uint16_t m_innerLevel = 0;  ///< Level of internal force.
    uint8_t m_quality = 0;
    uint8_t m_qualityAttr = 0;  ///< Which attribute, 1 to 6, the quality raises.
    int16_t m_extraValue = 0;
    int16_t m_lifeAdd = 0;  ///< Shown life is `m_life` plus this; attack and defence likewise.
    int16_t m_attackAdd = 0;
    int16_t m_defenseAdd = 0;

    void fields(auto& wire) {
        wire(m_level, "m_level");
        wire(m_exp, "m_exp");
        wire(m_life, "m_life");
        wire(m_attack, "m_attack");
        wire(m_defense, "m_defense");
        wire(m_openchance, "m_openchance");
        wire(m_lifeInborn, "m_lifeInborn");
        wire(m_attackInborn, "m_attackInborn");
        wire(m_defenseInborn, "m_defenseInborn");
        wire(m_nature, "m_nature");
        wire(m_hit, "m_hit");
        wire(m_out, "m_out");
        wire(m_crit, "m_crit");
        wire(m_renXing, "m_renXing");
        wire(m_parry, "m_parry");
        wire(m_poji, "m_poji");
        wire.since(1);
        wire(m_early, "m_early");
        wire(m_sword, "m_sword");
        wire.since(2);
        wire(m_innerLevel, "m_innerLevel");
        wire.since(3);
        wire(m_quality, "m_quality");
        wire(m_qualityAttr, "m_qualityAttr");
        wire.since(4);
        wire(m_extraValue, "m_extraValue");
        wire.since(5);
        wire(m_lifeAdd, "m_lifeAdd");
        wire(m_attackAdd, "m_attackAdd");
        wire(m_defenseAdd, "m_defenseAdd");
    }
};

/// One card of the card bag.
struct CHero : CCodeObject {
    CAward m_Self;
    CHeroInfo m_heroInfo;
    int32_t m_GetTime = 0;

    void fields(auto& wire) {
        wire(m_Self, "m_Self");
        wire.since(2);
        wire(m_heroInfo, "m_heroInfo");
        wire.since(3);
        wire(m_GetTime, "m_GetTime");
    }
};

/// What a card gains while it stands in the formation.
struct CHeroExInfo : CCodeObject {
    int32_t m_lifeEx = 0;
    int32_t m_attackEx = 0;
    int32_t m_defenseEx = 0;
    int32_t m_openchanceEx = 0;
    int32_t m_earlyEx = 0;
    int32_t m_swordEx = 0;
    CArray<int32_t, 4> m_skills;
    int32_t m_hitEx = 0;
    int32_t m_outEx = 0;
    int32_t m_critEx = 0;
    int32_t m_renXingEx = 0;
    int32_t m_parryEx = 0;
    int32_t m_poJiEx = 0;
    CArray<int32_t, 8> m_skillsEx;

    void fields(auto& wire) {
        wire(m_lifeEx, "m_lifeEx");
        wire(m_attackEx, "m_attackEx");
        wire(m_defenseEx, "m_defenseEx");
        wire(m_openchanceEx, "m_openchanceEx");
        wire(m_earlyEx, "m_earlyEx");
        wire(m_swordEx, "m_swordEx");
        wire(m_skills, "m_skills");
        wire(m_hitEx, "m_hitEx");
        wire(m_outEx, "m_outEx");
        wire(m_critEx, "m_critEx");
        wire(m_renXingEx, "m_renXingEx");
        wire(m_parryEx, "m_parryEx");
        wire(m_poJiEx, "m_poJiEx");
        wire.since(1);
        wire(m_skillsEx, "m_skillsEx");
    }
};

/// A changed card of the card bag.
struct CCombatHero : CCodeObject {
    CAward m_Self;
    int32_t m_GridID = 0;  ///< Bag position + 1.
    CHeroInfo m_heroInfo;
    int32_t m_GetTime = 0;

    void fields(auto& wire) {
        wire(m_Self, "m_Self");
        wire(m_GridID, "m_GridID");
        wire.since(2);
        wire(m_heroInfo, "m_heroInfo");
        wire.since(3);
        wire(m_GetTime, "m_GetTime");
    }
};

/// A card with its formation extras.
struct CCombatHeroEx : CCodeObject {
    CHero m_heroBase;
    CHeroExInfo m_heroEx;
    int32_t m_gridId = 0;  ///< Formation slot + 1, or bag position + 1 where the message says so.

    void fields(auto& wire) {
        wire(m_heroBase, "m_heroBase");
        wire(m_heroEx, "m_heroEx");
        wire(m_gridId, "m_gridId");
    }
};

/// One attribute of a piece of equipment.
struct CAttribute : CCodeObject {
    uint16_t m_AttrType = 0;  ///< 0 to 10; the client ignores others.
    int16_t m_ValueType = 0;
    int32_t m_Param = 0;  ///< The value.

    void fields(auto& wire) {
        wire(m_AttrType, "m_AttrType");
        wire(m_ValueType, "m_ValueType");
        wire(m_Param, "m_Param");
    }
};

/// The values of a piece of equipment or a secret book.
struct CEquipInfo : CCodeObject {
    int32_t m_level = 1;
    int32_t m_param = 0;
    int32_t m_exp = 0;
    CArray<CAttribute, 5> m_Attribute;

    void fields(auto& wire) {
        wire(m_level, "m_level");
        wire(m_param, "m_param");
        wire.since(1);
        wire(m_exp, "m_exp");
        wire.since(2);
        wire(m_Attribute, "m_Attribute");
    }
};

/// One piece of the equipment bag.
struct CEquip : CCodeObject {
    CAward m_Self;
    CEquipInfo m_equipInfo;
    int32_t m_GetTime = 0;

    void fields(auto& wire) {
        wire(m_Self, "m_Self");
        wire.since(1);
        wire(m_equipInfo, "m_equipInfo");
        wire.since(2);
        wire(m_GetTime, "m_GetTime");
    }
};

/// A piece of equipment with its position.
struct CCombatEquip : CCodeObject {
    CAward m_Self;
    int32_t m_GridID = 0;  ///< Worn: formation slot * 6 + equipment slot + 1. Else bag position + 1.
    CEquipInfo m_equipInfo;
    int32_t m_GetTime = 0;

    void fields(auto& wire) {
        wire(m_Self, "m_Self");
        wire(m_GridID, "m_GridID");
        wire.since(1);
        wire(m_equipInfo, "m_equipInfo");
        wire.since(2);
        wire(m_GetTime, "m_GetTime");
    }
};

/// One card or piece to sell or resolve.
struct CResolveItem : CCodeObject {
    int32_t m_Type = 0;   ///< 0: in its bag.
    int32_t m_Index = 0;  ///< The position, counted from 0.

    void fields(auto& wire) {
        wire(m_Type, "m_Type");
        wire(m_Index, "m_Index");
    }
};

/// One entry of `CCombatGetExp`.
struct CHeroLevel : CCodeObject {
    int16_t m_Short1 = 0;
    int16_t m_Short2 = 0;

    void fields(auto& wire) {
        wire(m_Short1, "m_Short1");
        wire(m_Short2, "m_Short2");
    }
};

/// The awards and experience of a combat; the client reads none of it.
struct CCombatGetExp : CCodeObject {
    CArray<CAward, 12> m_Awards;
    CArray<CHeroLevel, 5> m_HerosLevel;
    int32_t m_HerosGetExp = 0;

    void fields(auto& wire) {
        wire(m_Awards, "m_Awards");
        wire(m_HerosLevel, "m_HerosLevel");
        wire(m_HerosGetExp, "m_HerosGetExp");
    }
};

/// A position in the story.
struct CTaskData : CCodeObject {
    int16_t m_TaskMap = 1;
    int16_t m_TaskPos = 1;     ///< Chapter.
    int16_t m_TaskSubPos = 1;  ///< Scenario.
    int16_t m_TaskStep = 1;

    void fields(auto& wire) {
        wire(m_TaskMap, "m_TaskMap");
        wire(m_TaskPos, "m_TaskPos");
        wire(m_TaskSubPos, "m_TaskSubPos");
        wire(m_TaskStep, "m_TaskStep");
    }
};

/// A buff of the trial, or a parameter of the attainment.
struct CBufItem : CCodeObject {
    uint8_t m_BufType = 0;
    int32_t m_Value = 0;

    void fields(auto& wire) {
        wire(m_BufType, "m_BufType");
        wire(m_Value, "m_Value");
    }
};

/// The player's progress in one achievement.
struct CAchievementsInfo : CCodeObject {
    int32_t m_AchievementID = 0;
    int32_t m_Rate = 0;    ///< In percent.
    int32_t m_Status = 0;  ///< State of its reward.

    void fields(auto& wire) {
        wire(m_AchievementID, "m_AchievementID");
        wire(m_Rate, "m_Rate");
        wire(m_Status, "m_Status");
    }
};

}  // namespace qk
