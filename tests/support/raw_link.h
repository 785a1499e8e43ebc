#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/clock.h"
#include "netpackets/frame.h"
#include "sandbox/server/kit/game_server.h"

namespace support {

/// A client that speaks raw frames to a game server over loopback, and pumps the server on a stepped clock.
class RawLink {
public:
    RawLink(sandbox::GameServer& server, engine::SteppedClock& clock);
    ~RawLink();
    RawLink(const RawLink&) = delete;
    RawLink& operator=(const RawLink&) = delete;

    /// Ends the present connection, if any, and makes a new one.
    void connect();
    template <class Request>
    void send(const Request& request) {
        sendFrame(qk::encodeFrame(request));
    }
    /// Pumps every 25 ms of that time, and keeps what arrives.
    void pass(uint32_t milliseconds);
    /// The ids of the frames that arrived, in order.
    std::vector<int> answers() const;

    qk::Bytes received;
    /// The server reset or closed the connection.
    bool isReset = false;

private:
    void sendFrame(const qk::Bytes& frame) const;
    void settle() const;

    sandbox::GameServer& m_server;
    engine::SteppedClock& m_clock;
    int m_socket = -1;
};

}  // namespace support
