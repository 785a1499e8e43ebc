/*
 * Messages for listing achievements and titles, wearing a title and claiming a reward, each a
 * request and an answer under one id. The direction in their base tells the two apart. Each field
 * list sets the order for both encoding and decoding, so reordering it breaks the match with the
 * other side.
 */
#pragma once

#include "netpackets/message.h"
#include "netpackets/messages/records.h"

// Achievements and titles.

namespace qk {

/// One player of the top list.
struct CAchieveHeroInfo : CCodeObject {
    uint64_t m_Uid = 0;
    CSizeString<40> m_Name;
    int32_t m_Title = 0;
    int32_t m_Type = 0;
    int32_t m_Num = 0;

    void fields(auto& wire) {
        wire(m_Uid, "m_Uid");
        wire(m_Name, "m_Name");
        wire(m_Title, "m_Title");
        wire(m_Type, "m_Type");
        wire(m_Num, "m_Num");
    }
};

// Has no field list of its own, so the empty one of CMsgBase applies.
struct CReqInAchievements : CReqMsgBase<kMsgInAchievements> {};

/// The player's achievements, and the top list.
struct CAnsInAchievements : CAnsMsgBase<kMsgInAchievements> {
    CArray<CAchievementsInfo, 20> m_Achieve;
    CArray<CAchieveHeroInfo, 5> m_Heroes;
    int32_t m_Title = 0;  ///< The title that the player wears.

    void fields(auto& wire) {
        // This list hides the one in CAnsMsgBase, so m_Result has to be named again here.
        wire(m_Result, "m_Result");
        wire(m_Achieve, "m_Achieve");
        wire(m_Heroes, "m_Heroes");
        wire(m_Title, "m_Title");
    }
};

struct CReqAdornTitle : CReqMsgBase<kMsgAdornTitle> {
    int32_t m_AchievementID = 0;

    void fields(auto& wire) { wire(m_AchievementID, "m_AchievementID"); }
};

/// The player wears another title.
struct CAnsAdornTitle : CAnsMsgBase<kMsgAdornTitle> {
    int32_t m_CurTitleID = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_CurTitleID, "m_CurTitleID");
    }
};

struct CReqGetAward : CReqMsgBase<kMsgGetAward> {
    int32_t m_AchievementID = 0;

    void fields(auto& wire) { wire(m_AchievementID, "m_AchievementID"); }
};

/// An achievement's reward was claimed.
struct CAnsGetAward : CAnsMsgBase<kMsgGetAward> {
    int32_t m_AchievementID = 0;
    int32_t m_Status = 0;
    int32_t m_Coin = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_AchievementID, "m_AchievementID");
        wire(m_Status, "m_Status");
        // Only m_Coin comes under this mark; moving it up would put it among the unmarked fields.
        wire.since(1);
        wire(m_Coin, "m_Coin");
    }
};

}  // namespace qk
