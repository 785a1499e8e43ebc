#pragma once

#include <string>
#include <vector>

#include "sandbox/server/account_server.h"
#include "sandbox/server/kit/game_server.h"
#include "sandbox/server/kit/web_server.h"
#include "sandbox/server/update_server.h"

namespace sandbox {

/// All the stand-in servers, listening from construction on. Its owner pumps `game`.
struct Sandbox {
    /// An account that exists from the start.
    static constexpr const char* kAccount = "wanderer";
    static constexpr const char* kPassword = "jade1234";

    /// The folders of the pack are searched in order.
    explicit Sandbox(std::vector<std::string> contentFolders, uint32_t seed = 1);
    ~Sandbox();

    /// Writes the files that lead a client here, for every platform id. Give the client that folder as a
    /// package, ahead of the pack. Servers 1 to 3 of the list are all `game`; the fourth is under
    /// maintenance.
    [[nodiscard]] bool writePackage(const std::string& folder) const;
    /// Gives a fresh client something to download: the server list, and a few of the pack's own files.
    void offerFirstUpdate(const std::string& contentFolder);

    GameServer game;
    WebServer web;
    AccountServer accounts{web};
    UpdateServer updates{web};
};

}  // namespace sandbox
