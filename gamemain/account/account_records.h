#pragma once

#include <cstdint>
#include <string>

#include "gamemain/ui/window_record.h"

// What the account modules hand to their screens.

/// The panels of `PWN_CHANGE_ACCOUNT`; the argument that it is opened with.
enum AccountPanel : int { ACCOUNT_PANEL_CHANGE = 0, ACCOUNT_PANEL_REGISTER = 1 };

/// What the account form shows, and what the account server last suggested.
struct sRegisterInfo {
    std::string account;
    std::string password;
    std::string suggestedAccount = {};
    std::string suggestedPassword = {};
};

template <>
struct WindowRecord<PWN_CHANGE_ACCOUNT> : RecordIs<sRegisterInfo> {};

enum RoleSex : int16_t { ROLE_MALE = 0, ROLE_FEMALE = 1 };

/// A suggested role name.
template <>
struct WindowRecord<PWN_CREATE_ROLE> : RecordIs<std::string> {};

/// One announcement.
struct sSystemMsg {
    int32_t orderId = 0;
    std::string column;
    std::string title;
    std::string content;
};

/// The percentages of the login's stages; the argument that moves the bar of an open `PWN_LOAD`.
enum LoadProgress : int {
    LOAD_PLATFORM_LOGIN = 5,
    LOAD_CONNECTED = 15,
    LOAD_LOGGED_IN = 22,
    LOAD_DATA_ARRIVED = 26,
    LOAD_DATA_STORED = 30,
};
