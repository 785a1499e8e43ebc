#pragma once

#include "netpackets/message.h"
#include "netpackets/messages/records.h"

// The activity bar, and the exchange, first-recharge and arena-rank events behind it.

namespace qk {

/// One entry of the bar.
struct CActiveHeaderItem : CCodeObject {
    int32_t m_ActiveID = 0;
    int32_t m_OrderID = 0;  ///< Its place on the bar.
    int32_t m_Type = 0;     ///< Picks the window that it opens.
    CSizeString<40> m_Name;
    int32_t m_Count = 0;          ///< The pending count that it shows.
    int32_t m_NextFreshTime = 0;  ///< Seconds until a refresh; 0 or less for none.

    void fields(auto& wire) {
        wire(m_ActiveID, "m_ActiveID");
        wire(m_OrderID, "m_OrderID");
        wire(m_Type, "m_Type");
        wire(m_Name, "m_Name");
        wire.since(1);
        wire(m_Count, "m_Count");
        wire(m_NextFreshTime, "m_NextFreshTime");
    }
};

struct CReqGetAllActive : CReqMsgBase<kMsgGetAllActive> {};

/// The entries of the bar.
struct CAnsGetAllActive : CAnsMsgBase<kMsgGetAllActive> {
    CArray<CActiveHeaderItem, 40> m_Actives;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Actives, "m_Actives");
    }
};

/// One exchange of collected items.
struct CSubCollectActiveItem : CCodeObject {
    int32_t m_CollectID = 0;
    CArray<CAwardWithCurCount, 5> m_ConditionWithCurCount;
    CArray<CAward, 12> m_Awards;
    int32_t m_LastTimes = 0;  ///< Exchanges left.

    void fields(auto& wire) {
        wire(m_CollectID, "m_CollectID");
        wire(m_ConditionWithCurCount, "m_ConditionWithCurCount");
        wire(m_Awards, "m_Awards");
        wire(m_LastTimes, "m_LastTimes");
    }
};

/// A collect-and-exchange event.
struct CCollectActiveItem : CCodeObject {
    uint16_t m_Position = 0;  ///< The `m_OrderID` of its entry on the bar.
    CSizeString<40> m_Header;
    int32_t m_PictureID = 0;
    CSizeString<100> m_Title;
    int16_t m_Reserved1 = 0;
    int32_t m_ToEndTime = 0;  ///< In seconds.
    CArray<CSubCollectActiveItem, 40> m_SubActives;
    CSizeString<512> m_Describe;
    CSizeString<256> m_Remark;

    void fields(auto& wire) {
        wire(m_Position, "m_Position");
        wire(m_Header, "m_Header");
        wire(m_PictureID, "m_PictureID");
        wire(m_Title, "m_Title");
        wire(m_Reserved1, "m_Reserved1");
        wire(m_ToEndTime, "m_ToEndTime");
        wire(m_SubActives, "m_SubActives");
        wire(m_Describe, "m_Describe");
        wire(m_Remark, "m_Remark");
    }
};

struct CReqGetExchangeList : CReqMsgBase<kMsgGetExchangeList> {
    int32_t m_Position = 0;  ///< The `m_OrderID` of the event's entry on the bar.

    void fields(auto& wire) { wire(m_Position, "m_Position"); }
};

/// The one event that was asked about.
struct CAnsGetExchangeList : CAnsMsgBase<kMsgGetExchangeList> {
    CCollectActiveItem m_Actives;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Actives, "m_Actives");
    }
};

struct CReqActiveExchange : CReqMsgBase<kMsgActiveExchange> {
    int32_t m_CollectID = 0;

    void fields(auto& wire) { wire(m_CollectID, "m_CollectID"); }
};

/// What an exchange gave.
struct CAnsActiveExchange : CAnsMsgBase<kMsgActiveExchange> {
    CArray<CAward, 12> m_Awards;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Awards, "m_Awards");
    }
};

struct CReqGetFirstRechargeStatus : CReqMsgBase<kMsgGetFirstRechargeStatus> {};

/// The first-recharge award and its state.
struct CAnsGetFirstRechargeStatus : CAnsMsgBase<kMsgGetFirstRechargeStatus> {
    uint8_t m_Status = 0;  ///< 1 waiting, 2 taken.
    CArray<CAward, 12> m_Awards;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Status, "m_Status");
        wire(m_Awards, "m_Awards");
    }
};

struct CReqGetFirstRechargeAward : CReqMsgBase<kMsgGetFirstRechargeAward> {};

/// The first-recharge award was taken.
struct CAnsGetFirstRechargeAward : CAnsMsgBase<kMsgGetFirstRechargeAward> {
    CArray<CAward, 12> m_Awards;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Awards, "m_Awards");
    }
};

/// The player's first recharge arrived.
struct CFirstRechargePush : CNoticeMsgBase<kMsgFirstRechargePush> {
    int32_t m_Money = 0;
    int32_t m_GetGold = 0;

    void fields(auto& wire) {
        wire(m_Money, "m_Money");
        wire(m_GetGold, "m_GetGold");
    }
};

struct CReqGetArenaRankActiveInfo : CReqMsgBase<kMsgGetArenaRankActiveInfo> {};

/// The player's standing in the arena-rank event.
struct CAnsGetArenaRankActiveInfo : CAnsMsgBase<kMsgGetArenaRankActiveInfo> {
    int32_t m_ToAccountTime = 0;  ///< Seconds until the ranking is settled.
    uint8_t m_HadGet = 0;
    int32_t m_LastRank = 0;  ///< At the last settlement.
    CArray<CAward, 12> m_Awards;
    CSizeString<100> m_ActiveTime;  ///< The period, as text to show.
    int32_t m_CurRank = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_ToAccountTime, "m_ToAccountTime");
        wire(m_HadGet, "m_HadGet");
        wire(m_LastRank, "m_LastRank");
        wire(m_Awards, "m_Awards");
        wire(m_ActiveTime, "m_ActiveTime");
        wire(m_CurRank, "m_CurRank");
    }
};

struct CReqGetArenaRankActiveAward : CReqMsgBase<kMsgGetArenaRankActiveAward> {};

/// The event's award was taken.
struct CAnsGetArenaRankActiveAward : CAnsMsgBase<kMsgGetArenaRankActiveAward> {
    CArray<CAward, 12> m_Awards;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Awards, "m_Awards");
    }
};

struct CReqGetRankActiveAwardInfo : CReqMsgBase<kMsgGetRankActiveAwardInfo> {};

/// The event's award for a range of ranks.
struct CArenaRankAwardItem : CCodeObject {
    int32_t m_RankStart = 0;
    int32_t m_RankEnd = 0;
    CArray<CAward, 12> m_Awards;

    void fields(auto& wire) {
        wire(m_RankStart, "m_RankStart");
        wire(m_RankEnd, "m_RankEnd");
        wire(m_Awards, "m_Awards");
    }
};

/// The event's table of awards.
struct CAnsGetRankActiveAwardInfo : CAnsMsgBase<kMsgGetRankActiveAwardInfo> {
    CArray<CArenaRankAwardItem, 15> m_RankAwards;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_RankAwards, "m_RankAwards");
    }
};

}  // namespace qk
