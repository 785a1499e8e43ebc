#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What travels to and from the game's own account server. All of it holds secrets: never log it.

/// The answer to the account form.
struct CAnsRegister {
    int32_t result = 0;  ///< 0 is success.
    std::string resultstr;
    std::string openid;
    std::string openkey;
};

/// An account that is free to be registered.
struct CAnsRandomAccount {
    int32_t ret = 0;  ///< 0 is success.
    std::string nick;
    std::string pass;
};

/// The body of a request to register or to log in.
std::string encodeAccountForm(std::string_view account, std::string_view password);

// Each gives nothing unless the text is a JSON object whose members have the right types. A missing member
// is 0 or empty.
std::optional<CAnsRegister> decodeRegisterAnswer(std::string_view json);
std::optional<CAnsRandomAccount> decodeRandomAccountAnswer(std::string_view json);
