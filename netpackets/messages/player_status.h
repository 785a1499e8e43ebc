#pragma once

#include "netpackets/message.h"
#include "netpackets/messages/records.h"

// Changes of the player's values, and answers about them. Times are seconds from now.

namespace qk {

/// The player's current values, and every bag entry that changed.
struct CPushUserChangeInfo : CNoticeMsgBase<kMsgPushUserChangeInfo> {
    int16_t m_Level = 0;
    int32_t m_Exp = 0;
    uint8_t m_VipLevel = 0;
    int32_t m_Gold = 0;
    int32_t m_Silver = 0;
    int32_t m_BlueSoul = 0;
    int32_t m_PurpleSoul = 0;
    int32_t m_OrangleSoul = 0;
    int16_t m_Energy = 0;  ///< Health points.
    int32_t m_Token = 0;
    int32_t m_TaskMap = 0;
    int32_t m_TaskPos = 0;
    int32_t m_TaskSubPos = 0;
    int32_t m_TaskStep = 0;
    CArray<CChangeAward, 12> m_ChangeList;
    CArray<CCombatHero, 12> m_ChangeHerosInfo;
    CArray<CCombatEquip, 12> m_ChangeEquipsInfo;
    int32_t m_Attain = 0;  ///< Attainment points; there only if `__ver__` is 3 or more.

    void fields(auto& wire) {
        wire(m_Level, "m_Level");
        wire(m_Exp, "m_Exp");
        wire(m_VipLevel, "m_VipLevel");
        wire(m_Gold, "m_Gold");
        wire(m_Silver, "m_Silver");
        wire(m_BlueSoul, "m_BlueSoul");
        wire(m_PurpleSoul, "m_PurpleSoul");
        wire(m_OrangleSoul, "m_OrangleSoul");
        wire(m_Energy, "m_Energy");
        wire(m_Token, "m_Token");
        wire(m_TaskMap, "m_TaskMap");
        wire(m_TaskPos, "m_TaskPos");
        wire(m_TaskSubPos, "m_TaskSubPos");
        wire(m_TaskStep, "m_TaskStep");
        wire(m_ChangeList, "m_ChangeList");
        wire.since(1);
        wire(m_ChangeHerosInfo, "m_ChangeHerosInfo");
        wire.since(2);
        wire(m_ChangeEquipsInfo, "m_ChangeEquipsInfo");
        wire.since(3);
        wire(m_Attain, "m_Attain");
    }
};

/// A small event with up to four numbers.
struct CNoticeClient : CNoticeMsgBase<kMsgNoticeClient> {
    int32_t m_MsgId = 0;  ///< 7 level-up check, 13 usable formation slots, 24 new mail.
    int64_t m_Data1 = 0;
    int64_t m_Data2 = 0;
    int32_t m_Data3 = 0;
    int32_t m_Data4 = 0;

    void fields(auto& wire) {
        wire(m_MsgId, "m_MsgId");
        wire(m_Data1, "m_Data1");
        wire(m_Data2, "m_Data2");
        wire(m_Data3, "m_Data3");
        wire(m_Data4, "m_Data4");
    }
};

/// The player's strength changed.
struct CPushUserSword : CNoticeMsgBase<kMsgPushUserSword> {
    int32_t m_Sword = 0;

    void fields(auto& wire) { wire(m_Sword, "m_Sword"); }
};

/// Extra experience from a festival.
struct CExtraExpGetPush : CNoticeMsgBase<kMsgExtraExpGetPush> {
    int32_t m_Param = 0;  ///< 11 and 100 each play an animation.
    int32_t m_Exp = 0;

    void fields(auto& wire) {
        wire(m_Param, "m_Param");
        wire(m_Exp, "m_Exp");
    }
};

/// A text to show as a tip at once.
struct CNotifyPush : CNoticeMsgBase<kMsgNotifyPush> {
    CSizeString<128> m_Tips;

    void fields(auto& wire) { wire(m_Tips, "m_Tips"); }
};

/// The role reached a new level.
struct CPlayerLevelUp : CNoticeMsgBase<kMsgPlayerLevelUp> {
    int32_t m_currLevel = 0;
    int32_t m_awardGold = 0;
    int32_t m_awardMoney = 0;

    void fields(auto& wire) {
        wire(m_currLevel, "m_currLevel");
        wire(m_awardGold, "m_awardGold");
        wire(m_awardMoney, "m_awardMoney");
    }
};

/// Refills the formation's life. It has no answer.
struct CReqfullblood : CReqMsgBase<kMsgFullBlood> {};

/// Asks when health and tokens recover.
struct CReqGetMineStatus : CReqMsgBase<kMsgGetMineStatus> {};

/// When health and tokens recover.
struct CAnsGetMineStatus : CAnsMsgBase<kMsgGetMineStatus> {
    int32_t m_RecoverEnergyTime = 0;  ///< Until health is full.
    int32_t m_RecoverTokenTime = 0;
    int32_t m_NextEnergyRecoverTime = 0;  ///< Until the next point.
    int32_t m_NextTokenRecoverTime = 0;
    int32_t m_PreEnergyRecoverCD = 0;  ///< Between two points.
    int32_t m_PreTokenRecoverCD = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_RecoverEnergyTime, "m_RecoverEnergyTime");
        wire(m_RecoverTokenTime, "m_RecoverTokenTime");
        wire.since(1);
        wire(m_NextEnergyRecoverTime, "m_NextEnergyRecoverTime");
        wire(m_NextTokenRecoverTime, "m_NextTokenRecoverTime");
        wire(m_PreEnergyRecoverCD, "m_PreEnergyRecoverCD");
        wire(m_PreTokenRecoverCD, "m_PreTokenRecoverCD");
    }
};

/// Stores the client's four slots on the server. It has no answer.
struct CReqSetClientData : CReqMsgBase<kMsgSetClientData> {
    uint64_t m_Uid = 0;
    int32_t m_ClientData1 = 0;
    int32_t m_ClientData2 = 0;
    int32_t m_ClientData3 = 0;
    int32_t m_ClientData4 = 0;

    void fields(auto& wire) {
        wire(m_Uid, "m_Uid");
        wire(m_ClientData1, "m_ClientData1");
        wire(m_ClientData2, "m_ClientData2");
        wire(m_ClientData3, "m_ClientData3");
        wire(m_ClientData4, "m_ClientData4");
    }
};

/// Asks for those slots.
struct CReqGetClientData : CReqMsgBase<kMsgGetClientData> {};

/// The four slots that the client keeps on the server.
struct CAnsGetClientData : CAnsMsgBase<kMsgGetClientData> {
    CArray<int32_t, 4> m_ClientData;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_ClientData, "m_ClientData");
    }
};

/// Ends the player's truce. It has no answer.
struct CReqClearEscape : CReqMsgBase<kMsgClearEscape> {};

/// Asks how long the truce lasts.
struct CReqGetEscapeTime : CReqMsgBase<kMsgGetEscapeTime> {};

/// How long the player's truce lasts.
struct CAnsGetEscapeTime : CAnsMsgBase<kMsgGetEscapeTime> {
    int32_t m_EscapeTime = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_EscapeTime, "m_EscapeTime");
    }
};

}  // namespace qk
