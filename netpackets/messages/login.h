#pragma once

#include "netpackets/message.h"

// Logging in, accounts and role creation.

namespace qk {

/// Logs in with what the account platform delivered.
struct CReqLogin : CReqMsgBase<kMsgLogin> {
    int32_t m_Version = 0;  ///< The client's protocol version.
    CSizeString<36> m_OpenID;
    CSizeString<132> m_OpenKey;  ///< A secret: never log it.
    int16_t m_PlatformID = 0;
    int16_t m_AccountType = 0;
    CSizeString<128> m_DeviceID;

    void fields(auto& wire) {
        wire(m_Version, "m_Version");
        wire(m_OpenID, "m_OpenID");
        wire(m_OpenKey, "m_OpenKey");
        wire(m_PlatformID, "m_PlatformID");
        wire(m_AccountType, "m_AccountType");
        wire.since(1);
        wire(m_DeviceID, "m_DeviceID");
    }
};

/// The login succeeded. Test `m_FrozenEndTime`, then `m_NeedBind`, then `m_NoRole`.
struct CAnsLogin : CAnsMsgBase<kMsgLogin> {
    uint64_t m_Uid = 0;
    CSizeString<132> m_ReloginKey;  ///< A secret: never log or store it.
    int32_t m_FrozenEndTime = 0;    ///< Non-zero: the account is frozen.
    int16_t m_NoRole = 0;           ///< Non-zero: role creation follows.
    int16_t m_NeedBind = 0;         ///< Non-zero: the account must be bound first.
    CSizeString<50> m_UserName;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_Uid, "m_Uid");
        wire(m_ReloginKey, "m_ReloginKey");
        wire(m_FrozenEndTime, "m_FrozenEndTime");
        wire(m_NoRole, "m_NoRole");
        wire(m_NeedBind, "m_NeedBind");
        wire(m_UserName, "m_UserName");
    }
};

/// Resumes the game after a reconnect.
struct CReqRelogin : CReqMsgBase<kMsgRelogin> {
    uint64_t m_Uid = 0;
    CSizeString<132> m_ReloginKey;

    void fields(auto& wire) {
        wire(m_Uid, "m_Uid");
        wire(m_ReloginKey, "m_ReloginKey");
    }
};

/// The game is resumed.
struct CAnsRelogin : CAnsMsgBase<kMsgRelogin> {
    CSizeString<132> m_ReloginKey;  ///< Replaces the key held so far.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_ReloginKey, "m_ReloginKey");
    }
};

/// A temporary account to log in with.
struct CAnsGetTempAccount : CAnsMsgBase<kMsgGetTempAccount> {
    CSizeString<36> m_TempOpenID;
    CSizeString<132> m_TempOpenKey;  ///< A secret: never log it.

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_TempOpenID, "m_TempOpenID");
        wire(m_TempOpenKey, "m_TempOpenKey");
    }
};

/// The account is bound.
struct CAnsBindAccount : CAnsMsgBase<kMsgBindAccount> {};

/// Asks for a role name to suggest.
struct CReqGetRandName : CReqMsgBase<kMsgGetRandName> {
    int16_t m_Sex = 0;
    int16_t m_Short1 = -1;     ///< Always -1.
    CSizeString<36> m_OpenID;  ///< Sent empty, like the key.
    CSizeString<132> m_OpenKey;
    int16_t m_PlatformID = 0;

    void fields(auto& wire) {
        wire(m_Sex, "m_Sex");
        wire(m_Short1, "m_Short1");
        wire(m_OpenID, "m_OpenID");
        wire(m_OpenKey, "m_OpenKey");
        wire(m_PlatformID, "m_PlatformID");
    }
};

/// A suggested role name.
struct CAnsGetRandName : CAnsMsgBase<kMsgGetRandName> {
    CSizeString<50> m_RoleName;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_RoleName, "m_RoleName");
    }
};

/// The role name is free.
struct CAnsCheckName : CAnsMsgBase<kMsgCheckName> {};

/// Creates the account's role.
struct CReqCreateRole : CReqMsgBase<kMsgCreateRole> {
    CSizeString<50> m_RoleName;
    int16_t m_Sex = 0;
    int16_t m_Short1 = 1;  ///< Always 1.

    void fields(auto& wire) {
        wire(m_RoleName, "m_RoleName");
        wire(m_Sex, "m_Sex");
        wire(m_Short1, "m_Short1");
    }
};

/// The role exists now.
struct CAnsCreateRole : CAnsMsgBase<kMsgCreateRole> {
    CSizeString<50> m_RoleName;
    int16_t m_Short1 = 0;
    int16_t m_Short2 = 0;

    void fields(auto& wire) {
        wire(m_Result, "m_Result");
        wire(m_RoleName, "m_RoleName");
        wire(m_Short1, "m_Short1");
        wire(m_Short2, "m_Short2");
    }
};

/// Tells the server that the player has entered the main scene.
struct CReqGetServerData : CReqMsgBase<kMsgGetServerData> {};

/// Carries nothing, and nobody handles it.
struct CAnsGetServerData : CAnsMsgBase<kMsgGetServerData> {};

/// The server has ended this login.
struct CNotifyKickoff : CNoticeMsgBase<kMsgNotifyKickoff> {
    int32_t m_Reason = 0;

    void fields(auto& wire) { wire(m_Reason, "m_Reason"); }
};

}  // namespace qk
