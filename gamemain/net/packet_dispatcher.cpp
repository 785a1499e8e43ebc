#include "gamemain/net/packet_dispatcher.h"

#include "gamemain/net/net_service.h"
#include "gamemain/shared/logger.h"

PacketDispatcher::PacketDispatcher() {
    registerPacketHandler(this, &PacketDispatcher::handleErrorMsg);
}

void PacketDispatcher::destroyPacketHandlerAll() {
    std::erase_if(m_handlers, [](const auto& entry) { return entry.first != qk::kMsgError; });
    m_errorHandlers.clear();
    m_errorPresenter = {};
}

bool PacketDispatcher::sendFrame(qk::ByteSpan frame, qk::MsgId id) {
    if (frame.empty()) return false;
    logTrace(".. send msg conn:%d len:%d msgid:%d", getListenConnId(), frame.size(), id);
    return netService().connSendData(getListenConnId(), frame);
}

void PacketDispatcher::onConnectResult(NetConnection& connection, bool ok) {
    logInfo(".. onConnectResult (%d) ok(%d) ...", connection.getId(), ok);
    handlePackcet(qk::CClientNetAnsConn{.m_ConnId = connection.getId(), .m_IsOk = ok});
}

void PacketDispatcher::onConnectLost(NetConnection& connection) {
    handlePackcet(qk::CClientNetAnsLost{.m_ConnId = connection.getId()});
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
        call(m_handlers, packet.id, *packet.message);
        break;
    }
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
    if (m_errorPresenter.closeBusyOverlay) m_errorPresenter.closeBusyOverlay();
    if (call(m_errorHandlers, request, refusal)) return;

    logInfo(".. unhandler error msg id:%d no:%d ", request, error);
    if (m_errorPresenter.showError) m_errorPresenter.showError(refusal);
}
