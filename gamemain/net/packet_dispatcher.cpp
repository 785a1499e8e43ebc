#include "gamemain/net/packet_dispatcher.h"

#include <utility>

#include "engine/platform/clock.h"
#include "gamemain/net/net_service.h"
#include "gamemain/shared/logger.h"

PacketDispatcher::PacketDispatcher() {
    registerPacketHandler(this, &PacketDispatcher::handleErrorMsg);
}

void PacketDispatcher::destroyPacketHandlerAll() {
    std::erase_if(m_handlers, [](const auto& entry) { return entry.first != qk::kMsgError; });
    m_errorHandlers.clear();
    m_errorPresenter = {};
    m_inFlight = {};
    m_subjects.clear();
    m_reloadHoldings = {};
    m_shownBusy = false;
}

bool PacketDispatcher::admits(qk::MsgId id, const Asked& asked) {
    using Admission = RequestsInFlight::Admission;
    switch (m_inFlight.admit(id, asked)) {
    case Admission::Send: return true;
    case Admission::Held:
        logInfo(".. msgid:%d waits: a request on the same holdings is not answered yet", id);
        showWhetherBusy();
        return false;
    case Admission::Asking: logTrace(".. msgid:%d is being answered already", id); return false;
    case Admission::Stale:
        logInfo(".. msgid:%d waits: the holdings are taken again from the server first", id);
        if (m_reloadHoldings) m_reloadHoldings(true);
        return false;
    }
    return false;
}

void PacketDispatcher::noteSent(qk::MsgId id, Asked asked) {
    m_inFlight.sent(id, asked, engine::tickCount());
    showWhetherBusy();
}

void PacketDispatcher::checkRequestsInFlight() {
    m_inFlight.expire(engine::tickCount());
    showWhetherBusy();
    if (m_inFlight.stale() && m_reloadHoldings) m_reloadHoldings(false);
}

void PacketDispatcher::showWhetherBusy() {
    const bool busy = m_inFlight.isBusy();
    if (busy && m_errorPresenter.holdBusyOverlay) m_errorPresenter.holdBusyOverlay();
    if (!busy && m_shownBusy && m_errorPresenter.closeBusyOverlay) m_errorPresenter.closeBusyOverlay();
    m_shownBusy = busy;
}

bool PacketDispatcher::sendFrame(qk::ByteSpan frame, qk::MsgId id) {
    if (frame.empty()) return false;
    logTrace(".. send msg conn:%d len:%d msgid:%d", getListenConnId(), frame.size(), id);
    return netService().connSendData(getListenConnId(), frame);
}

void PacketDispatcher::onConnectResult(NetConnection& connection, bool ok) {
    logInfo(".. onConnectResult (%d) ok(%d) ...", connection.getId(), ok);
    // What still stands went out on an earlier link, whose end may be reported only after this one is made:
    // no answer to it comes here.
    if (ok) giveUpLink();
    handlePackcet(qk::CClientNetAnsConn{.m_ConnId = connection.getId(), .m_IsOk = ok});
}

void PacketDispatcher::onConnectLost(NetConnection& connection) {
    // The end of a link that a newer one has replaced takes nothing from the newer one's requests.
    if (connection.getId() == getListenConnId()) giveUpLink();
    handlePackcet(qk::CClientNetAnsLost{.m_ConnId = connection.getId()});
}

void PacketDispatcher::giveUpLink() {
    m_inFlight.giveUpAll();
    showWhetherBusy();
}

size_t PacketDispatcher::onReceiveMsg(NetConnection& connection, std::span<const uint8_t> bytes) {
    size_t consumed = 0;
    while (true) {
        const qk::FrameCut frame = qk::cutFrame(bytes.subspan(consumed));
        if (frame.status == qk::FrameCut::Status::Incomplete) return consumed;
        if (frame.status == qk::FrameCut::Status::BadLength) {
            logError("net impossible frame length, closing conn:%d", connection.getId());
            connection.disconnect();
            return bytes.size();
        }
        dispatchFrame(frame.body);
        consumed += frame.size;
    }
}

void PacketDispatcher::dispatchFrame(qk::ByteSpan body) {
    using Status = DecodedPacket::Status;

    const DecodedPacket packet = m_decoder.decodePacket_qk(body);
    switch (packet.status) {
    case Status::BrokenHead: logError("net decode data fails!"); break;
    case Status::InvalidHead: logError("net head one msg(%u) head is not vaild!", packet.id); break;
    case Status::UnknownId: logError("net unknown msg id(%u).. ", packet.id); break;
    case Status::BrokenMessage: logError("...net Decode data error(%d)", packet.id); break;
    case Status::Decoded:
        logTrace("net recv msg : %d  size : %d", packet.id, body.size());
        if (m_inFlight.follows(packet.id))
            dispatchAnswer(packet.id, *packet.message);
        else
            call(m_handlers, packet.id, *packet.message);
        break;
    }
}

void PacketDispatcher::dispatchAnswer(qk::MsgId id, const qk::CCodeObject& answer) {
    const auto subject = m_subjects.find(id);
    const std::optional<InFlight> request = m_inFlight.answer(
        id, subject == m_subjects.end() ? std::nullopt : std::optional(subject->second(answer)));
    if (!request) {
        logInfo(".. dropped answer msgid:%d: no request waits for it", id);
        return;
    }
    callFor(request->asked, m_handlers, id, answer);
    showWhetherBusy();
}

bool PacketDispatcher::callFor(const Asked& asked, const HandlerMap& handlers, qk::MsgId id,
                               const qk::CCodeObject& message) {
    const Asked outer = std::exchange(m_answered, asked);
    const bool called = call(handlers, id, message);
    m_answered = outer;
    return called;
}

bool PacketDispatcher::call(const HandlerMap& handlers, qk::MsgId id, const qk::CCodeObject& message) {
    const auto found = handlers.find(id);
    if (found == handlers.end()) return false;
    const std::shared_ptr<const PacketHandler> handler = found->second;
    (*handler)(message);
    return true;
}

void PacketDispatcher::handleErrorMsg(const qk::CErrorAns& refusal) {
    const qk::MsgId request = refusal.usReqMsgID;
    const int32_t error = refusal.m_stResult.iResultID;

    logInfo(".. serv err msg  msg id:%d  no:%d ", request, error);
    const std::optional<InFlight> refused = m_inFlight.refuse(request);
    // Like an answer, a refusal that comes again, or after its request was given up, changes nothing.
    if (!refused && m_inFlight.follows(request)) {
        logInfo(".. dropped refusal msgid:%d: no request waits for it", request);
        return;
    }
    showWhetherBusy();
    if (!m_inFlight.isBusy() && m_errorPresenter.closeBusyOverlay) m_errorPresenter.closeBusyOverlay();
    if (callFor(refused ? refused->asked : Asked(), m_errorHandlers, request, refusal)) return;

    logInfo(".. unhandler error msg id:%d no:%d ", request, error);
    if (m_errorPresenter.showError) m_errorPresenter.showError(refusal);
}
