#include "tests/support/loopback.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The kernel's own header, for the byte counts of a connection.
#include <cerrno>

#include <dirent.h>
#include <dlfcn.h>
#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace support {
namespace {

// The kernel's states of a connection, which its exported headers leave out.
constexpr uint8_t kEstablished = 1;
constexpr uint8_t kConnecting = 2;
constexpr uint8_t kListening = 10;

struct Socket {
    int localPort = 0;
    /// 0 without a peer.
    int peerPort = 0;
    unsigned long inode = 0;
    uint8_t state = 0;
    /// Of a connection, what it sent that is not yet acknowledged; of a listener, the connections that wait
    /// for it. Unknown for a listener where the kernel's answer is cut short.
    std::optional<uint32_t> unacked;
    /// Of a listener, the length of its queue, if this process said it.
    std::optional<uint32_t> queueLength;
    /// The bytes sent, each once, and received, where the kernel tells them.
    std::optional<std::pair<uint64_t, uint64_t>> sentAndReceived;

    bool isEstablished() const { return state == kEstablished; }
};

/// Whatever each side sent has reached the other.
bool haveHeardEachOther(const Socket& one, const Socket& other) {
    if (one.sentAndReceived && other.sentAndReceived)
        return one.sentAndReceived->first == other.sentAndReceived->second &&
               one.sentAndReceived->second == other.sentAndReceived->first;
    return one.unacked == 0 && other.unacked == 0;
}

/// How many connections wait for a listener whose TCP_INFO was cut short, from the kernel's list of sockets.
/// The list holds every socket of the machine and takes milliseconds to read, so it is read only when needed.
uint32_t listedBacklog(unsigned long listener) {
    std::ifstream list("/proc/net/tcp");
    std::string line;
    std::getline(list, line);
    while (std::getline(list, line)) {
        unsigned long backlog = 0;
        unsigned long inode = 0;
        // sl, local and remote address, st, tx_queue:rx_queue, tr:tm->when, retrnsmt, uid, timeout, inode
        if (std::sscanf(line.c_str(), "%*s %*s %*s %*s %*x:%lx %*s %*s %*s %*s %lu", &backlog, &inode) == 2 &&
            inode == listener)
            return static_cast<uint32_t>(backlog);
    }
    return 0;
}

/// The queue length that this program gave each of its listeners, which a TCP_INFO cut short leaves out.
std::mutex queueLengthsMutex;
std::map<int, uint32_t> queueLengths;

std::optional<uint32_t> queueLength(int descriptor) {
    const std::lock_guard lock(queueLengthsMutex);
    const auto found = queueLengths.find(descriptor);
    return found == queueLengths.end() ? std::nullopt : std::optional(found->second);
}

std::optional<int> loopbackPort(int descriptor, bool peer) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    auto* plain = reinterpret_cast<sockaddr*>(&address);
    const int result =
        peer ? ::getpeername(descriptor, plain, &size) : ::getsockname(descriptor, plain, &size);
    if (result != 0 || address.sin_family != AF_INET || address.sin_addr.s_addr != htonl(INADDR_LOOPBACK))
        return std::nullopt;
    return ntohs(address.sin_port);
}

/// The TCP sockets on loopback that this process holds open.
std::vector<Socket> openSockets() {
    std::vector<Socket> sockets;
    DIR* folder = ::opendir("/proc/self/fd");
    if (!folder) return sockets;
    const int own = ::dirfd(folder);
    while (const dirent* entry = ::readdir(folder)) {
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9') continue;
        const int descriptor = std::atoi(entry->d_name);
        // The link names what the descriptor is without touching it, so that another thread may open and
        // close its own descriptors meanwhile.
        char target[64] = {};
        const std::string link = std::string("/proc/self/fd/") + entry->d_name;
        if (descriptor == own || ::readlink(link.c_str(), target, sizeof target - 1) <= 0 ||
            std::string_view(target).substr(0, 7) != "socket:")
            continue;
        const std::optional<int> local = loopbackPort(descriptor, false);
        if (!local) continue;
        // The link reads "socket:[INODE]".
        Socket socket{.localPort = *local,
                      .peerPort = loopbackPort(descriptor, true).value_or(0),
                      .inode = std::strtoul(target + 8, nullptr, 10)};
        // Only a TCP socket has this.
        tcp_info info{};
        socklen_t size = sizeof info;
        if (::getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 || size == 0) continue;
        socket.state = info.tcpi_state;
        if (size >= offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received) {
            socket.unacked = info.tcpi_unacked;
            if (socket.state == kListening) socket.queueLength = info.tcpi_sacked;
            socket.sentAndReceived = {info.tcpi_bytes_sent - info.tcpi_bytes_retrans,
                                      info.tcpi_bytes_received};
        } else if (int unacked = 0;
                   socket.state != kListening && ::ioctl(descriptor, SIOCOUTQ, &unacked) == 0) {
            // qemu-user answers TCP_INFO with the state alone; this counts bytes where that counts segments.
            socket.unacked = static_cast<uint32_t>(unacked);
        } else if (socket.state != kListening) {
            continue;
        } else {
            socket.queueLength = queueLength(descriptor);
        }
        sockets.push_back(socket);
    }
    ::closedir(folder);
    return sockets;
}

}  // namespace

void rememberQueueLength(int listener, int backlog) {
    const std::lock_guard lock(queueLengthsMutex);
    queueLengths[listener] = static_cast<uint32_t>(std::max(backlog, 0));
}

bool isListenerFull(int port) {
    return std::ranges::any_of(openSockets(), [port](const Socket& socket) {
        // A listener tells how many connections wait for it, and how many may; it is full when one more
        // waits than its queue's length.
        if (socket.localPort != port || socket.state != kListening || !socket.queueLength) return false;
        return (socket.unacked ? *socket.unacked : listedBacklog(socket.inode)) > *socket.queueLength;
    });
}

bool isLoopbackSettled(int serverPort) {
    const std::vector<Socket> sockets = openSockets();
    std::vector<const Socket*> clients;
    std::vector<const Socket*> served;
    std::vector<const Socket*> listeners;
    for (const Socket& socket : sockets) {
        if (socket.peerPort == serverPort) {
            if (socket.state == kConnecting) return false;
            clients.push_back(&socket);
        } else if (socket.localPort == serverPort) {
            // A listener tells how many connections wait for it.
            if (socket.state == kListening) listeners.push_back(&socket);
            if (socket.peerPort != 0) served.push_back(&socket);
        }
    }

    uint32_t unserved = 0;
    for (const Socket* client : clients) {
        const auto other = std::ranges::find(served, client->localPort, &Socket::peerPort);
        if (other == served.end()) {
            // Either the server has yet to accept it, or the server's reset has yet to arrive. What it sent
            // must have reached the connection that waits to be accepted.
            if (client->isEstablished()) ++unserved;
            if (client->isEstablished() && client->unacked != 0) return false;
            continue;
        }
        if (!haveHeardEachOther(*client, **other)) return false;
    }
    // A connection whose client is gone is closed at the server once the client's goodbye has arrived.
    for (const Socket* server : served) {
        if (server->isEstablished() && std::ranges::none_of(clients, [server](const Socket* client) {
                return client->localPort == server->peerPort;
            }))
            return false;
    }
    if (unserved == 0) return true;
    uint32_t waitingToBeAccepted = 0;
    for (const Socket* listener : listeners)
        waitingToBeAccepted += listener->unacked ? *listener->unacked : listedBacklog(listener->inode);
    return unserved <= waitingToBeAccepted;
}

}  // namespace support

extern "C" int __interceptor_connect(int socket, const sockaddr* address, socklen_t size)
    __attribute__((weak));
extern "C" int __interceptor_listen(int socket, int backlog) __attribute__((weak));

/// Every listener that a test program starts has its queue length remembered, since qemu-user's TCP_INFO
/// leaves it out.
extern "C" int listen(int socket, int backlog) {
    using Listen = int (*)(int, int);
    // A thread sanitizer linked into the program has its own, which must still see the call.
    static const Listen next =
        __interceptor_listen ? __interceptor_listen : reinterpret_cast<Listen>(::dlsym(RTLD_NEXT, "listen"));
    const int result = next(socket, backlog);
    if (result == 0) support::rememberQueueLength(socket, backlog);
    return result;
}

/// Every connection to loopback that a test program starts is made before `connect` returns, also when it
/// does not block: the kernel usually does so, but not when it is busy, and then whether the caller finds the
/// connection made in the same frame would depend on that. One to a listener of this program whose queue is
/// full would never be made, and is left pending.
extern "C" int connect(int socket, const sockaddr* address, socklen_t size) {
    using Connect = int (*)(int, const sockaddr*, socklen_t);
    // A thread sanitizer linked into the program has its own, which must still see the call.
    static const Connect next = __interceptor_connect
                                    ? __interceptor_connect
                                    : reinterpret_cast<Connect>(::dlsym(RTLD_NEXT, "connect"));
    const int result = next(socket, address, size);
    const auto* peer = reinterpret_cast<const sockaddr_in*>(address);
    if (result == 0 || errno != EINPROGRESS || size < sizeof(sockaddr_in) || peer->sin_family != AF_INET ||
        peer->sin_addr.s_addr != htonl(INADDR_LOOPBACK))
        return result;
    const bool neverMade = support::isListenerFull(ntohs(peer->sin_port));
    errno = EINPROGRESS;
    if (neverMade) return result;
    constexpr int kLongestHandshakeMs = 10'000;
    pollfd entry{.fd = socket, .events = POLLOUT, .revents = 0};
    while (::poll(&entry, 1, kLongestHandshakeMs) < 0 && errno == EINTR) {
    }
    errno = EINPROGRESS;
    return result;
}
