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

/// Asks for the player's own standing.
struct CReqInSocialInter : CReqMsgBase<kMsgInSocialInter> {};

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

/// Asks for the player's slaves.
struct CReqSlaveList : CReqMsgBase<kMsgSlaveList> {};

/// The player's slaves.
struct CAnsSlaveList : CAnsMsgBase<kMsgSlaveList> {
    CArray<CSocialSlaveList, 50> m_Slaves;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Slaves, "m_Slaves");
    }
};

/// Asks for another player's slaves.
struct CReqGetOwnerSlaveList : CReqMsgBase<kMsgGetOwnerSlaveList> {
    uint64_t m_Uid = 0;

    void fields(auto& wire) { wire(m_Uid, "m_Uid"); }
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

/// Asks for the player's owner.
struct CReqSlaveOwnerInfo : CReqMsgBase<kMsgSlaveOwnerInfo> {};

/// The player's owner.
struct CAnsSlaveOwnerInfo : CAnsMsgBase<kMsgSlaveOwnerInfo> {
    CSocialSlaveOwner m_SlaveOwner;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_SlaveOwner, "m_SlaveOwner");
    }
};

/// Asks for another player's owner.
struct CReqGetOwnerInfo : CReqMsgBase<kMsgGetOwnerInfo> {
    uint64_t m_Uid = 0;

    void fields(auto& wire) { wire(m_Uid, "m_Uid"); }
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

/// Attacks a free player.
struct CReqAddSlave : CReqMsgBase<kMsgAddSlave> {
    uint64_t m_Uid = 0;

    void fields(auto& wire) { wire(m_Uid, "m_Uid"); }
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

/// Attacks the player's owner.
struct CReqReactOwner : CReqMsgBase<kMsgReactOwner> {};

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

/// Attacks a slave's owner to free the slave.
struct CReqSaveSlave : CReqMsgBase<kMsgSaveSlave> {
    uint64_t m_SlaveID = 0;

    void fields(auto& wire) { wire(m_SlaveID, "m_SlaveID"); }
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

/// Attacks a slave's owner to take the slave.
struct CReqRobSlave : CReqMsgBase<kMsgRobSlave> {
    uint64_t m_SlaveID = 0;

    void fields(auto& wire) { wire(m_SlaveID, "m_SlaveID"); }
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

/// Frees a slave with gold.
struct CReqUseGoldSave : CReqMsgBase<kMsgUseGoldSave> {
    uint64_t m_SlaveID = 0;

    void fields(auto& wire) { wire(m_SlaveID, "m_SlaveID"); }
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

/// Takes a slave with gold.
struct CReqUseGoldRob : CReqMsgBase<kMsgUseGoldRob> {
    uint64_t m_SlaveID = 0;

    void fields(auto& wire) { wire(m_SlaveID, "m_SlaveID"); }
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

/// Lets a slave go.
struct CReqReleaseSlave : CReqMsgBase<kMsgReleaseSlave> {
    uint64_t m_SlaveID = 0;

    void fields(auto& wire) { wire(m_SlaveID, "m_SlaveID"); }
};

/// The player let a slave go.
struct CAnsReleaseSlave : CAnsMsgBase<kMsgReleaseSlave> {
    CUBData m_SlaveData;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_SlaveData, "m_SlaveData");
    }
};

/// Punishes a slave, for gold.
struct CReqPunishSlave : CReqMsgBase<kMsgPunishSlave> {
    uint64_t m_SlaveID = 0;

    void fields(auto& wire) { wire(m_SlaveID, "m_SlaveID"); }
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

/// Teaches a slave.
struct CReqPointSlave : CReqMsgBase<kMsgPointSlave> {
    uint64_t m_SlaveID = 0;
    int16_t m_Type = 0;  ///< 1 to 3.

    void fields(auto& wire) {
        wire(m_SlaveID, "m_SlaveID");
        wire.since(1);
        wire(m_Type, "m_Type");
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

/// Flatters the owner.
struct CReqFlatterOwner : CReqMsgBase<kMsgFlatterOwner> {
    int16_t m_Type = 0;  ///< 1 to 3.

    void fields(auto& wire) {
        wire.since(1);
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

/// Leaves the owner, for gold.
struct CReqSlaveEscape : CReqMsgBase<kMsgSlaveEscape> {};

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

/// Asks what a slave action costs.
struct CReqGetSlaveCostGold : CReqMsgBase<kMsgGetSlaveCostGold> {
    int32_t m_Type = 0;  ///< 1 punish, 2 save, 3 rob, 4 escape.
    uint64_t m_ObjectUid = 0;

    void fields(auto& wire) {
        wire(m_Type, "m_Type");
        wire(m_ObjectUid, "m_ObjectUid");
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
