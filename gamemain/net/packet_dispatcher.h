#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>

#include "gamemain/net/net_connection.h"
#include "gamemain/net/packet_decoder.h"
#include "gamemain/shared/singleton.h"
#include "netpackets/frame.h"
#include "netpackets/messages/connection.h"

/// What the screens do about a refused request. They install it, since the network knows no screen.
struct ServerErrorPresenter {
    /// Runs first, for every refusal.
    std::function<void()> closeBusyOverlay;
    /// Runs unless a module has an error handler for the request.
    std::function<void(const qk::CErrorAns&)> showError;
};

/// The bridge between the game connection and the modules: it frames their requests, and hands each
/// answer and notice to the one handler of its id. Main thread only.
///
///     dispatcher().registerPacketHandler(this, &GameLogic_Login::handleReLoginAns);
///     dispatcher().sendMsg(qk::CReqRelogin{.m_Uid = m_uid, .m_ReloginKey = m_reloginKey});
class PacketDispatcher : public NetConnListener, public Singleton<PacketDispatcher> {
public:
    static constexpr size_t kMaxRequestSize = 16384;

    PacketDispatcher();

    /// Queues `request` on the game connection; false when that is not established, or the frame is
    /// larger than `kMaxRequestSize`.
    template <class Request>
    requires(Request::kType == qk::MsgType::Request) bool sendMsg(const Request& request) {
        std::array<uint8_t, kMaxRequestSize> buffer;
        return sendFrame(qk::encodeFrame(request, buffer), Request::kId);
    }

    /// Makes `handler` the handler of its message type's id, in place of any other. A message lives only
    /// for the call.
    template <class Module, class Message>
    void registerPacketHandler(Module* module, void (Module::*handler)(const Message&)) {
        static_assert(Message::kType != qk::MsgType::Request, "a handler takes an answer or a notice");
        m_handlers[Message::kId] = makeHandler(module, handler);
    }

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

    bool sendFrame(qk::ByteSpan frame, qk::MsgId id);
    void dispatchFrame(qk::ByteSpan body);
    void handleErrorMsg(const qk::CErrorAns& refusal);

    PacketDecoder m_decoder;
    HandlerMap m_handlers;
    HandlerMap m_errorHandlers;  ///< By the id of the refused request.
    ServerErrorPresenter m_errorPresenter;
};

inline PacketDispatcher& dispatcher() {
    return PacketDispatcher::instance();
}
