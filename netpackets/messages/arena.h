#pragma once

#include "netpackets/message.h"
#include "netpackets/messages/records.h"

// The arena and its rankings. Times are seconds from now, and costs are gold.

namespace qk {

struct CReqGetUserRank : CReqMsgBase<kMsgGetUserRank> {};

/// The player's rank, its award and the arena's prices.
struct CAnsGetUserRank : CAnsMsgBase<kMsgGetUserRank> {
    int32_t m_Rank = 0;
    int32_t m_Status = 0;  ///< Until the award can be claimed.
    CArray<CAward, 12> m_Awards;
    int32_t m_BuyChallengeCost = 0;
    int32_t m_RevengeCost = 0;
    int32_t m_ClearCost = 0;
    int32_t m_CrossCost = 0;       ///< Of skipping ranks.
    int32_t m_LastCrossTimes = 0;  ///< Rank skips left.
    int32_t m_YesRank = 0;         ///< Yesterday's rank.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Rank, "m_Rank");
        wire(m_Status, "m_Status");
        wire(m_Awards, "m_Awards");
        wire.since(1);
        wire(m_BuyChallengeCost, "m_BuyChallengeCost");
        wire(m_RevengeCost, "m_RevengeCost");
        wire(m_ClearCost, "m_ClearCost");
        wire.since(2);
        wire(m_CrossCost, "m_CrossCost");
        wire.since(3);
        wire(m_LastCrossTimes, "m_LastCrossTimes");
        wire.since(4);
        wire(m_YesRank, "m_YesRank");
    }
};

struct CReqGetChallengeList : CReqMsgBase<kMsgGetChallengeList> {
    int16_t m_Cross = 0;  ///< 1 pays for skipping ranks.

    void fields(auto& wire) { wire(m_Cross, "m_Cross"); }
};

/// A player who may be challenged.
struct CChallengeItem : CCodeObject {
    int32_t m_Rank = 0;
    uint64_t m_Uid = 0;
    CSizeString<40> m_Nick;
    int32_t m_Level = 0;

    void fields(auto& wire) {
        wire(m_Rank, "m_Rank");
        wire(m_Uid, "m_Uid");
        wire(m_Nick, "m_Nick");
        wire(m_Level, "m_Level");
    }
};

/// The players who may be challenged. No `m_Result` on the wire.
struct CAnsGetChallengeList : CAnsMsgBase<kMsgGetChallengeList> {
    int32_t m_LastTimes = 0;  ///< Challenges left today.
    int32_t m_LastCDTime = 0;
    CArray<CChallengeItem, 8> m_List;
    int32_t m_InCross = 0;  ///< Non-zero: ask for the player's rank again.
    int32_t m_CrossCost = 0;

    void fields(auto& wire) {
        wire(m_LastTimes, "m_LastTimes");
        wire(m_LastCDTime, "m_LastCDTime");
        wire(m_List, "m_List");
        wire.since(1);
        wire(m_InCross, "m_InCross");
        wire.since(2);
        wire(m_CrossCost, "m_CrossCost");
    }
};

struct CReqArenaAttack : CReqMsgBase<kMsgArenaAttack> {
    uint64_t m_Uid = 0;
    int32_t m_Force = 0;

    void fields(auto& wire) {
        wire(m_Uid, "m_Uid");
        wire(m_Force, "m_Force");
    }
};

/// The combat of a challenge.
struct CAnsArenaAttack : CAnsMsgBase<kMsgArenaAttack> {
    int32_t m_Rank = 0;  ///< The player's rank afterwards.
    int32_t m_CombatID = 0;
    int32_t m_CDTime = 0;
    CArray<CAward, 12> m_Awards;
    CCombatGetExp m_getExp;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Rank, "m_Rank");
        wire(m_CombatID, "m_CombatID");
        wire(m_CDTime, "m_CDTime");
        wire.since(1);
        wire(m_Awards, "m_Awards");
        wire.since(2);
        wire(m_getExp, "m_getExp");
    }
};

struct CReqRevenge : CReqMsgBase<kMsgRevenge> {
    uint64_t m_Uid = 0;

    void fields(auto& wire) { wire(m_Uid, "m_Uid"); }
};

/// The combat of a revenge.
struct CAnsRevenge : CAnsMsgBase<kMsgRevenge> {
    int32_t m_Rank = 0;  ///< The player's rank afterwards.
    int32_t m_CombatID = 0;
    CArray<CAward, 12> m_Awards;
    CCombatGetExp m_getExp;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Rank, "m_Rank");
        wire(m_CombatID, "m_CombatID");
        wire.since(1);
        wire(m_Awards, "m_Awards");
        wire.since(2);
        wire(m_getExp, "m_getExp");
    }
};

struct CReqGetRankList : CReqMsgBase<kMsgGetRankList> {};

/// One row of the top list.
struct CRankItem : CCodeObject {
    uint64_t m_Uid = 0;  ///< 0: an empty row.
    int32_t m_Rank = 0;
    CSizeString<40> m_Nick;
    int16_t m_Reserved1 = 0;
    int32_t m_Level = 0;
    int32_t m_Sword = 0;
    int16_t m_Trend = 0;  ///< Positive rising, negative falling.

    void fields(auto& wire) {
        wire(m_Uid, "m_Uid");
        wire(m_Rank, "m_Rank");
        wire(m_Nick, "m_Nick");
        wire(m_Reserved1, "m_Reserved1");
        wire(m_Level, "m_Level");
        wire(m_Sword, "m_Sword");
        wire(m_Trend, "m_Trend");
    }
};

/// The top list.
struct CAnsGetRankList : CAnsMsgBase<kMsgGetRankList> {
    CArray<CRankItem, 20> m_RankList;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_RankList, "m_RankList");
    }
};

struct CReqBuyChallenge : CReqMsgBase<kMsgBuyChallenge> {};

/// Challenges were bought.
struct CAnsBuyChallenge : CAnsMsgBase<kMsgBuyChallenge> {
    int32_t m_LastTimes = 0;  ///< Challenges left now.
    int32_t m_Cost = 0;
    int32_t m_RemainBuyTimes = 1;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_LastTimes, "m_LastTimes");
        wire.since(1);
        wire(m_Cost, "m_Cost");
        wire.since(2);
        wire(m_RemainBuyTimes, "m_RemainBuyTimes");
    }
};

struct CReqGetArenaAward : CReqMsgBase<kMsgGetArenaAward> {};

/// The rank award was claimed.
struct CAnsGetArenaAward : CAnsMsgBase<kMsgGetArenaAward> {
    CArray<CAward, 12> m_stAwards;
    int32_t m_CDTime = 0;  ///< Until the next one.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_stAwards, "m_stAwards");
        wire(m_CDTime, "m_CDTime");
    }
};

struct CReqGetAwardInfo : CReqMsgBase<kMsgGetAwardInfo> {};

/// The award of a range of ranks.
struct CRankAwardItem : CCodeObject {
    int32_t m_RankBegin = 0;
    int32_t m_RankEnd = 0;
    CArray<CAward, 12> m_Awards;

    void fields(auto& wire) {
        wire(m_RankBegin, "m_RankBegin");
        wire(m_RankEnd, "m_RankEnd");
        wire(m_Awards, "m_Awards");
    }
};

/// The table of rank awards.
struct CAnsGetAwardInfo : CAnsMsgBase<kMsgGetAwardInfo> {
    CArray<CRankAwardItem, 20> m_RankAwards;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_RankAwards, "m_RankAwards");
    }
};

struct CReqGetWarReport : CReqMsgBase<kMsgGetWarReport> {};

/// One arena combat of the player.
struct CWarReport : CCodeObject {
    /// With any other type, the player was attacked.
    enum Type : int16_t { kChallenge = 1, kSkipRank = 3 };
    enum Outcome : int16_t { kAttackerWon = 1, kDefenderWon = 2 };

    int16_t m_Type = 0;
    uint64_t m_Uid = 0;  ///< The other player.
    int16_t m_Outcome = 0;
    int32_t m_Rank = 0;
    int16_t m_Flag = 0;
    uint16_t m_Value = 0;

    void fields(auto& wire) {
        wire(m_Type, "m_Type");
        wire(m_Uid, "m_Uid");
        wire(m_Outcome, "m_Outcome");
        wire(m_Rank, "m_Rank");
        wire.since(1);
        wire(m_Flag, "m_Flag");
        wire.since(2);
        wire(m_Value, "m_Value");
    }
};

/// A report with the other player's name.
struct CWarReportWithNick : CCodeObject {
    CWarReport m_Report;
    CSizeString<40> m_Nick;

    void fields(auto& wire) {
        wire(m_Report, "m_Report");
        wire(m_Nick, "m_Nick");
    }
};

/// The latest reports; the client lists them in reverse.
struct CAnsGetWarReport : CAnsMsgBase<kMsgGetWarReport> {
    CArray<CWarReportWithNick, 5> m_WarReport;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_WarReport, "m_WarReport");
    }
};

struct CReqClearChallengeCD : CReqMsgBase<kMsgClearChallengeCD> {};

/// The cool-down was bought off.
struct CAnsClearChallengeCD : CAnsMsgBase<kMsgClearChallengeCD> {
    int32_t m_Gold = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Gold, "m_Gold");
    }
};

/// A new report; nobody handles it.
struct CNotifyWarReport : CNoticeMsgBase<kMsgNotifyWarReport> {
    CWarReportWithNick m_Report;

    void fields(auto& wire) { wire(m_Report, "m_Report"); }
};

}  // namespace qk
