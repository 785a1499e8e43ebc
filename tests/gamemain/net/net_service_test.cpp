/*
 * Runs the client's network service against a real socket on the loopback address. The peer plays
 * the server, and the fixture registers packet handlers that write each event into a list. Nothing
 * arrives by itself: reads and writes happen only while a test runs the two network passes, mostly
 * through a waiting helper. The cases cover framing, failed connects, the ways a link can end, and
 * what handlers may do to their own connection. Connecting must finish before the peer accepts,
 * and bytes must have arrived before a single read pass can be expected to find them.
 */
#include "gamemain/net/net_service.h"

#include <chrono>
#include <functional>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <linux/sockios.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "gamemain/net/packet_dispatcher.h"
#include "netpackets/messages/login.h"
#include "netpackets/messages/player_data.h"
#include "tests/support/test_host.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kLoopback = "127.0.0.1";

// Calls the condition again and again, so tests let it do the work of a frame as well. The limit
// of 20 seconds turns an event that never comes into a failure instead of a hang.
[[nodiscard]] bool eventually(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::yield();
    }
    return true;
}

/// The server's end of one connection. Its port refuses connections until `listen`.
class Peer {
public:
    // Port 0 lets the system choose a free port, which is then read back. The socket is bound but
    // not yet listening, so the port is reserved while connects to it are refused.
    Peer() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        EXPECT_EQ(::bind(m_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
    }
    ~Peer() {
        close();
        ::close(m_listener);
    }

    int port() const { return m_port; }
    void listen() const { ::listen(m_listener, 1); }
    // Blocks until a connection is there, so it is called after the client has connected. Without
    // TCP_NODELAY, small pieces could be held back and joined.
    void accept() {
        m_socket = ::accept(m_listener, nullptr, nullptr);
        const int on = 1;
        ::setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    /// Sends what the socket takes, and returns the rest.
    qk::ByteSpan sendSome(qk::ByteSpan bytes) const {
        // A full socket makes send return -1, which max turns into 0, so the whole span comes back
        // for another try.
        return bytes.subspan(
            std::max<ssize_t>(::send(m_socket, bytes.data(), bytes.size(), MSG_DONTWAIT), 0));
    }
    /// Returns when the client's socket holds the bytes.
    void deliver(qk::ByteSpan bytes) const {
        ASSERT_TRUE(sendSome(bytes).empty());
        // SIOCOUTQ gives the number of bytes not yet acknowledged. At 0 the receiving side has
        // them all, so the next read pass does not depend on timing.
        ASSERT_TRUE(eventually([this] {
            int unacknowledged = 0;
            return ::ioctl(m_socket, SIOCOUTQ, &unacknowledged) == 0 && unacknowledged == 0;
        }));
    }
    void receiveInto(qk::Bytes& received) const {
        std::array<uint8_t, 65536> chunk;
        const ssize_t count = ::recv(m_socket, chunk.data(), chunk.size(), MSG_DONTWAIT);
        if (count > 0) received.insert(received.end(), chunk.begin(), chunk.begin() + count);
    }

    void close() {
        // Leaves -1 behind, so closing again, as the destructor does, has no effect.
        if (m_socket >= 0) ::close(std::exchange(m_socket, -1));
    }
    void reset() {
        // A linger time of 0 makes close send a reset instead of an orderly end.
        const linger abort{.l_onoff = 1, .l_linger = 0};
        ::setsockopt(m_socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        close();
    }

private:
    int m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    int m_socket = -1;
    int m_port = 0;
};

/// Fills every list and text of a message to its capacity.
struct Filler {
    // Messages announce versions between their fields, which does not matter for filling.
    void since(int) {}
    template <class T>
    void operator()(T& field, const char*) {
        // Nested messages are walked through field by field, and plain numbers stay as they are.
        if constexpr (requires { field.fields(*this); }) field.fields(*this);
    }
    template <int Size>
    void operator()(qk::CSizeString<Size>& text, const char*) {
        // One byte less than the size, for the terminator.
        text = std::string(Size - 1, 'x');
    }
    template <class T, int Count>
    void operator()(qk::CArray<T, Count>& list, const char* name) {
        list.resize(Count);
        // Each item goes through the overloads again, so lists of messages with texts are filled
        // to the bottom.
        for (T& item : list) (*this)(item, name);
    }
};

qk::Bytes kickoff(int reason) {
    return qk::encodeFrame(qk::CNotifyKickoff{.m_Reason = reason});
}

qk::Bytes operator+(qk::Bytes first, const qk::Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class Transport : public testing::Test {
protected:
    Transport() {
        packets.registerPacketHandler(this, &Transport::onResult);
        packets.registerPacketHandler(this, &Transport::onLost);
        packets.registerPacketHandler(this, &Transport::onKickoff);
        packets.registerPacketHandler(this, &Transport::onPlayerData);
    }

    void onResult(const qk::CClientNetAnsConn& result) { note(result.m_IsOk ? "connected" : "failed"); }
    void onLost(const qk::CClientNetAnsLost&) { note("lost"); }
    void onKickoff(const qk::CNotifyKickoff& notice) { note("kickoff " + std::to_string(notice.m_Reason)); }
    void onPlayerData(const qk::CAnsGetMineInfo& data) { note("player " + std::to_string(data.m_Now)); }
    void note(const std::string& event) {
        // The event is stored before the hook runs, so it is in the list even if the hook changes
        // the connection.
        events.push_back(event);
        if (onEvent) onEvent(event);
    }

    /// Runs frames until that many events have happened, and takes them.
    std::vector<std::string> awaitEvents(size_t count) {
        EXPECT_TRUE(eventually([&] {
            net.networkProcessRead();
            net.networkProcessWrite();
            return events.size() >= count;
        }));
        return std::exchange(events, {});
    }

    void connect() {
        // Has to come before the connect, which would otherwise be refused. The system completes
        // the connection in the backlog, so the client can be connected before accept is called.
        peer.listen();
        id = net.createConnection(kLoopback, peer.port(), packets);
        ASSERT_THAT(awaitEvents(1), ElementsAre("connected"));
        peer.accept();
    }

    support::TestHost host;
    Peer peer;
    PacketDispatcher packets;
    // Declared after the dispatcher it reports to, so it is destroyed first.
    NetService net;
    int id = 0;
    std::vector<std::string> events;
    std::function<void(const std::string&)> onEvent;
};

TEST_F(Transport, SplitAndJoinedFramesArriveWholeAndInOrder) {
    connect();
    const qk::Bytes first = kickoff(1);
    // All but the last byte arrive one at a time, each with its own read pass, and no frame may
    // come out early.
    for (const uint8_t& byte : qk::ByteSpan(first).first(first.size() - 1)) {
        peer.deliver({&byte, 1});
        net.networkProcessRead();
    }
    EXPECT_THAT(events, IsEmpty());

    // The missing byte comes together with two whole frames and a fourth that lacks its last 5
    // bytes, so one delivery finishes, contains and begins frames.
    const qk::Bytes rest = qk::Bytes{first.back()} + kickoff(2) + kickoff(3) + kickoff(4);
    peer.deliver(qk::ByteSpan(rest).first(rest.size() - 5));
    EXPECT_THAT(awaitEvents(3), ElementsAre("kickoff 1", "kickoff 2", "kickoff 3"));
    peer.deliver(qk::ByteSpan(rest).last(5));
    EXPECT_THAT(awaitEvents(1), ElementsAre("kickoff 4"));
}

TEST_F(Transport, TheLargestAnswerCrossesSeveralReadPasses) {
    connect();
    const auto answer = std::make_unique<qk::CAnsGetMineInfo>();
    Filler()(*answer, "");
    answer->m_Now = 77;
    const qk::Bytes frame = qk::encodeFrame(*answer);
    ASSERT_EQ(frame.size(), 105349u);

    qk::ByteSpan unsent = frame;
    int passes = 0;
    ASSERT_TRUE(eventually([&] {
        // Sending and reading have to alternate, because the socket may not hold the whole frame.
        // 105349 / 40960 is about 2.6, so at least three passes are needed.
        unsent = peer.sendSome(unsent);
        net.networkProcessRead();
        ++passes;
        return !events.empty();
    }));
    EXPECT_THAT(events, ElementsAre("player 77"));
    EXPECT_GE(passes, 3) << "a pass reads 40,960 bytes at most";
}

TEST_F(Transport, ARefusedConnectIsAFailureAndNoLoss) {
    id = net.createConnection(kLoopback, peer.port(), packets);
    EXPECT_THAT(awaitEvents(1), ElementsAre("failed"));
    EXPECT_FALSE(packets.sendMsg(qk::CReqHeartbeat{}));
    // Giving up a connection that never stood must not report a loss on top of the failure.
    net.destroyConnection(id);
    net.networkProcessRead();
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Transport, WhatIsNoAddressFailsAtOnceAndUsesUpAnId) {
    peer.listen();
    const std::pair<std::string, int> targets[] = {
        {"", peer.port()},
        {"localhost", peer.port()},
        {"127.0.0.1.127.0.0.1", peer.port()},
        {kLoopback, peer.port() + 65536},
    };
    for (const auto& [address, port] : targets) {
        EXPECT_EQ(net.createConnection(address, port, packets), NetService::kNoConnection) << address;
        // No pass has run, so the failure was reported from within createConnection.
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("failed"));
    }
    EXPECT_EQ(packets.getListenConnId(), -1);
    // The four failed attempts used the ids 1 to 4.
    EXPECT_EQ(net.createConnection(kLoopback, peer.port(), packets), 5);
    EXPECT_FALSE(packets.sendMsg(qk::CReqHeartbeat{})) << "nothing is queued while connecting";
}

TEST_F(Transport, WhatCameBeforeAResetIsHandledBeforeTheLoss) {
    connect();
    // Waits for the acknowledgement, since a reset could throw away bytes still on their way.
    peer.deliver(kickoff(9));
    peer.reset();
    EXPECT_THAT(awaitEvents(2), ElementsAre("kickoff 9", "lost"));
    EXPECT_EQ(net.findConnection(id)->getState(), NetConnection::State::Closed);
}

TEST_F(Transport, AnOrderlyCloseIsALossAtOnceEvenInTheMiddleOfAFrame) {
    connect();
    const qk::Bytes second = kickoff(2);
    // The first 3 bytes of the second frame can never be completed. They must neither delay the
    // loss nor reach a handler.
    peer.deliver(kickoff(1) + qk::Bytes(second.begin(), second.begin() + 3));
    peer.close();
    EXPECT_THAT(awaitEvents(2), ElementsAre("kickoff 1", "lost"));
    EXPECT_EQ(net.findConnection(id)->getState(), NetConnection::State::Closed);
    EXPECT_FALSE(packets.sendMsg(qk::CReqHeartbeat{}));
}

TEST_F(Transport, ASendThatTheLinkRefusesIsALossWithoutAnyRead) {
    for (const bool reset : {false, true}) {
        connect();
        reset ? peer.reset() : peer.close();
        // An orderly close takes one more send, which the peer answers with a reset.
        EXPECT_TRUE(eventually([&] {
            net.connSendData(id, kickoff(1));
            net.networkProcessWrite();
            return !events.empty();
        })) << reset;
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("lost")) << reset;
        // Clears the connection away before the next round. A second loss reported late would show
        // there, where connect expects a single event.
        net.destroyConnection(id);
        net.networkProcessRead();
    }
}

TEST_F(Transport, AHandlerMayDestroyItsConnectionAndTheLossMayMakeTheNext) {
    connect();
    int next = 0;
    onEvent = [&](const std::string& event) {
        if (event.starts_with("kickoff")) {
            // Both frames came in one delivery. The first call only marks the connection, so the
            // second frame is still handled and destroying again still returns true. The loss
            // follows after them.
            EXPECT_TRUE(net.destroyConnection(id));
        } else if (event == "lost") {
            // Made from inside the report of the loss, so the service must cope with a new
            // connection while it is removing the old one.
            next = net.createConnection(kLoopback, peer.port(), packets);
        }
    };
    peer.deliver(kickoff(1) + kickoff(2));
    EXPECT_THAT(awaitEvents(4), ElementsAre("kickoff 1", "kickoff 2", "lost", "connected"));
    EXPECT_FALSE(net.destroyConnection(id));
    EXPECT_EQ(packets.getListenConnId(), next);
}

// The player gives up a link whose answer is slow, and its answer has reached the socket meanwhile: the link
// is ended, and the answer is not taken.
TEST_F(Transport, WhatReachesAConnectionDestroyedBetweenPassesIsNotTaken) {
    connect();
    peer.deliver(kickoff(1));
    ASSERT_TRUE(net.destroyConnection(id));
    // Here the mark was set before the pass, so the waiting frame is not read, unlike one from a
    // batch already being handled.
    net.networkProcessRead();
    EXPECT_THAT(events, ElementsAre("lost"));
    EXPECT_EQ(net.findConnection(id), nullptr);
}

TEST_F(Transport, AnImpossibleFrameLengthClosesTheConnection) {
    connect();
    // Once a length is wrong, the start of the next frame is unknown, so the good frame behind it
    // is given up. The one before it still counts.
    peer.deliver(kickoff(1) + qk::Bytes{0, 0, 0, 4, 0} + kickoff(2));
    EXPECT_THAT(awaitEvents(2), ElementsAre("kickoff 1", "lost"));
}

TEST_F(Transport, WhatTheSocketCannotTakeAtOnceFollowsInLaterFrames) {
    connect();
    qk::Bytes sent(size_t{8} << 20);
    // Marks every thousandth byte with a changing value, so lost or swapped parts would be
    // noticed.
    for (size_t i = 0; i < sent.size(); i += 1000) sent[i] = static_cast<uint8_t>(i % 251);
    ASSERT_TRUE(net.connSendData(id, sent));

    qk::Bytes received;
    ASSERT_TRUE(eventually([&] {
        // The peer has to read between the writes, or its full buffer would stop the transfer.
        net.networkProcessWrite();
        peer.receiveInto(received);
        return received.size() >= sent.size();
    }));
    EXPECT_TRUE(received == sent);
}

TEST_F(Transport, ASecondListenerIsOfferedWhatTheFirstLeft) {
    struct Greedy : NetConnListener {
        void onConnectResult(NetConnection&, bool) override {}
        void onConnectLost(NetConnection&) override {}
        size_t onReceiveMsg(NetConnection&, std::span<const uint8_t> bytes) override {
            offers.emplace_back(bytes.begin(), bytes.end());
            // Claims 100 bytes more than were offered. The service has to limit this to what it
            // holds, and the one offer expected below shows that the bytes count as used.
            return bytes.size() + 100;
        }
        std::vector<qk::Bytes> offers;
    } second;
    connect();
    ASSERT_TRUE(net.bindConnectionListener(id, second));
    peer.deliver(kickoff(1) + qk::Bytes{7, 8});
    EXPECT_THAT(awaitEvents(1), ElementsAre("kickoff 1"));
    net.networkProcessRead();
    EXPECT_THAT(second.offers, ElementsAre(qk::Bytes{7, 8}));
}

}  // namespace
