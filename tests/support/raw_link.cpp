#include "tests/support/raw_link.h"

#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/support/loopback.h"

namespace support {

RawLink::RawLink(sandbox::GameServer& server, engine::SteppedClock& clock)
    : m_server(server), m_clock(clock) {
    connect();
}

RawLink::~RawLink() {
    if (m_socket >= 0) ::close(m_socket);
}

void RawLink::connect() {
    if (m_socket >= 0) ::close(m_socket);
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<uint16_t>(m_server.port())),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::fcntl(m_socket, F_SETFL, O_NONBLOCK);
    pass(25);
}

void RawLink::sendFrame(const qk::Bytes& frame) const {
    EXPECT_EQ(::send(m_socket, frame.data(), frame.size(), MSG_NOSIGNAL), static_cast<ssize_t>(frame.size()));
}

void RawLink::pass(uint32_t milliseconds) {
    for (uint32_t passed = 0; passed < milliseconds; passed += 25) {
        settle();
        m_clock.advance(25);
        m_server.pump();
        settle();
        uint8_t chunk[4096];
        ssize_t count;
        while ((count = ::recv(m_socket, chunk, sizeof chunk, 0)) > 0)
            received.insert(received.end(), chunk, chunk + count);
        isReset = isReset || (count < 0 && errno == ECONNRESET) || count == 0;
    }
}

void RawLink::settle() const {
    while (!isLoopbackSettled(m_server.port())) std::this_thread::yield();
}

std::vector<int> RawLink::answers() const {
    std::vector<int> ids;
    for (qk::ByteSpan rest = received;;) {
        const qk::FrameCut frame = qk::cutFrame(rest);
        if (frame.status != qk::FrameCut::Status::Complete) return ids;
        ids.push_back(qk::decodeHead(frame.body)->usMsgID);
        rest = rest.subspan(frame.size);
    }
}

}  // namespace support
