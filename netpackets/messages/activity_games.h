#pragma once

#include "netpackets/message.h"
#include "netpackets/messages/records.h"

// The shooting game, the seven-day cards and the recharge rebate of the activity bar.

namespace qk {

struct CReqShootGetLastWinner : CReqMsgBase<kMsgShootGetLastWinner> {};

/// The shooting game's period and its last winner.
struct CAnsShootGetLastWinner : CAnsMsgBase<kMsgShootGetLastWinner> {
    uint64_t m_Uid = 0;
    CSizeString<40> m_Name;
    int32_t m_Silver = 0;
    int32_t m_BeginTime = 0;
    int32_t m_EndTime = 0;
    int16_t m_FreeTimesPerDay = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Uid, "m_Uid");
        wire(m_Name, "m_Name");
        wire(m_Silver, "m_Silver");
        wire(m_BeginTime, "m_BeginTime");
        wire(m_EndTime, "m_EndTime");
        wire(m_FreeTimesPerDay, "m_FreeTimesPerDay");
    }
};

struct CReqShootGetInfo : CReqMsgBase<kMsgShootGetInfo> {};

/// The targets, the shots left and the prize pool.
struct CAnsShootGetInfo : CAnsMsgBase<kMsgShootGetInfo> {
    CArray<int32_t, 12> m_Npcs;
    int32_t m_iLastFreeTimes = 0;
    int32_t m_iLastBuyTimes = 0;
    int32_t m_iPoolSilver = 0;
    int32_t m_ShootCost = 0;
    CArray<uint8_t, 12> m_hasShootNpcIndex;  ///< Indexes into `m_Npcs` of those hit.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Npcs, "m_Npcs");
        wire(m_iLastFreeTimes, "m_iLastFreeTimes");
        wire(m_iLastBuyTimes, "m_iLastBuyTimes");
        wire(m_iPoolSilver, "m_iPoolSilver");
        wire(m_ShootCost, "m_ShootCost");
        wire.since(1);
        wire(m_hasShootNpcIndex, "m_hasShootNpcIndex");
    }
};

struct CReqShoot : CReqMsgBase<kMsgShoot> {
    uint8_t m_Index = 0;  ///< The target, from 0.

    void fields(auto& wire) {
        wire.since(1);
        wire(m_Index, "m_Index");
    }
};

/// What a shot gave.
struct CAnsShoot : CAnsMsgBase<kMsgShoot> {
    CArray<CAward, 12> m_Awards;
    uint8_t m_AwardType = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Awards, "m_Awards");
        wire(m_AwardType, "m_AwardType");
    }
};

/// One of the seven cards.
struct CSevenDaysAwardItem : CCodeObject {
    CAward m_Award;
    uint8_t m_Turned = 0;

    void fields(auto& wire) {
        wire(m_Award, "m_Award");
        wire(m_Turned, "m_Turned");
    }
};

struct CReqSevenDaysGetInfo : CReqMsgBase<kMsgSevenDaysGetInfo> {};

/// The seven cards and the event's period.
struct CAnsSevenDaysGetInfo : CAnsMsgBase<kMsgSevenDaysGetInfo> {
    int32_t m_beginTime = 0;
    int32_t m_endTime = 0;
    CArray<CSevenDaysAwardItem, 7> m_CardInfo;
    uint8_t m_Turned = 0;  ///< Non-zero: today's card is turned.
    uint8_t m_Shuffled = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_beginTime, "m_beginTime");
        wire(m_endTime, "m_endTime");
        wire(m_CardInfo, "m_CardInfo");
        wire(m_Turned, "m_Turned");
        wire.since(1);
        wire(m_Shuffled, "m_Shuffled");
    }
};

/// Shuffles, whatever its name says.
struct CReqSevenDaysTurnCard : CReqMsgBase<kMsgSevenDaysTurnCard> {};

/// The award that the shuffle has fixed for today.
struct CAnsSevenDaysTurnCard : CAnsMsgBase<kMsgSevenDaysTurnCard> {
    CArray<CAward, 12> m_Awards;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Awards, "m_Awards");
    }
};

/// Turns a card.
struct CReqSevenDaysGetAward : CReqMsgBase<kMsgSevenDaysGetAward> {
    uint8_t m_Pos = 0;  ///< From 1.

    void fields(auto& wire) {
        wire.since(1);
        wire(m_Pos, "m_Pos");
    }
};

/// A card's award was taken.
struct CAnsSevenDaysGetAward : CAnsMsgBase<kMsgSevenDaysGetAward> {
    CArray<CAward, 12> m_Awards;
    uint8_t m_Pos = 0;  ///< Where the card is shown, from 1.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Awards, "m_Awards");
        wire.since(1);
        wire(m_Pos, "m_Pos");
    }
};

/// The rebate of one day.
struct CMammonData : CCodeObject {
    uint32_t m_Silver = 0;
    uint32_t m_Gold = 0;
    uint32_t m_Time = 0;

    void fields(auto& wire) {
        wire(m_Silver, "m_Silver");
        wire(m_Gold, "m_Gold");
        wire(m_Time, "m_Time");
    }
};

struct CReqMommonGetInfo : CReqMsgBase<kMsgMommonGetInfo> {};

/// The rebate, day by day.
struct CAnsMommonGetInfo : CAnsMsgBase<kMsgMommonGetInfo> {
    CArray<CMammonData, 12> m_mommonData;
    CArray<uint32_t, 12> m_hasReceiveDay;  ///< Indexes of the days taken.
    uint32_t m_allSilver = 0;
    uint32_t m_allGold = 0;
    int32_t m_lastDay = 0;  ///< The days of the run that are still to come.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_mommonData, "m_mommonData");
        wire(m_hasReceiveDay, "m_hasReceiveDay");
        wire(m_allSilver, "m_allSilver");
        wire(m_allGold, "m_allGold");
        wire(m_lastDay, "m_lastDay");
    }
};

struct CReqMommonGetAward : CReqMsgBase<kMsgMommonGetAward> {
    uint32_t m_Day = 0;  ///< From 0.

    void fields(auto& wire) { wire(m_Day, "m_Day"); }
};

/// One day's rebate was taken.
struct CAnsMommonGetAward : CAnsMsgBase<kMsgMommonGetAward> {
    CArray<CAward, 12> m_Awards;
    uint32_t m_iIndex = 0;  ///< The day's index.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Awards, "m_Awards");
        wire(m_iIndex, "m_iIndex");
    }
};

}  // namespace qk
