#pragma once

#include "netpackets/message.h"

// Other players: lists, details and follows.

namespace qk {

/// One player of a list.
struct UserListItem : CCodeObject {
    uint64_t m_Uid = 0;
    CSizeString<40> m_NickName;
    int16_t m_Level = 0;
    int16_t m_IconIdx = 0;
    int32_t m_Status = 0;  ///< 2 a slave, 3 an owner of slaves, else free.
    int16_t m_Sex = 0;
    int32_t m_Sword = 0;
    uint8_t m_Reserved1 = 0;  ///< The player's VIP level; read only from a detail answer.

    void fields(auto& wire) {
        wire(m_Uid, "m_Uid");
        wire(m_NickName, "m_NickName");
        wire(m_Level, "m_Level");
        wire(m_IconIdx, "m_IconIdx");
        wire(m_Status, "m_Status");
        wire(m_Sex, "m_Sex");
        wire.since(1);
        wire(m_Sword, "m_Sword");
        wire.since(2);
        wire(m_Reserved1, "m_Reserved1");
    }
};

/// Asks for a page of recommended opponents.
struct CReqGetPVPRecommendList : CReqMsgBase<kMsgGetPVPRecommendList> {
    int32_t m_Page = 0;        ///< From 1.
    int32_t m_IsNewGuide = 0;  ///< 1: the guide needs an opponent.

    void fields(auto& wire) {
        wire(m_Page, "m_Page");
        wire.since(1);
        wire(m_IsNewGuide, "m_IsNewGuide");
    }
};

/// One page of recommended opponents.
struct CAnsGetPVPRecommendList : CAnsMsgBase<kMsgGetPVPRecommendList> {
    CArray<UserListItem, 10> m_PVPList;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_PVPList, "m_PVPList");
    }
};

/// Searches players by a part of the name.
struct CReqGetPVPListByFuzzyNickName : CReqMsgBase<kMsgGetPVPListByFuzzyNickName> {
    int32_t m_Page = 0;
    CSizeString<40> m_NickName;

    void fields(auto& wire) {
        wire(m_Page, "m_Page");
        wire(m_NickName, "m_NickName");
    }
};

/// The players whose name matches a search.
struct CAnsGetPVPListByFuzzyNickName : CAnsMsgBase<kMsgGetPVPListByFuzzyNickName> {
    CArray<UserListItem, 10> m_PVPList;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_PVPList, "m_PVPList");
    }
};

/// Asks whom the player follows.
struct CReqGetAttentionUsers : CReqMsgBase<kMsgGetAttentionUsers> {};

/// The players whom the player follows.
struct CAnsGetAttentionUsers : CAnsMsgBase<kMsgGetAttentionUsers> {
    CArray<UserListItem, 20> m_List;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_List, "m_List");
    }
};

/// Follows a player.
struct CReqPayAttention : CReqMsgBase<kMsgPayAttention> {
    uint64_t m_Uid = 0;

    void fields(auto& wire) { wire(m_Uid, "m_Uid"); }
};

/// The player now follows another.
struct CAnsPayAttention : CAnsMsgBase<kMsgPayAttention> {
    UserListItem m_User;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_User, "m_User");
    }
};

/// Stops following a player.
struct CReqCancleAttention : CReqMsgBase<kMsgCancleAttention> {
    uint64_t m_Uid = 0;

    void fields(auto& wire) { wire(m_Uid, "m_Uid"); }
};

/// The player no longer follows another.
struct CAnsCancleAttention : CAnsMsgBase<kMsgCancleAttention> {
    uint64_t m_Uid = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Uid, "m_Uid");
    }
};

/// Asks for one player's detail.
struct CReqGetPVPDetail : CReqMsgBase<kMsgGetPVPDetail> {
    uint64_t m_Uid = 0;

    void fields(auto& wire) { wire(m_Uid, "m_Uid"); }
};

/// One player with slaves and owner.
struct CAnsGetPVPDetail : CAnsMsgBase<kMsgGetPVPDetail> {
    UserListItem m_BaseData;
    uint8_t m_Reserved1 = 0;
    CArray<UserListItem, 50> m_Slaves;
    UserListItem m_SlaveOwner;  ///< Its uid is 0 if there is none.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_BaseData, "m_BaseData");
        wire(m_Reserved1, "m_Reserved1");
        wire(m_Slaves, "m_Slaves");
        wire(m_SlaveOwner, "m_SlaveOwner");
    }
};

}  // namespace qk
