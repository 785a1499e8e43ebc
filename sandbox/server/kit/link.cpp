/*
 * Serves one client at a time over non-blocking TCP on the loopback address. accept takes a new
 * connection, receive drains it into m_received and cuts whole frames off the front, send only
 * queues bytes in m_unsent, and flush writes them. Both buffers belong to the current client and
 * are cleared with it. To stop listening or answering, the listener is closed and a new one is
 * bound to the same port.
 */
#include "sandbox/server/kit/link.h"

#include <array>
#include <cerrno>
#include <utility>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/check.h"

namespace sandbox {
namespace {

constexpr int kBacklog = 4;
constexpr size_t kChunkSize = 16384;

void enable(int socket, int level, int option) {
    const int on = 1;
    ::setsockopt(socket, level, option, &on, sizeof on);
}

// An interrupted call counts as nothing to do yet, so the client is kept and the call is made
// again later.
bool wouldBlock() {
    return errno == EAGAIN || errno == EINTR;
}

}  // namespace

Link::Link() {
    bindPort();
    setListening(true);
}

Link::~Link() {
    drop();
    if (m_filler >= 0) ::close(m_filler);
    ::close(m_listener);
}

void Link::bindPort() {
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // Lets the same port be bound again while earlier connections on it are still in TIME_WAIT.
    enable(m_listener, SOL_SOCKET, SO_REUSEADDR);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<uint16_t>(m_port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* plain = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // m_port is 0 the first time, so the system picks a port; getsockname reads it back, and later
    // calls bind that same number.
    ENGINE_CHECK(::bind(m_listener, plain, size) == 0 && ::getsockname(m_listener, plain, &size) == 0);
    m_port = ntohs(address.sin_port);
}

void Link::listen(int backlog) {
    ENGINE_CHECK(::listen(m_listener, backlog) == 0);
}

void Link::setListening(bool listening) {
    if (listening == m_listening) return;
    m_listening = listening;
    if (listening) return listen(kBacklog);
    ::close(m_listener);
    bindPort();
}

void Link::setAnswering(bool answering) {
    if (answering == (m_filler < 0)) return;
    ::close(m_listener);
    if (answering) ::close(std::exchange(m_filler, -1));
    bindPort();
    m_listening = true;
    if (answering) return listen(kBacklog);
    // A queue of length 0 holds one connection, and the system drops every further request to connect.
    listen(0);
    // Blocking, unlike the listener and the client, so the connection is made and the queue is
    // full by the time connect returns.
    m_filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<uint16_t>(m_port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ENGINE_CHECK(::connect(m_filler, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
}

bool Link::accept() {
    // The queue then holds our own filler; accepting it would make it the client and free its
    // place.
    if (m_filler >= 0) return false;
    const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (client < 0) return false;
    // Has to come before m_client is set, since it closes the old socket and clears both buffers.
    drop();
    m_client = client;
    enable(m_client, IPPROTO_TCP, TCP_NODELAY);
    return true;
}

bool Link::isWaiting() const {
    if (!m_listening || m_filler >= 0) return false;
    pollfd listener{.fd = m_listener, .events = POLLIN};
    return ::poll(&listener, 1, 0) > 0 && (listener.revents & POLLIN) != 0;
}

std::vector<qk::Bytes> Link::receive() {
    std::array<uint8_t, kChunkSize> chunk;
    bool isOver = false;
    while (hasClient()) {
        // A delayed acknowledgement would hold the client's next request back for 40 ms of real time.
        enable(m_client, IPPROTO_TCP, TCP_QUICKACK);
        const ssize_t count = ::recv(m_client, chunk.data(), chunk.size(), 0);
        if (count <= 0) {
            isOver = count == 0 || !wouldBlock();
            break;
        }
        m_received.insert(m_received.end(), chunk.begin(), chunk.begin() + count);
    }

    std::vector<qk::Bytes> bodies;
    qk::FrameCut frame;
    while ((frame = qk::cutFrame(m_received)).status == qk::FrameCut::Status::Complete) {
        bodies.emplace_back(frame.body.begin(), frame.body.end());
        m_received.erase(m_received.begin(), m_received.begin() + static_cast<ptrdiff_t>(frame.size));
    }
    // Comes after the cutting because drop clears m_received: frames that arrived whole before the
    // client closed are still returned.
    if (isOver || frame.status == qk::FrameCut::Status::BadLength) drop();
    return bodies;
}

void Link::send(const qk::Bytes& frame) {
    if (hasClient()) m_unsent.insert(m_unsent.end(), frame.begin(), frame.end());
}

bool Link::flush() {
    if (m_unsent.empty()) return false;
    // With MSG_NOSIGNAL a broken connection shows as an error here instead of raising SIGPIPE. The
    // socket may take only a part: of 10000 bytes with 6000 taken, 4000 wait for the next call.
    const ssize_t count = ::send(m_client, m_unsent.data(), m_unsent.size(), MSG_NOSIGNAL);
    if (count >= 0)
        m_unsent.erase(m_unsent.begin(), m_unsent.begin() + count);
    else if (!wouldBlock())
        drop();
    return true;
}

void Link::wait(int milliseconds) const {
    // POLLOUT is asked for only when there are bytes to write; an idle socket is usually writable
    // and would end the wait at once.
    const auto clientEvents = static_cast<short>(m_unsent.empty() ? POLLIN : POLLIN | POLLOUT);
    // poll skips an entry whose fd is negative, so a missing client needs no case of its own.
    std::array sockets{pollfd{.fd = m_listening && m_filler < 0 ? m_listener : -1, .events = POLLIN},
                       pollfd{.fd = m_client, .events = clientEvents}};
    ::poll(sockets.data(), sockets.size(), milliseconds);
}

void Link::drop() {
    if (!hasClient()) return;
    // A linger time of zero makes the close discard unsent bytes and send a reset.
    const linger resetAtOnce{.l_onoff = 1, .l_linger = 0};
    ::setsockopt(m_client, SOL_SOCKET, SO_LINGER, &resetAtOnce, sizeof resetAtOnce);
    forgetClient();
}

void Link::close() {
    if (!hasClient()) return;
    flush();
    forgetClient();
}

void Link::forgetClient() {
    ::close(m_client);
    m_client = -1;
    m_received.clear();
    m_unsent.clear();
}

}  // namespace sandbox
