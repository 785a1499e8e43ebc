#pragma once

#include <memory>
#include <optional>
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

/// The game servers of this account platform, and which of them is selected. Two servers may share an id: the
/// selection is of one entry, so that the one picked is the one shown and reached.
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

    ServerAddrTable();
    ~ServerAddrTable();

    /// Replaces the list with the platform's part of "serverlist.xml". A selection stays; without one, the
    /// first server is selected.
    void loadFromFile(int platformId);
    /// Whether a "serverlist.xml" of that text names a server for the platform, so that it may replace one.
    static bool listsServersOf(std::string_view text, int platformId);

    int getServListSize() const { return static_cast<int>(m_servers.size()); }
    int getCurrServerId() const { return m_currServerId; }
    /// Selects the first server of that id; any id is kept, also one that the list lacks.
    void setCurrServerId(int id);
    /// Selects the server at that position of the list.
    void selectServerAt(int index);
    int getDefaultServId() const { return m_servers.empty() ? kNoServer : m_servers.front().Idx; }

    // Each gives null when there is no such server. With `resolve`, the look-up of a host name is started
    // on a thread of its own, and its address replaces the name in a later call once it has come: no call
    // waits for it.
    const ServerAddr* getServByIndex(int index, bool resolve);
    const ServerAddr* getServById(int id, bool resolve);
    const ServerAddr* getDefaultServ(bool resolve) { return getServByIndex(0, resolve); }
    const ServerAddr* getCurrServ(bool resolve);
    /// Whether the server's host name is being looked up; its address is not known yet.
    bool isResolving(const ServerAddr& server) const;

    static bool isHostNameString(const std::string& text);
    /// The name's first IPv4 address; empty when it has none. It blocks while the system looks it up.
    static std::string getHostNameIP(const std::string& name);

private:
    struct Lookups;

    std::vector<ServerAddr> m_servers;
    int m_currServerId = kNoServer;
    /// The position of the selected server, when the list has it.
    std::optional<size_t> m_currIndex;
    /// Shared with the threads that look names up, which may outlive the table.
    std::shared_ptr<Lookups> m_lookups;
};

inline ServerAddrTable& serverTable() {
    return ServerAddrTable::instance();
}
