#pragma once

#include "netpackets/message.h"

// Combats, which the server computes. Camp A is the player's, camp B the opponent's.

namespace qk {

/// One exchange of blows.
struct CCombatSubRound : CCodeObject {
    int16_t m_AttackSide = 0;  ///< 0: camp A attacks.
    int16_t m_AAction = 0;
    int16_t m_BAction = 0;
    int32_t m_ALifeBeforeRound = 0;
    int32_t m_ALifeAfterRound = 0;
    int32_t m_BLifeBeforeRound = 0;
    int32_t m_BLifeAfterRound = 0;

    void fields(auto& wire) {
        wire(m_AttackSide, "m_AttackSide");
        wire(m_AAction, "m_AAction");
        wire(m_BAction, "m_BAction");
        wire(m_ALifeBeforeRound, "m_ALifeBeforeRound");
        wire(m_ALifeAfterRound, "m_ALifeAfterRound");
        wire(m_BLifeBeforeRound, "m_BLifeBeforeRound");
        wire(m_BLifeAfterRound, "m_BLifeAfterRound");
    }
};

/// One duel of two cards.
struct CCombatRound : CCodeObject {
    int32_t m_AHeroID = 0;
    int32_t m_AGridID = 0;  ///< Formation slot + 1.
    int32_t m_BHeroID = 0;
    int32_t m_BGridID = 0;
    int32_t m_AHeroProperty = 0;
    int32_t m_BHeroProperty = 0;
    int32_t m_Stifle = 0;  ///< -1: card A is restrained. 1: card B is.
    CArray<CCombatSubRound, 40> m_CombatSubRounds;
    int32_t m_CombatResult = 0;  ///< The winner: 1 card A, 2 card B; else both die.

    void fields(auto& wire) {
        wire(m_AHeroID, "m_AHeroID");
        wire(m_AGridID, "m_AGridID");
        wire(m_BHeroID, "m_BHeroID");
        wire(m_BGridID, "m_BGridID");
        wire(m_AHeroProperty, "m_AHeroProperty");
        wire(m_BHeroProperty, "m_BHeroProperty");
        wire(m_Stifle, "m_Stifle");
        wire(m_CombatSubRounds, "m_CombatSubRounds");
        wire(m_CombatResult, "m_CombatResult");
    }
};

/// One card of a camp.
struct CHeroSimpleData : CCodeObject {
    int32_t m_HeroID = 0;
    int32_t m_Life = 0;
    int32_t m_Attack = 0;
    int32_t m_Defense = 0;
    int32_t m_Nature = 0;
    int32_t m_Level = 0;
    int32_t m_Early = 0;

    void fields(auto& wire) {
        wire(m_HeroID, "m_HeroID");
        wire(m_Life, "m_Life");
        wire(m_Attack, "m_Attack");
        wire(m_Defense, "m_Defense");
        wire(m_Nature, "m_Nature");
        wire(m_Level, "m_Level");
        wire(m_Early, "m_Early");
    }
};

/// A whole combat. It is played when an answer names its id.
struct CCombatResult : CNoticeMsgBase<kMsgCombatResult> {
    CSizeString<40> m_BName;  ///< Camp B's name, if `m_Name` is empty.
    uint64_t m_BUid = 0;
    int32_t m_EnemyArmyID = 0;
    CSizeString<30> m_Name;
    CArray<CCombatRound, 10> m_CombatRounds;
    int32_t m_CombatResult = 0;  ///< 1: the player won.
    uint32_t m_CombatID = 0;
    CArray<CHeroSimpleData, 5> m_AHerosEx;
    CArray<CHeroSimpleData, 5> m_BHerosEx;
    int32_t m_CombatScore = 0;
    int32_t m_SceneCount = 0;

    void fields(auto& wire) {
        wire(m_BName, "m_BName");
        wire(m_BUid, "m_BUid");
        wire(m_EnemyArmyID, "m_EnemyArmyID");
        wire(m_Name, "m_Name");
        wire(m_CombatRounds, "m_CombatRounds");
        wire(m_CombatResult, "m_CombatResult");
        wire(m_CombatID, "m_CombatID");
        wire.since(1);
        wire(m_AHerosEx, "m_AHerosEx");
        wire(m_BHerosEx, "m_BHerosEx");
        wire.since(2);
        wire(m_CombatScore, "m_CombatScore");
        wire(m_SceneCount, "m_SceneCount");
    }
};

/// One card of the versus table.
struct CCompareHeroInfo : CCodeObject {
    int32_t m_HeroID = 0;
    int32_t m_Nature = 0;
    int32_t m_Strength = 0;
    int32_t m_Level = 0;

    void fields(auto& wire) {
        wire(m_HeroID, "m_HeroID");
        wire(m_Nature, "m_Nature");
        wire(m_Strength, "m_Strength");
        wire(m_Level, "m_Level");
    }
};

/// Asks for the versus table; the attack follows its answer.
struct CReqGetCompareList : CReqMsgBase<kMsgGetCompareList> {
    int16_t m_CombatType = 0;
    uint64_t m_Id = 0;     ///< The opponent, as the combat type names it.
    int16_t m_Short1 = 1;  ///< Always 1.

    void fields(auto& wire) {
        wire(m_CombatType, "m_CombatType");
        wire(m_Id, "m_Id");
        wire.since(1);
        wire(m_Short1, "m_Short1");
    }
};

/// The versus table before a combat.
struct CAnsGetCompareList : CAnsMsgBase<kMsgGetCompareList> {
    int32_t m_WinChance = 0;
    CArray<CCompareHeroInfo, 5> m_MyHeros;
    CArray<CCompareHeroInfo, 5> m_EnemyHeros;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_WinChance, "m_WinChance");
        wire(m_MyHeros, "m_MyHeros");
        wire(m_EnemyHeros, "m_EnemyHeros");
    }
};

/// The formation's life was refilled before a combat.
struct CAnsblood : CAnsMsgBase<kMsgBlood> {
    int32_t m_judgeID = 0;    ///< Non-zero: ask for the versus table next.
    int32_t m_needmoney = 0;  ///< Silver spent.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_judgeID, "m_judgeID");
        wire(m_needmoney, "m_needmoney");
    }
};

}  // namespace qk
