#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include <json/json.h>

#include "netpackets/frame.h"
#include "sandbox/server/kit/content.h"
#include "sandbox/server/kit/player.h"
#include "sandbox/server/kit/random.h"
#include "sandbox/server/kit/weather.h"

namespace sandbox {

class Feature;
/// What screens should show, by name: see `Feature::note`.
using Records = std::map<std::string, int>;

/// A request as the server saw it: when it came, on which link, and when the server was done with it.
struct Exchange {
    qk::MsgId id{};
    qk::Bytes body;
    uint64_t arrivedUs = 0;  ///< In microseconds of the engine's tick, as are the others.
    int link = 0;            ///< Each connection that the server accepts has the next number.
    /// When its answer went out, if it has one; for a refusal too. Nothing while it waits or once it is lost.
    std::optional<uint64_t> answeredUs;
    bool isLost = false;     ///< The weather or a drop lost it, or an order ignored it: no answer will come.
    bool isRefused = false;  ///< Its answer is the error answer.
};

/// The stand-in game server: one player, one client at a time, on a free loopback port. It has no thread;
/// it acts in `pump`, and takes its time from the engine's clocks.
class GameServer {
public:
    /// The folders of the pack are searched in order.
    explicit GameServer(std::vector<std::string> contentFolders, uint32_t seed = 1);
    ~GameServer();

    int port() const;
    /// Accepts, reads, answers and writes without blocking. True when any bytes moved or still wait to.
    bool pump();
    /// Sleeps until there is something to pump, at most that long in real time.
    void waitForTraffic(int milliseconds) const;

    /// Has a starter card from the beginning, and a role once it has a name.
    Player& player();
    const Content& content() const;
    Random& random();
    /// Gives the player a role with every feature open and full bags.
    void makeVeteran();
    /// What the features hold of the player, for a sandbox that keeps its game between runs.
    Json::Value keptFeatures() const;
    /// Takes up what `keptFeatures` gave in an earlier run. Throws `kept::WrongKind` at a value of the wrong
    /// kind.
    void takeUpFeatures(const Json::Value& kept);
    template <class Kind>
    Kind& feature() {
        return static_cast<Kind&>(findFeature(typeid(Kind)));
    }
    /// What every feature notes of itself.
    Records records() const;

    /// Sends any message now; nothing happens without a client.
    template <class Message>
    void push(const Message& message) {
        notePushed(Message::kId);
        send(qk::encodeFrame(message));
    }
    /// When a message of that id was last sent unasked to a client that hears it, on the tick in
    /// microseconds.
    std::optional<uint64_t> lastPushedUs(qk::MsgId id) const;
    void send(const qk::Bytes& frame);
    void notePushed(qk::MsgId id);
    /// Runs `action` in the first pump after that time. 0 is right after the answer being worked on.
    void later(uint32_t milliseconds, std::function<void()> action);

    // What the client has sent.

    /// Every request of that class so far, oldest first.
    template <class Request>
    std::vector<Request> received() const {
        std::vector<Request> requests;
        for (const qk::Bytes& body : receivedBodies(Request::kId))
            if (const auto request = qk::decodeMessage<Request>(body)) requests.push_back(*request);
        return requests;
    }
    /// The latest of them; there must be one.
    template <class Request>
    Request last() const {
        const auto requests = received<Request>();
        return requests.at(requests.size() - 1);
    }
    int count(qk::MsgId id) const { return static_cast<int>(receivedBodies(id).size()); }
    /// In order of arrival, without heartbeats.
    std::vector<int> receivedIds() const;
    /// Every request's body in order of arrival, heartbeats too.
    std::vector<qk::Bytes> receivedBodies() const;
    /// Every request in order of arrival, heartbeats too, with what became of it.
    const std::vector<Exchange>& exchanges() const;
    /// The number of the link that the present client has, or had last.
    int linkNumber() const;
    void forgetRequests();
    /// The requests that came and that no feature handles.
    std::vector<int> unhandledIds() const;

    // Misbehaving on purpose. The "next" orders for one id queue up.

    void refuseNext(qk::MsgId id, int error);
    /// The request is handled only after that time; others overtake it.
    void delayNext(qk::MsgId id, uint32_t milliseconds);
    void ignoreNext(qk::MsgId id);
    /// The next request of the answer's id gets this in place of being handled.
    template <class Answer>
    void answerNext(const Answer& answer) {
        replaceNext(Answer::kId, qk::encodeFrame(answer));
    }
    void forgetOrders();
    /// Resets the connection.
    void dropLink();
    /// Closes it in an orderly way, after what was sent, as a server that restarts for maintenance does.
    void closeLink();
    /// A silent server keeps the connection and notes requests, but handles none.
    void setSilent(bool silent);
    /// A server that is down drops the link and refuses new ones. It comes back on the same port.
    void setDown(bool down);
    /// A server that does not answer drops the link, and leaves new ones neither made nor refused, as an
    /// address does whose packets are lost. It comes back on the same port.
    void setAnswering(bool answering);
    bool hasClient() const;

    /// A phone's network from now on, until a calm weather; the orders above come first. It acts on the
    /// engine's clocks, so a stepped clock makes it fast and the seed makes it replay.
    void setWeather(const Weather& weather);
    /// Whether the weather holds nothing back: no request waits to be handled, and no drop is due.
    bool isWeatherDrained() const;
    /// Whether the weather has made the present link silent: the client has heard nothing of it since.
    bool isLinkSilent() const;
    const WeatherFigures& weatherFigures() const;

private:
    friend class Feature;
    struct State;
    /// Takes a request's body and gives the answer's frame, which may be empty.
    using Handler = std::function<qk::Bytes(qk::ByteSpan)>;

    void addHandler(qk::MsgId id, Handler handler);
    Feature& findFeature(std::type_index kind);
    void replaceNext(qk::MsgId id, qk::Bytes frame);
    std::vector<qk::Bytes> receivedBodies(qk::MsgId id) const;

    std::unique_ptr<State> m_state;
};

}  // namespace sandbox
