#pragma once

#include <string>
#include <vector>

#include "gamemain/shared/singleton.h"

/// The ids under which "register_server.xml" lists the account server's addresses.
enum AccountEndpoint : int { ENDPOINT_REGISTER = 1, ENDPOINT_LOGIN = 2, ENDPOINT_RANDOM_ACCOUNT = 3 };

/// Where the game's own account server is.
class RegisterServerTable : public Singleton<RegisterServerTable> {
public:
    struct RegisterServerAddr {
        int Idx = 0;
        std::string Name;
        std::string Url;
    };

    void loadFromFile();
    /// Null when the file has no such entry.
    const RegisterServerAddr* getServById(int id) const;

private:
    std::vector<RegisterServerAddr> m_endpoints;
};
