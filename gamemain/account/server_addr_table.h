#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gamemain/shared/singleton.h"

enum ServerState : int {
    SERVER_NORMAL = 1,
    SERVER_RECOMMENDED = 2,
    SERVER_BUSY = 3,
    SERVER_MAINTENANCE = 4,
};

/// The game servers of this account platform, and which of them is selected.
class ServerAddrTable : public Singleton<ServerAddrTable> {
public:
    struct ServerAddr {
        int Idx = 0;
        std::string Name;
        std::string IP;  ///< A dotted address, or a host name until it has been resolved.
        int Port = 0;
        ServerState State{};
    };
    static constexpr int kNoServer = 0;

    /// Replaces the list with the platform's part of "serverlist.xml". A selection stays; without one, the
    /// first server is selected.
    void loadFromFile(int platformId);
    /// Whether a "serverlist.xml" of that text names a server for the platform, so that it may replace one.
    static bool listsServersOf(std::string_view text, int platformId);

    int getServListSize() const { return static_cast<int>(m_servers.size()); }
    int getCurrServerId() const { return m_currServerId; }
    void setCurrServerId(int id) { m_currServerId = id; }
    int getDefaultServId() const { return m_servers.empty() ? kNoServer : m_servers.front().Idx; }

    // Each gives null when there is no such server. With `resolve`, a host name is looked up first, which
    // blocks; the address is remembered.
    const ServerAddr* getServByIndex(int index, bool resolve);
    const ServerAddr* getServById(int id, bool resolve);
    const ServerAddr* getDefaultServ(bool resolve) { return getServByIndex(0, resolve); }
    const ServerAddr* getCurrServ(bool resolve);

    static bool isHostNameString(const std::string& text);
    /// The name's first IPv4 address; empty when it has none.
    static std::string getHostNameIP(const std::string& name);

private:
    std::vector<ServerAddr> m_servers;
    int m_currServerId = kNoServer;
};

inline ServerAddrTable& serverTable() {
    return ServerAddrTable::instance();
}
