#pragma once

#include "netpackets/message.h"
#include "netpackets/messages/records.h"

// Daily activities, free boxes, login-day and level awards, gift codes. Times are seconds from now.

namespace qk {

/// One activity, with the player's progress.
struct CActiveDoneInfo : CCodeObject {
    int32_t m_ActiveType = 0;
    int32_t m_ActiveID = 0;
    CSizeString<50> m_Title;
    int32_t m_ActiveStatus = 0;
    int32_t m_ToStartTime = 0;
    int32_t m_ToEndTime = 0;
    int32_t m_Target = 0;
    int32_t m_HaveDone = 0;
    CSizeString<200> m_Introduce;
    int32_t m_Award = 0;

    void fields(auto& wire) {
        wire(m_ActiveType, "m_ActiveType");
        wire(m_ActiveID, "m_ActiveID");
        wire(m_Title, "m_Title");
        wire(m_ActiveStatus, "m_ActiveStatus");
        wire(m_ToStartTime, "m_ToStartTime");
        wire(m_ToEndTime, "m_ToEndTime");
        wire(m_Target, "m_Target");
        wire(m_HaveDone, "m_HaveDone");
        wire(m_Introduce, "m_Introduce");
        wire.since(1);
        wire(m_Award, "m_Award");
    }
};

/// Asks for the list of activities.
struct CReqGetActiveInfo : CReqMsgBase<kMsgGetActiveInfo> {};

/// The list of activities.
struct CAnsGetActiveInfo : CAnsMsgBase<kMsgGetActiveInfo> {
    CArray<CActiveDoneInfo, 30> m_Active;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Active, "m_Active");
    }
};

/// Claims an activity's award.
struct CReqGetActiveAward : CReqMsgBase<kMsgGetActiveAward> {
    int32_t m_Type = 0;
    int32_t m_ActiveID = 0;

    void fields(auto& wire) {
        wire(m_Type, "m_Type");
        wire(m_ActiveID, "m_ActiveID");
    }
};

/// An activity's award was claimed.
struct CAnsGetActiveAward : CAnsMsgBase<kMsgGetActiveAward> {
    CArray<CAward, 12> m_Awards;
    int32_t m_Status = 0;  ///< The activity's new `m_ActiveStatus`.
    int32_t m_ActiveID = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Awards, "m_Awards");
        wire(m_Status, "m_Status");
        wire(m_ActiveID, "m_ActiveID");
    }
};

/// Asks about the free boxes.
struct CReqGetFreeBStatus : CReqMsgBase<kMsgGetFreeBStatus> {};

/// When each of the three free boxes can be opened.
struct CAnsGetFreeBStatus : CAnsMsgBase<kMsgGetFreeBStatus> {
    int32_t m_CBCDTime = 0;
    int32_t m_CBLastTimes = 0;  ///< Openings left of the box CB.
    int32_t m_SBCDTime = 0;
    int32_t m_GBCDTime = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_CBCDTime, "m_CBCDTime");
        wire(m_CBLastTimes, "m_CBLastTimes");
        wire(m_SBCDTime, "m_SBCDTime");
        wire(m_GBCDTime, "m_GBCDTime");
    }
};

/// Opens a free box.
struct CReqGetFreeBox : CReqMsgBase<kMsgGetFreeBox> {
    int16_t m_BoxType = 0;  ///< 1 is the box CB, 2 SB and 3 GB.

    void fields(auto& wire) { wire(m_BoxType, "m_BoxType"); }
};

/// A free box was opened.
struct CAnsGetFreeBox : CAnsMsgBase<kMsgGetFreeBox> {
    int16_t m_Reserved1 = 0;
    int32_t m_CDTime = 0;
    CArray<CAward, 12> m_Awards;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Reserved1, "m_Reserved1");
        wire(m_CDTime, "m_CDTime");
        wire(m_Awards, "m_Awards");
    }
};

/// Asks about the timed reward.
struct CReqGetChickenStatus : CReqMsgBase<kMsgGetChikenStatus> {};

/// When today's timed reward can be claimed.
struct CAnsGetChikenStatus : CAnsMsgBase<kMsgGetChikenStatus> {
    int32_t m_ToStartTime = 0;
    int32_t m_ToEndTime = 0;
    int16_t m_HadGet = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_ToStartTime, "m_ToStartTime");
        wire(m_ToEndTime, "m_ToEndTime");
        wire(m_HadGet, "m_HadGet");
    }
};

/// Claims the timed reward.
struct CReqGetChickenAward : CReqMsgBase<kMsgGetChickenAward> {};

/// The timed reward was claimed.
struct CAnsGetChickenAward : CAnsMsgBase<kMsgGetChickenAward> {
    CArray<CAward, 12> m_Awards;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Awards, "m_Awards");
    }
};

/// The award for a number of login days.
struct MsgLoginDayAwardItem : CCodeObject {
    int32_t DayCount = 0;
    CArray<CAward, 12> Award;

    void fields(auto& wire) {
        wire(DayCount, "DayCount");
        wire(Award, "Award");
    }
};

/// Asks for the login-day awards.
struct CReqLoginDayAwardInfo : CReqMsgBase<kMsgLoginDayAwardInfo> {};

/// The table of login-day awards. No `m_Result` on the wire.
struct CAnsLoginDayAwardInfo : CAnsMsgBase<kMsgLoginDayAwardInfo> {
    int32_t m_LoginDayTotal = 0;
    CArray<uint8_t, 60> m_ApplyDayMap;  ///< The `DayCount` of each row taken.
    CArray<MsgLoginDayAwardItem, 60> m_CfgAward;

    void fields(auto& wire) {
        wire(m_LoginDayTotal, "m_LoginDayTotal");
        wire(m_ApplyDayMap, "m_ApplyDayMap");
        wire(m_CfgAward, "m_CfgAward");
    }
};

/// Claims a login-day award.
struct CReqLoginDayAwardApply : CReqMsgBase<kMsgLoginDayAwardApply> {
    int32_t m_ApplyDay = 0;

    void fields(auto& wire) { wire(m_ApplyDay, "m_ApplyDay"); }
};

/// A login-day award was claimed. No `m_Result` on the wire.
struct CAnsLoginDayAwardApply : CAnsMsgBase<kMsgLoginDayAwardApply> {
    CArray<CAward, 12> m_Award;
    CArray<uint8_t, 60> m_ApplyDayMap;

    void fields(auto& wire) {
        wire(m_Award, "m_Award");
        wire(m_ApplyDayMap, "m_ApplyDayMap");
    }
};

/// The award for a role level.
struct MsgLevelAwardItem : CCodeObject {
    int32_t Level = 0;
    CArray<CAward, 12> Award;

    void fields(auto& wire) {
        wire(Level, "Level");
        wire(Award, "Award");
    }
};

/// Asks for the level awards.
struct CReqLevelAwardInfo : CReqMsgBase<kMsgLevelAwardInfo> {};

/// The table of level awards. No `m_Result` on the wire.
struct CAnsLevelAwardInfo : CAnsMsgBase<kMsgLevelAwardInfo> {
    CArray<uint8_t, 20> m_ApplyLevMap;  ///< The `Level` of each row taken.
    CArray<MsgLevelAwardItem, 20> m_CfgAward;

    void fields(auto& wire) {
        wire(m_ApplyLevMap, "m_ApplyLevMap");
        wire(m_CfgAward, "m_CfgAward");
    }
};

/// Claims a level award.
struct CReqLevelAwardApply : CReqMsgBase<kMsgLevelAwardApply> {
    int32_t m_ApplyLevel = 0;

    void fields(auto& wire) { wire(m_ApplyLevel, "m_ApplyLevel"); }
};

/// A level award was claimed. No `m_Result` on the wire.
struct CAnsLevelAwardApply : CAnsMsgBase<kMsgLevelAwardApply> {
    CArray<CAward, 12> m_Award;
    CArray<uint8_t, 20> m_ApplyLevMap;

    void fields(auto& wire) {
        wire(m_Award, "m_Award");
        wire(m_ApplyLevMap, "m_ApplyLevMap");
    }
};

/// Redeems a gift code.
struct CReqActivationCodeExchange : CReqMsgBase<kMsgActivationCodeExchange> {
    CSizeString<64> m_Code;

    void fields(auto& wire) { wire(m_Code, "m_Code"); }
};

/// What a gift code gave.
struct CAnsActivationCodeExchange : CAnsMsgBase<kMsgActivationCodeExchange> {
    CArray<CAward, 12> m_Awards;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Awards, "m_Awards");
    }
};

}  // namespace qk
