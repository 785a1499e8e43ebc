/*
 * Runs one non-blocking TCP connection that is driven by repeated calls. `doConnect` starts an
 * attempt, `processRead` finishes it and later collects bytes for the listeners, and
 * `processWrite` sends what `sendData` has queued. The state goes from Closed through Connecting
 * to Connected and falls back to Closed on a failure or disconnect. Listeners hear of the outcome
 * of an attempt and of a lost link only after the state has changed.
 */
#include "gamemain/net/net_connection.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/clock.h"
#include "gamemain/shared/logger.h"

namespace {

constexpr size_t kReadReserve = 8192;
constexpr size_t kWriteReserve = 2048;
// Together these bound the time that a frame spends on reading.
constexpr size_t kReadChunk = 4096;
// At most 10 * 4096 = 40960 bytes are read in one pass; the rest waits in the socket.
constexpr int kReadRounds = 10;

// Errors after which the same call may simply be tried again on a later pass.
bool isTransient(int error) {
    return error == EAGAIN || error == EINTR;
}

/// Returns 0, or the number of the error that keeps the attempt from starting.
int startConnect(int socket, const std::string& address, int port) {
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(static_cast<uint16_t>(port));
    // Without this check the cast above would wrap: port 70000 would become 4464.
    if (port < 0 || port > std::numeric_limits<uint16_t>::max()) return EINVAL;
    // Accepts only numeric IPv4 addresses; a host name ends in EINVAL.
    if (::inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1) return EINVAL;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0) return 0;
    // An attempt still in progress counts as started, and `checkConnState` learns how it ends.
    return isTransient(errno) || errno == EINPROGRESS ? 0 : errno;
}

bool hasPendingError(int socket) {
    int error = 0;
    socklen_t size = sizeof error;
    return ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0;
}

void dropFront(std::vector<uint8_t>& buffer, size_t count) {
    // The count comes from listeners as well, so it is capped to keep the erase inside the buffer.
    buffer.erase(buffer.begin(), buffer.begin() + static_cast<ptrdiff_t>(std::min(count, buffer.size())));
}

}  // namespace

// Only the pointer is kept, so the listener must stay alive as long as it can be called.
void NetConnection::attachListener(NetConnListener& listener) {
    listener.setListenConnId(m_id);
    m_listeners.push_back(&listener);
}

bool NetConnection::doConnect(const std::string& address, int port) {
    if (m_state != State::Closed) return false;
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_socket < 0) {
        logInfo("NetConnection create socket fail");
        return false;
    }
    if (const int error = startConnect(m_socket, address, port)) {
        closeSocket();
        logInfo("NetConnection connect fail error:%d", error);
        return false;
    }
    // Leftovers of an earlier link must not run into the new stream, in either direction.
    m_readBuffer.clear();
    m_readBuffer.reserve(kReadReserve);
    m_writeBuffer.clear();
    m_writeBuffer.reserve(kWriteReserve);
    m_state = State::Connecting;
    m_connectStart = engine::tickCount();
    return true;
}

bool NetConnection::disconnect() {
    if (m_state == State::Closed) return false;
    closeSocket();
    // The loop walks a copy, so a listener may attach another one during the call.
    for (NetConnListener* listener : std::vector(m_listeners)) listener->onConnectLost(*this);
    return true;
}

// True means queued, not sent: the bytes leave with a later `processWrite`.
bool NetConnection::sendData(std::span<const uint8_t> bytes) {
    if (m_state != State::Connected) return false;
    m_writeBuffer.insert(m_writeBuffer.end(), bytes.begin(), bytes.end());
    return true;
}

void NetConnection::processRead() {
    if (m_state == State::Connecting) checkConnState();
    if (m_state != State::Connected) return;
    // What arrived before an error may say why the server hung up, so it is offered first.
    const bool alive = receive();
    offerReceivedBytes();
    // If a listener has already closed the link, this finds it Closed and tells nobody twice.
    if (!alive) disconnect();
}

void NetConnection::processWrite() {
    if (m_state != State::Connected || m_writeBuffer.empty()) return;
    // May take only part of the buffer, and the rest stays for the next pass. MSG_NOSIGNAL turns a
    // broken link into an error instead of a SIGPIPE.
    const ssize_t sent = ::send(m_socket, m_writeBuffer.data(), m_writeBuffer.size(), MSG_NOSIGNAL);
    if (sent > 0) {
        dropFront(m_writeBuffer, static_cast<size_t>(sent));
    } else if (sent < 0 && !isTransient(errno)) {
        // A closed or reset link (EPIPE, ECONNRESET) takes nothing more; the player would tap into it.
        logInfo("NetConnection send fail error:%d", errno);
        disconnect();
    }
}

void NetConnection::checkConnState() {
    pollfd entry{.fd = m_socket, .events = POLLOUT, .revents = 0};
    // A timeout of 0 makes the poll return at once, so a frame never waits for the connection.
    const int ready = ::poll(&entry, 1, 0);
    const bool pending = ready == 0 || (ready < 0 && isTransient(errno));
    const bool timedOut = pending && engine::tickCount() - m_connectStart >= kConnectTimeoutMs;
    if (pending && !timedOut) return;
    if (timedOut) logInfo("NetConnection connect timed out");

    // A refused socket is writable too.
    const bool ok = !timedOut && ready > 0 && (entry.revents & POLLOUT) && !hasPendingError(m_socket);
    if (ok) {
        m_state = State::Connected;
    } else {
        closeSocket();
    }
    for (NetConnListener* listener : std::vector(m_listeners)) listener->onConnectResult(*this, ok);
}

/// False when the link is over: the server closed it, even in the middle of a frame, or it broke.
bool NetConnection::receive() {
    std::array<uint8_t, kReadChunk> chunk;
    for (int round = 0; round < kReadRounds; ++round) {
        const ssize_t count = ::recv(m_socket, chunk.data(), chunk.size(), 0);
        if (count == 0) logInfo("NetConnection closed by the server");
        // Having nothing more to read is the normal end: of 10000 waiting bytes the rounds take
        // 4096, 4096 and 1808, then EAGAIN returns true.
        if (count <= 0) return count < 0 && isTransient(errno);
        m_readBuffer.insert(m_readBuffer.end(), chunk.begin(), chunk.begin() + count);
    }
    return true;
}

void NetConnection::offerReceivedBytes() {
    // Each listener returns how much it used, and the next is offered the remainder: if the first
    // takes 60 of 100 bytes, the second sees 40. Unused bytes stay for the next pass. The state is
    // checked each time, as a listener may disconnect.
    for (size_t i = 0; i < m_listeners.size() && !m_readBuffer.empty() && m_state == State::Connected; ++i) {
        dropFront(m_readBuffer, m_listeners[i]->onReceiveMsg(*this, m_readBuffer));
    }
}

void NetConnection::closeSocket() {
    if (m_socket >= 0) ::close(m_socket);
    m_socket = -1;
    m_state = State::Closed;
}
