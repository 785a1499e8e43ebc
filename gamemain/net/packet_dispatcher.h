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

/// What the screens show of requests that wait and of refusals, and where the player is. They install it,
/// since the network knows no screen.
struct ServerErrorPresenter {
    /// Runs once the player waits for no request any more, and at every refusal then.
    std::function<void()> closeBusyOverlay;
    /// Runs while the player waits for a request (see `RequestsInFlight::isBusy`), with the tick since when:
    /// the busy overlay stands with it, whatever its own time-out, and offers a way out after a while.
    std::function<void(uint32_t waitingSince)> holdBusyOverlay;
    /// Runs unless a module has an error handler for the request.
    std::function<void(const qk::CErrorAns&)> showError;
    /// Runs when a request cannot go out because there is no link to the server.
    std::function<void()> showUnreachable;
    /// Marks where the player is as a request goes out, for `Asked::whereabouts`.
    std::function<uint32_t()> markWhereabouts;
    /// Runs before the handler of an answer or a refusal with what its request was marked with, and after it
    /// with 0: the screens that it opens open only where the player still is.
    std::function<void(uint32_t whereabouts)> answerFor;
    /// Whether the player is still where a request marked so was asked.
    std::function<bool(uint32_t whereabouts)> isStillWhere;
};

/// The bridge between the game connection and the modules: it frames their requests, and hands each
/// answer and notice to the one handler of its id. Main thread only.
///
///     dispatcher().registerPacketHandler(this, &GameLogic_Login::handleReLoginAns);
///     dispatcher().sendMsg(qk::CReqRelogin{.m_Uid = m_uid, .m_ReloginKey = m_reloginKey});
///
/// An answer may come late, twice, or after the answer to a later request. For the ids that a module
/// registers with `registerAnswerHandler`, the dispatcher follows each request until its answer or the end of
/// its link (see `RequestsInFlight`): it keeps a second request on the same holdings from going out, sends a
/// request whose answer could be taken for another's only after that one's answer, takes an answer only for
/// the request that it answers, and drops one that nothing waits for.
///
///     dispatcher().registerAnswerHandler(this, &GameLogic_Hero::handleSellItemAns,
///                                        {.holds = holding::kItems | holding::kMoney});
///     dispatcher().registerAnswerHandler(this, &GameLogic_Contact::recvGetMailListAns,
///                                        {.refresh = true, .pushed = true}, &qk::CAnsGetMailList::m_Type);
///     dispatcher().sendMsg(qk::CReqGetMailList{.m_Type = type}, {.subject = type});
class PacketDispatcher : public NetConnListener, public Singleton<PacketDispatcher> {
public:
    static constexpr size_t kMaxRequestSize = 16384;

    PacketDispatcher();

    /// Queues `request` on the game connection, or keeps it until the requests of its id that stand before it
    /// are answered. False when it will not go out, and then the player is told why: there is no link (a
    /// tip), a request on the same holdings stands (the busy overlay), or the holdings are stale (they are
    /// taken again from the server first, under the busy overlay, and the player picks again from what it
    /// brings). A frame larger than `kMaxRequestSize` is a fault of the game, and only logged.
    template <class Request>
    requires(Request::kType == qk::MsgType::Request) bool sendMsg(const Request& request, Asked asked = {}) {
        std::array<uint8_t, kMaxRequestSize> buffer;
        return send(qk::encodeFrame(request, buffer), Request::kId, asked);
    }

    /// Makes `handler` the handler of its message type's id, in place of any other. A message lives only
    /// for the call.
    template <class Module, class Message>
    void registerPacketHandler(Module* module, void (Module::*handler)(const Message&)) {
        static_assert(Message::kType != qk::MsgType::Request, "a handler takes an answer or a notice");
        m_handlers[Message::kId] = makeHandler(module, handler);
    }

    /// The same for an answer whose requests are followed under `rule`. With `subject`, an answer that names
    /// another subject than its request asked for changes nothing, and requests for different subjects stand
    /// together.
    template <class Module, class Message>
    void registerAnswerHandler(Module* module, void (Module::*handler)(const Message&),
                               AnswerRule rule = {}) {
        static_assert(Message::kType == qk::MsgType::Answer, "only an answer has a request to follow");
        registerPacketHandler(module, handler);
        m_inFlight.follow(Message::kId, rule);
        m_subjects.erase(Message::kId);
    }
    /// With `subject`, a field that the server is known to fill with what the request asked about.
    template <class Module, class Message, class Field>
    void registerAnswerHandler(Module* module, void (Module::*handler)(const Message&), AnswerRule rule,
                               Field Message::*subject) {
        registerAnswerHandler(module, handler, rule, std::function([subject](const Message& message) {
                                  return static_cast<int64_t>(message.*subject);
                              }));
    }
    /// With `subjectOf`, what an answer tells of what its request asked about, such as the list that its
    /// entries belong to; `Asked::kAnySubject` where it tells nothing.
    template <class Module, class Message>
    void registerAnswerHandler(Module* module, void (Module::*handler)(const Message&), AnswerRule rule,
                               std::function<int64_t(const Message&)> subjectOf) {
        registerAnswerHandler(module, handler, rule);
        m_inFlight.follow(Message::kId, rule, true);
        m_subjects[Message::kId] = [subjectOf = std::move(subjectOf)](const qk::CCodeObject& message) {
            return subjectOf(static_cast<const Message&>(message));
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
    /// Once a frame: sends what waited and may go now, and keeps the busy overlay while the player waits.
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

    bool send(qk::ByteSpan frame, qk::MsgId id, Asked asked);
    bool sendFrame(qk::ByteSpan frame, qk::MsgId id, const Asked& asked);
    /// Tells the player that a request cannot go out for want of a link.
    void tellUnreachable(bool playerWaits);
    /// Sends what waited in the queue and may go now.
    void sendReady();
    /// Opens or closes the busy overlay as the player begins or ends to wait.
    void showWhetherBusy();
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
    /// The answer or refusal being handled came after the player left where he asked for it.
    bool m_answeredElsewhere = false;
    /// The latest link that brought the answer to one of its requests. Before that, what comes unasked on a
    /// new link is what a relay gives again of the old one's last answers, and is not taken as a notice.
    int m_answeringLink = -1;
    bool m_shownBusy = false;
    uint32_t m_unreachableShownAt = 0;
    std::function<void(bool playerWaits)> m_reloadHoldings;
};

inline PacketDispatcher& dispatcher() {
    return PacketDispatcher::instance();
}
