#pragma once

#include "netpackets/message.h"
#include "netpackets/messages/records.h"

// Secret books: composing, robbing fragments and upgrading.

namespace qk {

/// Starts composing a book; a blank page stands in for each missing fragment.
struct CReqCompose : CReqMsgBase<kMsgCompose> {
    int32_t m_SecretID = 0;

    void fields(auto& wire) { wire(m_SecretID, "m_SecretID"); }
};

/// A book joined the compose queue.
struct CAnsCompose : CAnsMsgBase<kMsgCompose> {
    int32_t m_LastTime = 0;
    int32_t m_PremCost = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_LastTime, "m_LastTime");
        wire.since(1);
        wire(m_PremCost, "m_PremCost");
    }
};

/// One book of the compose queue.
struct CComposeItem : CCodeObject {
    static constexpr int32_t kIdle = -1;

    int32_t m_SecretID = 0;
    CArray<CArray<int32_t, 2>, 6> m_MateriaStatus;
    int32_t m_LastTime = 0;  ///< Seconds until it is done, or `kIdle`; below that it is done.

    void fields(auto& wire) {
        wire(m_SecretID, "m_SecretID");
        wire(m_MateriaStatus, "m_MateriaStatus");
        wire(m_LastTime, "m_LastTime");
    }
};

struct CReqGetComposeList : CReqMsgBase<kMsgGetComposeList> {};

/// The compose queue.
struct CAnsGetComposeList : CAnsMsgBase<kMsgGetComposeList> {
    CArray<CComposeItem, 60> m_List;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_List, "m_List");
    }
};

/// A player who can be robbed of a fragment.
struct CRobItem : CCodeObject {
    uint64_t m_Uid = 0;
    CSizeString<40> m_Nick;
    int32_t m_Level = 0;
    uint16_t m_Short1 = 0;  ///< The picture kind: not 0 shows the second row picture.
    int32_t m_Sword = 0;
    uint16_t m_Short2 = 0;  ///< The grade of the odds that a win brings the fragment.
    int32_t m_VipLevel = 0;
    int32_t m_GetExp = 0;
    uint8_t m_Byte1 = 0;
    int32_t m_FailGetExp = 0;
    int32_t m_SuccGetSilver = 0;
    int32_t m_FailGetSilver = 0;

    void fields(auto& wire) {
        wire(m_Uid, "m_Uid");
        wire(m_Nick, "m_Nick");
        wire(m_Level, "m_Level");
        wire(m_Short1, "m_Short1");
        wire(m_Sword, "m_Sword");
        wire(m_Short2, "m_Short2");
        wire(m_VipLevel, "m_VipLevel");
        wire.since(1);
        wire(m_GetExp, "m_GetExp");
        wire.since(2);
        wire(m_Byte1, "m_Byte1");
        wire.since(3);
        wire(m_FailGetExp, "m_FailGetExp");
        wire(m_SuccGetSilver, "m_SuccGetSilver");
        wire(m_FailGetSilver, "m_FailGetSilver");
    }
};

struct CReqGetRobList : CReqMsgBase<kMsgGetRobList> {
    int32_t m_MateriaID = 0;
    int32_t m_Page = 0;  ///< From 1.

    void fields(auto& wire) {
        wire(m_MateriaID, "m_MateriaID");
        wire(m_Page, "m_Page");
    }
};

/// The players who can be robbed of a fragment.
struct CAnsGetRobList : CAnsMsgBase<kMsgGetRobList> {
    CArray<CRobItem, 10> m_List;
    int32_t m_MateriaID = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_List, "m_List");
        wire(m_MateriaID, "m_MateriaID");
    }
};

struct CReqRobMateria : CReqMsgBase<kMsgRobMateria> {
    uint64_t m_Uid = 0;
    int32_t m_MateriaID = 0;

    void fields(auto& wire) {
        wire(m_Uid, "m_Uid");
        wire(m_MateriaID, "m_MateriaID");
    }
};

/// The combat for a fragment.
struct CAnsRobMateria : CAnsMsgBase<kMsgRobMateria> {
    CArray<CAward, 12> m_Awards;
    int32_t m_Ret = 0;  ///< 1: the fragment was robbed.
    int32_t m_CombatID = 0;
    int32_t m_MateriaID = 0;
    uint64_t m_Uid = 0;
    int32_t m_CostSilver = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Awards, "m_Awards");
        wire(m_Ret, "m_Ret");
        wire(m_CombatID, "m_CombatID");
        wire.since(1);
        wire(m_MateriaID, "m_MateriaID");
        wire(m_Uid, "m_Uid");
        wire(m_CostSilver, "m_CostSilver");
    }
};

/// Collects the book that is being composed.
struct CReqGetSecret : CReqMsgBase<kMsgGetSecret> {
    uint16_t m_Immediately = 0;  ///< 1 pays gold for the time that is left.

    void fields(auto& wire) { wire(m_Immediately, "m_Immediately"); }
};

/// A finished book was taken.
struct CAnsGetSecret : CAnsMsgBase<kMsgGetSecret> {
    int32_t m_SecretID = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_SecretID, "m_SecretID");
    }
};

/// Feeds books of the bag to a book. Positions count from 0.
struct CReqUpSecret : CReqMsgBase<kMsgUpSecret> {
    uint16_t m_PosType = 0;  ///< 1: a formation card wears it. 0: it is in the bag.
    uint16_t m_Pos = 0;
    CArray<uint16_t, 20> m_Src;

    void fields(auto& wire) {
        wire(m_PosType, "m_PosType");
        wire(m_Pos, "m_Pos");
        wire(m_Src, "m_Src");
    }
};

/// A book was upgraded.
struct CAnsUpSecret : CAnsMsgBase<kMsgUpSecret> {
    int16_t m_FieldType = 0;  ///< 1: a formation card wears it. Else it is in the book bag.
    CCombatEquip m_Dest;
    int32_t m_Exp = 0;  ///< Experience gained.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_FieldType, "m_FieldType");
        wire(m_Dest, "m_Dest");
        wire.since(1);
        wire(m_Exp, "m_Exp");
    }
};

}  // namespace qk
