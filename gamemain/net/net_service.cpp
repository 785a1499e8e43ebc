#include "gamemain/net/net_service.h"

#include <algorithm>
#include <utility>

int NetService::createConnection(const std::string& address, int port, NetConnListener& listener) {
    auto connection = std::make_unique<NetConnection>(m_nextId++);
    if (!connection->doConnect(address, port)) {
        listener.onConnectResult(*connection, false);
        return kNoConnection;
    }
    connection->attachListener(listener);
    return m_connections.emplace_back(std::move(connection))->getId();
}

bool NetService::destroyConnection(int id) {
    if (!findConnection(id)) return false;
    m_marked.push_back(id);
    return true;
}

bool NetService::bindConnectionListener(int id, NetConnListener& listener) {
    NetConnection* connection = findConnection(id);
    if (connection) connection->attachListener(listener);
    return connection != nullptr;
}

NetConnection* NetService::findConnection(int id) const {
    for (const auto& connection : m_connections) {
        if (connection->getId() == id) return connection.get();
    }
    return nullptr;
}

bool NetService::connSendData(int id, std::span<const uint8_t> bytes) {
    NetConnection* connection = findConnection(id);
    return connection && connection->sendData(bytes);
}

void NetService::networkProcessRead() {
    // By index, as a callback may add a connection; that one joins the next pass. One destroyed before the
    // pass, as where the player gave up a link whose answer was slow, is not read again.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0, count = m_connections.size(); i < count; ++i)
        if (!isMarked(m_connections[i]->getId())) m_connections[i]->processRead();
    checkClearDeadConn();
}

void NetService::networkProcessWrite() {
    // By index, as a failed send reports a loss, whose handler may add a connection.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0, count = m_connections.size(); i < count; ++i)
        if (!isMarked(m_connections[i]->getId())) m_connections[i]->processWrite();
}

bool NetService::isMarked(int id) const {
    return std::ranges::find(m_marked, id) != m_marked.end();
}

void NetService::checkClearDeadConn() {
    for (const int id : std::exchange(m_marked, {})) {
        const auto entry = std::find_if(m_connections.begin(), m_connections.end(),
                                        [id](const auto& connection) { return connection->getId() == id; });
        if (entry == m_connections.end()) continue;
        const std::unique_ptr<NetConnection> dead = std::move(*entry);
        m_connections.erase(entry);
        dead->disconnect();
    }
}
