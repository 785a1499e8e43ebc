#pragma once

#include <vector>

#include "netpackets/frame.h"

namespace sandbox {

/// A listening loopback socket and its one client. Nothing but `wait` blocks.
class Link {
public:
    Link();
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    int port() const { return m_port; }
    bool hasClient() const { return m_client >= 0; }

    /// True when a client has connected; it displaces the one before.
    bool accept();
    /// Whether a connection waits to be accepted.
    bool isWaiting() const;
    /// The bodies of the frames that have arrived whole.
    std::vector<qk::Bytes> receive();
    void send(const qk::Bytes& frame);
    /// True when there was something to write.
    bool flush();
    void wait(int milliseconds) const;

    /// Resets the client's connection.
    void drop();
    /// Closes it in an orderly way, after what is unsent, as a server that restarts does.
    void close();
    /// While it does not listen, the port stays taken and refuses connections.
    void setListening(bool listening);
    /// While it does not answer, it listens with a full queue: a connection is neither made nor refused.
    void setAnswering(bool answering);

private:
    void bindPort();
    void listen(int backlog);
    void forgetClient();

    int m_listener = -1;
    int m_client = -1;
    /// The one connection, never accepted, that fills the queue of a listener that does not answer.
    int m_filler = -1;
    int m_port = 0;
    bool m_listening = false;
    qk::Bytes m_received;
    qk::Bytes m_unsent;
};

}  // namespace sandbox
