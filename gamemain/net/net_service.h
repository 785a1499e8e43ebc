#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "gamemain/net/net_connection.h"
#include "gamemain/shared/singleton.h"

/// The client's TCP connections, pumped once a frame on the main thread. Those that are left when it is
/// destroyed close without telling their listeners.
class NetService : public Singleton<NetService> {
public:
    static constexpr int kNoConnection = -1;

    /// Starts to connect and returns the connection's id. When that fails at once, the listener hears of it
    /// before `kNoConnection` is returned.
    int createConnection(const std::string& address, int port, NetConnListener& listener);
    /// Marks the connection; the end of the next read pass closes it, as a loss, and deletes it. Nothing is
    /// read from it or written to it in that pass: what its peer sent after is not taken.
    bool destroyConnection(int id);
    bool bindConnectionListener(int id, NetConnListener& listener);
    NetConnection* findConnection(int id) const;
    /// False, and the bytes are dropped, unless the connection is established.
    bool connSendData(int id, std::span<const uint8_t> bytes);

    void networkProcessRead();
    void networkProcessWrite();

private:
    void checkClearDeadConn();
    bool isMarked(int id) const;

    std::vector<std::unique_ptr<NetConnection>> m_connections;
    std::vector<int> m_marked;
    int m_nextId = 1;
};

inline NetService& netService() {
    return NetService::instance();
}
