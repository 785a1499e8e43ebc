#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class NetConnection;

/// Hears what happens on a connection. A callback may send, and may create and destroy connections.
class NetConnListener {
public:
    virtual ~NetConnListener() = default;

    virtual void onConnectResult(NetConnection& connection, bool ok) = 0;
    /// An established or pending connection was closed.
    virtual void onConnectLost(NetConnection& connection) = 0;
    /// Offers all unconsumed bytes and returns how many of them were used; the rest is offered again next
    /// frame. The bytes stay valid throughout the call, even if the connection is closed meanwhile.
    virtual size_t onReceiveMsg(NetConnection& connection, std::span<const uint8_t> bytes) = 0;

    /// The connection that this listener was last attached to; -1 before that.
    int getListenConnId() const { return m_listenConnId; }
    void setListenConnId(int id) { m_listenConnId = id; }

private:
    int m_listenConnId = -1;
};

/// One IPv4 stream socket with its buffers. It moves bytes, knows nothing of frames, and never blocks.
class NetConnection {
public:
    enum class State { Closed, Connecting, Connected };
    /// A connect that has not been made by then fails as a refused one does. An address that never answers
    /// would otherwise hold the attempt for as long as the system resends its first packet, some two minutes.
    static constexpr uint32_t kConnectTimeoutMs = 3000;

    explicit NetConnection(int id) : m_id(id) {}
    /// Closes the socket without telling the listeners.
    ~NetConnection() { closeSocket(); }
    NetConnection(const NetConnection&) = delete;
    NetConnection& operator=(const NetConnection&) = delete;

    int getId() const { return m_id; }
    State getState() const { return m_state; }
    /// The listener must outlive the connection's last read pass.
    void attachListener(NetConnListener& listener);

    /// Starts to connect to a dotted address; a later read pass reports the outcome, at the latest once
    /// `kConnectTimeoutMs` have passed on the tick.
    bool doConnect(const std::string& address, int port);
    /// Closes the connection and reports the loss; false when it was closed already.
    bool disconnect();
    /// Queues bytes for the next write pass; false, and they are dropped, unless connected.
    bool sendData(std::span<const uint8_t> bytes);

    /// A link that the server closed or that broke is reported lost at once, after what came before.
    void processRead();
    /// So is a link that refuses what is sent.
    void processWrite();

private:
    void checkConnState();
    bool receive();
    void offerReceivedBytes();
    void closeSocket();

    const int m_id;
    int m_socket = -1;
    State m_state = State::Closed;
    uint32_t m_connectStart = 0;
    std::vector<NetConnListener*> m_listeners;
    std::vector<uint8_t> m_readBuffer;
    std::vector<uint8_t> m_writeBuffer;
};
