#pragma once

#include "netpackets/message.h"
#include "netpackets/messages/records.h"

// Master and slave. Times are seconds from now.

namespace qk {

/// One slave of a list.
struct CSocialSlaveList : CCodeObject {
    int32_t m_Uid = 0;  ///< The only 32-bit uid; it is sign-extended for comparing.
    int32_t m_Level = 0;
    CSizeString<40> m_Name;
    int16_t m_IconIdx = 0;
    int16_t m_Sex = 0;
    int32_t m_RemainTime = 0;  ///< Until the release.
    int32_t m_HaveHand = 0;    ///< Silver handed over so far.
    int32_t m_ProtectTime = 0;
    int32_t m_PointCDTime = 0;  ///< Until the slave can be taught again.
    int32_t m_RemainTime2 = 0;  ///< Until the tax can be collected.

    void fields(auto& wire) {
        wire(m_Uid, "m_Uid");
        wire(m_Level, "m_Level");
        wire(m_Name, "m_Name");
        wire(m_IconIdx, "m_IconIdx");
        wire(m_Sex, "m_Sex");
        wire(m_RemainTime, "m_RemainTime");
        wire(m_HaveHand, "m_HaveHand");
        wire(m_ProtectTime, "m_ProtectTime");
        wire(m_PointCDTime, "m_PointCDTime");
        wire(m_RemainTime2, "m_RemainTime2");
    }
};

/// The owner of a slave.
struct CSocialSlaveOwner : CCodeObject {
    uint64_t m_Uid = 0;
    int32_t m_Level = 0;
    CSizeString<40> m_Name;
    int16_t m_IconIdx = 0;
    int16_t m_Sex = 0;
    int32_t m_RemainTime = 0;  ///< Until the slave's release.
    int32_t m_ProtectTime = 0;
    int32_t m_FlatterCDTime = 0;

    void fields(auto& wire) {
        wire(m_Uid, "m_Uid");
        wire(m_Level, "m_Level");
        wire(m_Name, "m_Name");
        wire(m_IconIdx, "m_IconIdx");
        wire(m_Sex, "m_Sex");
        wire(m_RemainTime, "m_RemainTime");
        wire(m_ProtectTime, "m_ProtectTime");
        wire(m_FlatterCDTime, "m_FlatterCDTime");
    }
};

/// The other player of a slave action.
struct CUBData : CCodeObject {
    uint64_t m_Uid = 0;
    CSizeString<40> m_Name;
    int16_t m_Sex = 0;
    int32_t m_Level = 0;
    int16_t m_IconIdx = 0;

    void fields(auto& wire) {
        wire(m_Uid, "m_Uid");
        wire(m_Name, "m_Name");
        wire(m_Sex, "m_Sex");
        wire(m_Level, "m_Level");
        wire(m_IconIdx, "m_IconIdx");
    }
};

/// The player's own standing.
struct CAnsInSocialInter : CAnsMsgBase<kMsgInSocialInter> {
    int32_t m_Status = 0;    ///< 2 a slave, 3 an owner of slaves, else free.
    int32_t m_TopLimit = 0;  ///< The most slaves that the player may hold.
    int32_t m_EscapeWarTime = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Status, "m_Status");
        wire(m_TopLimit, "m_TopLimit");
        wire.since(1);
        wire(m_EscapeWarTime, "m_EscapeWarTime");
    }
};

/// The player's slaves.
struct CAnsSlaveList : CAnsMsgBase<kMsgSlaveList> {
    CArray<CSocialSlaveList, 50> m_Slaves;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Slaves, "m_Slaves");
    }
};

/// Another player's slaves.
struct CAnsGetOwnerSlaveList : CAnsMsgBase<kMsgGetOwnerSlaveList> {
    uint64_t m_Uid = 0;
    CArray<CSocialSlaveList, 50> m_SlaveList;
    CSizeString<40> m_OwnerName;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Uid, "m_Uid");
        wire(m_SlaveList, "m_SlaveList");
        wire(m_OwnerName, "m_OwnerName");
    }
};

/// The player's owner.
struct CAnsSlaveOwnerInfo : CAnsMsgBase<kMsgSlaveOwnerInfo> {
    CSocialSlaveOwner m_SlaveOwner;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_SlaveOwner, "m_SlaveOwner");
    }
};

/// Another player's owner.
struct CAnsGetOwnerInfo : CAnsMsgBase<kMsgGetOwnerInfo> {
    uint64_t m_Uid = 0;
    CSocialSlaveOwner m_OwnerInfo;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Uid, "m_Uid");
        wire(m_OwnerInfo, "m_OwnerInfo");
    }
};

/// The combat to enslave a player.
struct CAnsAddSlave : CAnsMsgBase<kMsgAddSlave> {
    CUBData m_SlaveData;
    int32_t m_CombatId = 0;
    int32_t m_PVPAward = 0;  ///< Silver; non-zero after a win.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_SlaveData, "m_SlaveData");
        wire(m_CombatId, "m_CombatId");
        wire(m_PVPAward, "m_PVPAward");
    }
};

/// The combat against the player's owner.
struct CAnsReactOwner : CAnsMsgBase<kMsgReactOwner> {
    int32_t m_RemainTime = 0;
    int32_t m_ProtectTime = 0;
    int32_t m_TaxSlaveMaster = 0;
    int32_t m_CombatId = 0;
    int32_t m_PVPAward = 0;  ///< Silver won.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_RemainTime, "m_RemainTime");
        wire(m_ProtectTime, "m_ProtectTime");
        wire(m_TaxSlaveMaster, "m_TaxSlaveMaster");
        wire(m_CombatId, "m_CombatId");
        wire(m_PVPAward, "m_PVPAward");
    }
};

/// The combat to free another player's slave.
struct CAnsSaveSlave : CAnsMsgBase<kMsgSaveSlave> {
    CUBData m_SlaveData;
    int32_t m_Token = 0;
    int32_t m_CombatId = 0;
    int32_t m_PVPAward = 0;  ///< Silver; non-zero after a win.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_SlaveData, "m_SlaveData");
        wire(m_Token, "m_Token");
        wire(m_CombatId, "m_CombatId");
        wire(m_PVPAward, "m_PVPAward");
    }
};

/// The combat to take another owner's slave.
struct CAnsRobSlave : CAnsMsgBase<kMsgRobSlave> {
    CUBData m_SlaveData;
    int32_t m_Token = 0;
    int32_t m_CombatId = 0;
    int32_t m_PVPAward = 0;  ///< Silver; non-zero after a win.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_SlaveData, "m_SlaveData");
        wire(m_Token, "m_Token");
        wire(m_CombatId, "m_CombatId");
        wire(m_PVPAward, "m_PVPAward");
    }
};

/// A slave was freed with gold.
struct CAnsUseGoldSave : CAnsMsgBase<kMsgUseGoldSave> {
    int32_t m_Gold = 0;
    CUBData m_SlaveData;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Gold, "m_Gold");
        wire(m_SlaveData, "m_SlaveData");
    }
};

/// A slave was taken with gold.
struct CAnsUseGoldRob : CAnsMsgBase<kMsgUseGoldRob> {
    CUBData m_SlaveData;
    int32_t m_Gold = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_SlaveData, "m_SlaveData");
        wire(m_Gold, "m_Gold");
    }
};

/// The player let a slave go.
struct CAnsReleaseSlave : CAnsMsgBase<kMsgReleaseSlave> {
    CUBData m_SlaveData;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_SlaveData, "m_SlaveData");
    }
};

/// The player punished a slave.
struct CAnsPunishSlave : CAnsMsgBase<kMsgPunishSlave> {
    uint64_t m_SlaveID = 0;
    int32_t m_RemainTime = 0;
    int32_t m_ProtectTime = 0;
    int32_t m_Gold = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_SlaveID, "m_SlaveID");
        wire(m_RemainTime, "m_RemainTime");
        wire(m_ProtectTime, "m_ProtectTime");
        wire(m_Gold, "m_Gold");
    }
};

/// The player taught a slave.
struct CAnsPointSlave : CAnsMsgBase<kMsgPointSlave> {
    uint64_t m_SlaveID = 0;
    int32_t m_RemainTime = 0;
    int32_t m_ProtectTime = 0;
    int32_t m_PointCDTime = 0;
    CArray<CAward, 12> m_Awards;
    uint16_t m_Type = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_SlaveID, "m_SlaveID");
        wire(m_RemainTime, "m_RemainTime");
        wire(m_ProtectTime, "m_ProtectTime");
        wire(m_PointCDTime, "m_PointCDTime");
        wire.since(1);
        wire(m_Awards, "m_Awards");
        wire(m_Type, "m_Type");
    }
};

/// The player flattered the owner.
struct CAnsFlatterOwner : CAnsMsgBase<kMsgFlatterOwner> {
    int32_t m_RemainTime = 0;
    int32_t m_ProtectTime = 0;
    int32_t m_FlatterCDTime = 0;
    int32_t m_TaxSlaveMaster = 0;
    int32_t m_LastPointTime = 0;
    int32_t m_LastFlatterTime = 0;
    int32_t m_HandtoSlaveOwner = 0;
    CArray<CAward, 12> m_Award;
    uint16_t m_Type = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_RemainTime, "m_RemainTime");
        wire(m_ProtectTime, "m_ProtectTime");
        wire(m_FlatterCDTime, "m_FlatterCDTime");
        wire(m_TaxSlaveMaster, "m_TaxSlaveMaster");
        wire(m_LastPointTime, "m_LastPointTime");
        wire(m_LastFlatterTime, "m_LastFlatterTime");
        wire(m_HandtoSlaveOwner, "m_HandtoSlaveOwner");
        wire.since(1);
        wire(m_Award, "m_Award");
        wire(m_Type, "m_Type");
    }
};

/// The player tried to escape.
struct CAnsSlaveEscape : CAnsMsgBase<kMsgSlaveEscape> {
    int32_t m_Gold = 0;
    int32_t m_RemainTime = 0;  ///< 0: the player is free.
    int32_t m_ProtectTime = 0;
    int32_t m_TaxSlaveMaster = 0;
    int32_t m_LastPointTime = 0;
    int32_t m_LastFlatterTime = 0;
    int32_t m_HandtoSlaveOwner = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Gold, "m_Gold");
        wire(m_RemainTime, "m_RemainTime");
        wire(m_ProtectTime, "m_ProtectTime");
        wire(m_TaxSlaveMaster, "m_TaxSlaveMaster");
        wire(m_LastPointTime, "m_LastPointTime");
        wire(m_LastFlatterTime, "m_LastFlatterTime");
        wire(m_HandtoSlaveOwner, "m_HandtoSlaveOwner");
    }
};

/// The gold price of a slave action.
struct CAnsGetSlaveCostGold : CAnsMsgBase<kMsgGetSlaveCostGold> {
    int32_t m_Gold = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Gold, "m_Gold");
    }
};

}  // namespace qk
