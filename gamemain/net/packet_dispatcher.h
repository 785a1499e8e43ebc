#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>

#include "gamemain/net/net_connection.h"
#include "gamemain/net/packet_decoder.h"
#include "gamemain/net/requests_in_flight.h"
#include "gamemain/shared/singleton.h"
#include "netpackets/frame.h"
#include "netpackets/messages/connection.h"

/// What the screens show of requests that wait and of refusals. They install it, since the network knows no
/// screen.
struct ServerErrorPresenter {
    /// Runs once no request that holds the player's holdings stands any more, and at every refusal then.
    std::function<void()> closeBusyOverlay;
    /// Runs while such a request stands: the busy overlay stands with it, whatever its own time-out.
    std::function<void()> holdBusyOverlay;
    /// Runs unless a module has an error handler for the request.
    std::function<void(const qk::CErrorAns&)> showError;
};

/// The bridge between the game connection and the modules: it frames their requests, and hands each
/// answer and notice to the one handler of its id. Main thread only.
///
///     dispatcher().registerPacketHandler(this, &GameLogic_Login::handleReLoginAns);
///     dispatcher().sendMsg(qk::CReqRelogin{.m_Uid = m_uid, .m_ReloginKey = m_reloginKey});
///
/// An answer may come late, twice, after the answer to a later request, or never. For the ids that a module
/// registers with `registerAnswerHandler`, the dispatcher follows each request until its answer (see
/// `RequestsInFlight`): it keeps a second request on the same holdings from going out, takes an answer only
/// for the request that it answers, and drops one that nothing waits for.
///
///     dispatcher().registerAnswerHandler(this, &GameLogic_Hero::handleSellItemAns,
///                                        {.holds = holding::kItems | holding::kMoney});
///     dispatcher().registerAnswerHandler(this, &GameLogic_Social::handleRobList, {},
///                                        &qk::CAnsRobList::m_MateriaID);
///     dispatcher().sendMsg(qk::CReqRobList{.m_MateriaID = id}, {.subject = id});
class PacketDispatcher : public NetConnListener, public Singleton<PacketDispatcher> {
public:
    static constexpr size_t kMaxRequestSize = 16384;

    PacketDispatcher();

    /// Queues `request` on the game connection; false when that is not established, the frame is larger than
    /// `kMaxRequestSize`, or the request's rule holds it back: a request on the same holdings stands (the
    /// busy overlay shows why), the holdings are stale (they are taken again from the server first, and the
    /// player picks again from what it brings), or the same refresh is still being answered.
    template <class Request>
    requires(Request::kType == qk::MsgType::Request) bool sendMsg(const Request& request, Asked asked = {}) {
        if (!admits(Request::kId, asked)) return false;
        std::array<uint8_t, kMaxRequestSize> buffer;
        if (!sendFrame(qk::encodeFrame(request, buffer), Request::kId)) return false;
        noteSent(Request::kId, asked);
        return true;
    }

    /// Makes `handler` the handler of its message type's id, in place of any other. A message lives only
    /// for the call.
    template <class Module, class Message>
    void registerPacketHandler(Module* module, void (Module::*handler)(const Message&)) {
        static_assert(Message::kType != qk::MsgType::Request, "a handler takes an answer or a notice");
        m_handlers[Message::kId] = makeHandler(module, handler);
    }

    /// The same for an answer whose requests are followed under `rule`. With `subject`, an answer that names
    /// another subject than its request asked for changes nothing.
    template <class Module, class Message>
    void registerAnswerHandler(Module* module, void (Module::*handler)(const Message&),
                               AnswerRule rule = {}) {
        static_assert(Message::kType == qk::MsgType::Answer, "only an answer has a request to follow");
        registerPacketHandler(module, handler);
        m_inFlight.follow(Message::kId, rule);
        m_subjects.erase(Message::kId);
    }
    template <class Module, class Message, class Field>
    void registerAnswerHandler(Module* module, void (Module::*handler)(const Message&), AnswerRule rule,
                               Field Message::*subject) {
        registerAnswerHandler(module, handler, rule);
        m_subjects[Message::kId] = [subject](const qk::CCodeObject& message) {
            return static_cast<int64_t>(static_cast<const Message&>(message).*subject);
        };
    }

    /// Inside the handler of a followed answer: what its request was sent for. Elsewhere, an empty `Asked`.
    const Asked& answered() const { return m_answered; }
    const RequestsInFlight& requestsInFlight() const { return m_inFlight; }
    /// Lets a standing request serve another purpose too: see `RequestsInFlight::repurpose`.
    bool repurposeRequest(qk::MsgId id, int from, int to) { return m_inFlight.repurpose(id, from, to); }
    /// Takes the player's holdings again from the server once they are stale: at once when the link allows
    /// it, and when a request finds them so, in which case the player waits for it.
    void setHoldingsReloader(std::function<void(bool playerWaits)> reload) {
        m_reloadHoldings = std::move(reload);
    }
    /// Once a frame: gives up the requests whose answers are overdue, and keeps the busy overlay with those
    /// that stand.
    void checkRequestsInFlight();

    /// Makes `handler` hear the refusals of `request`, in place of the default treatment.
    template <class Module>
    void registerErrorMsgHandler(qk::MsgId request, Module* module,
                                 void (Module::*handler)(const qk::CErrorAns&)) {
        m_errorHandlers[request] = makeHandler(module, handler);
    }

    void setErrorPresenter(ServerErrorPresenter presenter) { m_errorPresenter = std::move(presenter); }

    /// Forgets every module's handlers and the error presenter; call it before they are destroyed.
    void destroyPacketHandlerAll();

    /// Hands `message` to its handler as if it had arrived; false when there is none.
    template <class Message>
    bool handlePackcet(const Message& message) {
        return call(m_handlers, Message::kId, message);
    }

    /// Sends `qk::CClientNetAnsConn` to its handler.
    void onConnectResult(NetConnection& connection, bool ok) override;
    /// Sends `qk::CClientNetAnsLost` to its handler.
    void onConnectLost(NetConnection& connection) override;
    /// Dispatches every whole frame. One that does not decode is logged and dropped; an impossible frame
    /// length closes the connection as a loss.
    size_t onReceiveMsg(NetConnection& connection, std::span<const uint8_t> bytes) override;

private:
    using PacketHandler = std::function<void(const qk::CCodeObject&)>;
    /// Shared, so that a running handler outlives its replacement.
    using HandlerMap = std::map<qk::MsgId, std::shared_ptr<const PacketHandler>>;

    template <class Module, class Message>
    static std::shared_ptr<const PacketHandler> makeHandler(Module* module,
                                                            void (Module::*handler)(const Message&)) {
        return std::make_shared<PacketHandler>([module, handler](const qk::CCodeObject& message) {
            (module->*handler)(static_cast<const Message&>(message));
        });
    }
    static bool call(const HandlerMap& handlers, qk::MsgId id, const qk::CCodeObject& message);

    bool admits(qk::MsgId id, const Asked& asked);
    void noteSent(qk::MsgId id, Asked asked);
    /// Opens or closes the busy overlay as holding requests come and go.
    void showWhetherBusy();
    /// No answer comes to what went out on the link that ended.
    void giveUpLink();
    bool sendFrame(qk::ByteSpan frame, qk::MsgId id);
    void dispatchFrame(qk::ByteSpan body);
    void dispatchAnswer(qk::MsgId id, const qk::CCodeObject& answer);
    /// Calls the handler with `asked` as what `answered` gives.
    bool callFor(const Asked& asked, const HandlerMap& handlers, qk::MsgId id,
                 const qk::CCodeObject& message);
    void handleErrorMsg(const qk::CErrorAns& refusal);

    PacketDecoder m_decoder;
    HandlerMap m_handlers;
    HandlerMap m_errorHandlers;  ///< By the id of the refused request.
    ServerErrorPresenter m_errorPresenter;
    RequestsInFlight m_inFlight;
    /// What a followed answer names, for the ids that have a subject.
    std::map<qk::MsgId, std::function<int64_t(const qk::CCodeObject&)>> m_subjects;
    Asked m_answered;
    bool m_shownBusy = false;
    std::function<void(bool playerWaits)> m_reloadHoldings;
};

inline PacketDispatcher& dispatcher() {
    return PacketDispatcher::instance();
}
