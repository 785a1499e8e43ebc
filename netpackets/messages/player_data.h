/*
 * Lays out the reply that carries a player's profile, bags, worn equipment, latest combat,
 * achievements and formation in one message. Control starts at `CAnsGetMineInfo::fields`, which
 * hands each part to `wire`; the parts are themselves `CCodeObject`s with a `fields` of their own,
 * so the data forms a tree walked depth first. The order of the `wire` calls is the layout, and
 * both ends must agree on it. Only the profile has grown by versions, through `wire.since`; the
 * other structs have one fixed list of fields. The structs hold data and defaults only, with no
 * checks on ranges or on how values relate.
 */
#pragma once

#include "netpackets/message.h"
#include "netpackets/messages/records.h"

// The whole state of the player, loaded once after the login.

namespace qk {

/// How often one paid option was used today.
struct CPayOptUseInfo : CCodeObject {
    int32_t m_ID = 0;
    int32_t m_LastTime = 0;
    // Counts for a single day, but the entry does not say which day; `m_LastTime` is the only time
    // that travels with it.
    int32_t m_UseCountToday = 0;

    void fields(auto& wire) {
        wire(m_ID, "m_ID");
        wire(m_LastTime, "m_LastTime");
        wire(m_UseCountToday, "m_UseCountToday");
    }
};

/// The player's profile and counters. Most features ask for their state themselves and ignore it here.
struct CBaseUserData : CCodeObject {
    uint64_t m_Uid = 0;
    int32_t m_FrozenBeginTime = 0;
    int32_t m_FrozenEndTime = 0;
    int32_t m_LoginCount = 0;
    int32_t m_LastLoginTime = 0;
    CSizeString<40> m_NickName;
    int16_t m_Sex = 0;
    int16_t m_IconIdx = 0;
    int16_t m_Level = 0;
    int16_t m_Short1 = 0;
    int32_t m_Exp = 0;
    uint8_t m_VipLevel = 0;
    int32_t m_Recharge = 0;
    // 16 bits wide, the same as in `CPushUserChangeInfo`, which later brings the new value.
    int16_t m_Energy = 0;  ///< Health points.
    int32_t m_AddEnergyLastTime = 0;
    int32_t m_Token = 0;
    int32_t m_AddTokenLastTime = 0;
    int32_t m_Gold = 0;
    int32_t m_Silver = 0;
    int32_t m_BlueSoul = 0;
    int32_t m_PurpleSoul = 0;
    int32_t m_OrangleSoul = 0;
    // These four are 16 bits here but 32 bits in `CPushUserChangeInfo`, so copying a pushed
    // position into them narrows it. They start at 1, while the push starts its own at 0, so an
    // untouched object here already names a position.
    int16_t m_TaskMap = 1;  ///< With the next three: the story position passed.
    int16_t m_TaskPos = 1;
    int16_t m_TaskSubPos = 1;
    int16_t m_TaskStep = 1;
    uint64_t m_TaxSlaveMaster = 0;
    int32_t m_StatusChangeTime = 0;
    int32_t m_RemainTime = 0;
    int32_t m_LastPointTime = 0;
    int32_t m_LastFlatterTime = 0;
    int32_t m_TaxLastTime = 0;
    int32_t m_TaxTotal = 0;
    int32_t m_HandtoSlaveOwner = 0;
    int32_t m_HaveHand = 0;
    int32_t m_ProtectTime = 0;
    // Sent as a number of its own, not derived from `m_SlavesID`; nothing in this struct ties the
    // two together.
    int32_t m_SlavesNum = 0;
    int32_t m_LadySlaveNum = 0;
    int32_t m_SaveNum = 0;
    int32_t m_SaveLadyNum = 0;
    int32_t m_MaxSlaves = 0;
    CArray<uint64_t, 50> m_SlavesID;
    // Declared with the same 50 as `m_SlavesID`, but it travels as a separate array after it.
    // Change one bound and the other has to be looked at too.
    CArray<int32_t, 50> m_SlaveTaxLastTime;
    CArray<uint64_t, 20> m_PayAttention;
    uint32_t m_WorshipTimes = 0;
    int32_t m_LastWorship = 0;
    uint32_t m_CombatID = 0;
    int32_t m_TaskBackgroundID = 0;
    // `CAnsGetClientData` brings the same four slots as an array, while `CReqSetClientData` stores
    // them as four separate fields, so slot 0 here corresponds to `m_ClientData1` there.
    CArray<int32_t, 4> m_ClientData;  ///< The slots that the client keeps on the server.
    // Starts at 1, not 0. A record below version 6 does not carry it, so the default matters for
    // older data. The same holds for `m_Byte7` below version 29.
    int16_t m_Short2 = 1;
    CArray<CPayOptUseInfo, 10> m_PayOptArr;
    int32_t m_FreePurple = 0;
    int32_t m_FreeOrange = 0;
    int32_t m_LastResetFreeTime = 0;
    int32_t m_Score = 0;
    int32_t m_EscapeWarLastTime = 0;
    int32_t m_WorShipResetTime = 0;
    int32_t m_EscapeBeginTime = 0;
    uint8_t m_Byte1 = 0;
    uint8_t m_Byte2 = 0;
    int32_t m_LastGetChickenTime = 0;
    int32_t m_LoginDayTotal = 0;
    CArray<uint8_t, 60> m_LoginDayApplyMap;
    CArray<uint8_t, 20> m_LevelAwardApplyMap;
    uint8_t m_Byte3 = 0;
    uint8_t m_Byte4 = 0;
    uint8_t m_Byte5 = 0;
    uint8_t m_Byte6 = 0;
    int32_t m_prepareTime = 0;
    int32_t m_LastGetArenaDayTime = 0;
    uint32_t m_CompensateFlag = 0;
    int16_t m_Short3 = 0;
    CArray<uint8_t, 12> m_hasShootNpc;
    CArray<CTaskData, 5> m_TaskDataEx;
    uint32_t m_hasUseGiftCodes = 0;
    CTaskData m_curTask;
    int16_t m_Short4 = 0;
    uint8_t m_Byte7 = 1;
    // The element type is unsigned although the score is signed, so convert through a signed byte
    // before comparing: a stored 255 means -1, and a stored 3 stays 3. Entry 0 is scenario 1, so
    // the last entry, 1499, is scenario 1500. `CAnsTaskGetScoreList` uses the same type and bound
    // for the normal difficulty.
    CArray<uint8_t, 1500> m_normalSocre;  ///< Entry i is the signed score of scenario i + 1.
    CArray<uint8_t, 1500> m_hardScore;
    CArray<uint8_t, 1500> m_chasmScore;
    CArray<uint8_t, 1500> m_nightmareScore;
    CArray<uint8_t, 1500> m_hellScore;
    CArray<uint8_t, 150> m_taskExAwardReceived;

    // NOLINTNEXTLINE(readability-function-size): the wire's order, field by field.
    void fields(auto& wire) {
        // Keep this order even where the members could be grouped better: moving, removing or
        // inserting a line shifts everything after it for the other end. A new field goes at the
        // very end, under a higher `since` step. The text is the member's name exactly as
        // declared, odd spellings included.
        wire(m_Uid, "m_Uid");
        wire(m_FrozenBeginTime, "m_FrozenBeginTime");
        wire(m_FrozenEndTime, "m_FrozenEndTime");
        wire(m_LoginCount, "m_LoginCount");
        wire(m_LastLoginTime, "m_LastLoginTime");
        wire(m_NickName, "m_NickName");
        wire(m_Sex, "m_Sex");
        wire(m_IconIdx, "m_IconIdx");
        wire(m_Level, "m_Level");
        wire(m_Short1, "m_Short1");
        wire(m_Exp, "m_Exp");
        wire(m_VipLevel, "m_VipLevel");
        wire(m_Recharge, "m_Recharge");
        wire(m_Energy, "m_Energy");
        wire(m_AddEnergyLastTime, "m_AddEnergyLastTime");
        wire(m_Token, "m_Token");
        wire(m_AddTokenLastTime, "m_AddTokenLastTime");
        wire(m_Gold, "m_Gold");
        wire(m_Silver, "m_Silver");
        wire(m_BlueSoul, "m_BlueSoul");
        wire(m_PurpleSoul, "m_PurpleSoul");
        wire(m_OrangleSoul, "m_OrangleSoul");
        wire(m_TaskMap, "m_TaskMap");
        wire(m_TaskPos, "m_TaskPos");
        wire(m_TaskSubPos, "m_TaskSubPos");
        wire(m_TaskStep, "m_TaskStep");
        wire(m_TaxSlaveMaster, "m_TaxSlaveMaster");
        wire(m_StatusChangeTime, "m_StatusChangeTime");
        wire(m_RemainTime, "m_RemainTime");
        wire(m_LastPointTime, "m_LastPointTime");
        wire(m_LastFlatterTime, "m_LastFlatterTime");
        wire(m_TaxLastTime, "m_TaxLastTime");
        wire(m_TaxTotal, "m_TaxTotal");
        wire(m_HandtoSlaveOwner, "m_HandtoSlaveOwner");
        wire(m_HaveHand, "m_HaveHand");
        wire(m_ProtectTime, "m_ProtectTime");
        wire(m_SlavesNum, "m_SlavesNum");
        wire(m_LadySlaveNum, "m_LadySlaveNum");
        wire(m_SaveNum, "m_SaveNum");
        wire(m_SaveLadyNum, "m_SaveLadyNum");
        wire(m_MaxSlaves, "m_MaxSlaves");
        wire(m_SlavesID, "m_SlavesID");
        wire(m_SlaveTaxLastTime, "m_SlaveTaxLastTime");
        wire(m_PayAttention, "m_PayAttention");
        // Everything above belongs to all versions. From here on, a `since(n)` covers all the
        // fields down to the next `since`, and they are there only if the record's version is n or
        // more. The steps must therefore rise from top to bottom.
        wire.since(1);
        wire(m_WorshipTimes, "m_WorshipTimes");
        wire(m_LastWorship, "m_LastWorship");
        wire.since(2);
        wire(m_CombatID, "m_CombatID");
        wire.since(3);
        wire(m_TaskBackgroundID, "m_TaskBackgroundID");
        wire.since(4);
        wire(m_ClientData, "m_ClientData");
        // The steps skip 5 and 7, as no field was tied to those versions. A version 5 record thus
        // ends after `m_ClientData`, just like version 4, and a version 7 record ends after
        // `m_Short2`, just like version 6.
        wire.since(6);
        wire(m_Short2, "m_Short2");
        wire.since(8);
        wire(m_PayOptArr, "m_PayOptArr");
        wire.since(9);
        wire(m_FreePurple, "m_FreePurple");
        wire(m_FreeOrange, "m_FreeOrange");
        wire.since(10);
        wire(m_LastResetFreeTime, "m_LastResetFreeTime");
        wire.since(11);
        wire(m_Score, "m_Score");
        wire.since(12);
        wire(m_EscapeWarLastTime, "m_EscapeWarLastTime");
        wire.since(13);
        wire(m_WorShipResetTime, "m_WorShipResetTime");
        wire.since(14);
        wire(m_EscapeBeginTime, "m_EscapeBeginTime");
        wire.since(15);
        wire(m_Byte1, "m_Byte1");
        wire.since(16);
        wire(m_Byte2, "m_Byte2");
        wire.since(17);
        wire(m_LastGetChickenTime, "m_LastGetChickenTime");
        wire.since(18);
        wire(m_LoginDayTotal, "m_LoginDayTotal");
        wire(m_LoginDayApplyMap, "m_LoginDayApplyMap");
        wire.since(19);
        wire(m_LevelAwardApplyMap, "m_LevelAwardApplyMap");
        wire.since(20);
        wire(m_Byte3, "m_Byte3");
        wire.since(21);
        wire(m_Byte4, "m_Byte4");
        wire.since(22);
        wire(m_Byte5, "m_Byte5");
        wire(m_Byte6, "m_Byte6");
        wire(m_prepareTime, "m_prepareTime");
        wire.since(23);
        wire(m_LastGetArenaDayTime, "m_LastGetArenaDayTime");
        wire.since(24);
        wire(m_CompensateFlag, "m_CompensateFlag");
        wire.since(25);
        wire(m_Short3, "m_Short3");
        wire.since(26);
        wire(m_hasShootNpc, "m_hasShootNpc");
        wire.since(27);
        wire(m_TaskDataEx, "m_TaskDataEx");
        wire.since(28);
        wire(m_hasUseGiftCodes, "m_hasUseGiftCodes");
        wire.since(29);
        wire(m_curTask, "m_curTask");
        wire(m_Short4, "m_Short4");
        wire(m_Byte7, "m_Byte7");
        // All five difficulties share one step, so a record has either all of the score arrays or
        // none. Together they have room for 5 x 1500 = 7500 entries, the bulk of this struct.
        wire.since(30);
        wire(m_normalSocre, "m_normalSocre");
        wire(m_hardScore, "m_hardScore");
        wire(m_chasmScore, "m_chasmScore");
        wire(m_nightmareScore, "m_nightmareScore");
        wire(m_hellScore, "m_hellScore");
        // One step later than the scores: a version 30 record has the scores but not this array,
        // so its absence says nothing about which awards were taken.
        wire.since(31);
        wire(m_taskExAwardReceived, "m_taskExAwardReceived");
    }
};

/// The item bag, by position.
struct CItemUserData : CCodeObject {
    // The index is the position in the bag, so sorting or compacting the array changes which item
    // a position means.
    CArray<CItem, 300> m_Items;

    void fields(auto& wire) { wire(m_Items, "m_Items"); }
};

/// The equipment bag, by position.
struct CEquipUserData : CCodeObject {
    CArray<CEquip, 300> m_Equips;

    void fields(auto& wire) { wire(m_Equips, "m_Equips"); }
};

/// The equipment worn in the formation.
struct CCombatEquipUserData : CCodeObject {
    // Holds `CCombatEquip`, not the `CEquip` of the bag. `CPushUserChangeInfo` uses the same type
    // for its changed equipment, up to 12 entries at a time.
    CArray<CCombatEquip, 30> m_CombatEquips;

    void fields(auto& wire) { wire(m_CombatEquips, "m_CombatEquips"); }
};

/// The card bag, by position.
struct CHeroUserData : CCodeObject {
    // Requests such as `CReqQualityUp` name a card of the bag by an index from 0, so the order
    // received here has to be kept.
    CArray<CHero, 300> m_Heros;

    void fields(auto& wire) { wire(m_Heros, "m_Heros"); }
};

/// The player's latest combat.
struct CUserRecentCombat : CCodeObject {
    uint64_t m_Uid = 0;
    int32_t m_CombatResult = 0;

    void fields(auto& wire) {
        wire(m_Uid, "m_Uid");
        wire(m_CombatResult, "m_CombatResult");
    }
};

/// The player's title and achievements.
struct CUserAchievements : CCodeObject {
    int32_t m_TitleID = 0;
    CArray<CAchievementsInfo, 20> m_AchievementsDone;
    // Plain numbers, unlike the `CAchievementsInfo` records of `m_AchievementsDone`, so the two
    // lists cannot be handled by the same code.
    CArray<int32_t, 20> m_AchievementsTbd;

    void fields(auto& wire) {
        wire(m_TitleID, "m_TitleID");
        wire(m_AchievementsDone, "m_AchievementsDone");
        wire(m_AchievementsTbd, "m_AchievementsTbd");
    }
};

/// Asks for the player's whole state.
struct CReqGetMineInfo : CReqMsgBase<kMsgGetMineInfo> {};

/// All that fills `Hero`; the largest message of the protocol.
struct CAnsGetMineInfo : CAnsMsgBase<kMsgGetMineInfo> {
    CBaseUserData m_BaseData;
    CItemUserData m_ItemData;
    CEquipUserData m_EquipData;
    CCombatEquipUserData m_CombatEquipData;
    CHeroUserData m_HeroData;
    CUserRecentCombat m_RecentCombat;
    CUserAchievements m_AchievementData;
    // Cards in the formation have the type `CCombatHeroEx`, and those in the bag `CHero`.
    // `CAnsQualityUp` also returns a `CCombatHeroEx`, whereas `CPushUserChangeInfo` sends the
    // smaller-named `CCombatHero`.
    CArray<CCombatHeroEx, 5> m_HeroCombatData;  ///< One entry for each usable formation slot.
    int32_t m_Now = 0;

    void fields(auto& wire) {
        // The result has to be listed by hand and comes first. It is not added for every answer:
        // `CAnsGetTaskInfo` leaves it off the wire.
        wire(m_Result, "m_Result");
        wire(m_BaseData, "m_BaseData");
        wire(m_ItemData, "m_ItemData");
        wire(m_EquipData, "m_EquipData");
        wire(m_CombatEquipData, "m_CombatEquipData");
        wire(m_HeroData, "m_HeroData");
        wire(m_RecentCombat, "m_RecentCombat");
        wire(m_AchievementData, "m_AchievementData");
        wire(m_HeroCombatData, "m_HeroCombatData");
        // Stays last, after all the nested parts. Its place in the data is not fixed, since the
        // profile before it varies in length with its version.
        wire(m_Now, "m_Now");
    }
};

}  // namespace qk
