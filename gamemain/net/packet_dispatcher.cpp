/*
 * Requests pass through the admission of `m_inFlight` to `sendFrame`, or wait in its queue until
 * `sendReady` lets them go. Received bytes are cut into frames, decoded and handed to the handler
 * of their id, but a followed id must first match a request that stands. Followed answers and
 * refusals reach their handlers through `callFor`, which sets the context that `send` reads for
 * what a handler asks in turn. `checkRequestsInFlight` has to be called regularly, as it moves the
 * queue on and asks for reloads of stale holdings.
 */
#include "gamemain/net/packet_dispatcher.h"

#include <utility>

#include "engine/platform/clock.h"
#include "gamemain/net/net_service.h"
#include "gamemain/shared/logger.h"

PacketDispatcher::PacketDispatcher() {
    registerPacketHandler(this, &PacketDispatcher::handleErrorMsg);
}

void PacketDispatcher::destroyPacketHandlerAll() {
    // The refusal handler stays, since the constructor registers it just once and nothing here
    // would put it back.
    std::erase_if(m_handlers, [](const auto& entry) { return entry.first != qk::kMsgError; });
    m_errorHandlers.clear();
    m_errorPresenter = {};
    m_inFlight = {};
    m_subjects.clear();
    m_reloadHoldings = {};
    m_shownBusy = false;
}

namespace {

/// A tip that no request can go out is not told again within this.
constexpr uint32_t kUnreachableRetoldMs = 3000;

}  // namespace

// An empty frame means that the request did not fit the buffer of `sendMsg`. A result of true
// means sent or queued, and a queued request may still be dropped in `sendReady`.
bool PacketDispatcher::send(qk::ByteSpan frame, qk::MsgId id, Asked asked) {
    if (frame.empty()) {
        logError(".. msgid:%d is larger than a request may be", id);
        return false;
    }
    // What a handler asks as it takes an answer or a refusal that came after the player left follows from
    // that request: its own answer opens nothing either, unless he has come back to where he asked.
    if (!asked.whereabouts && m_answeredElsewhere) asked.whereabouts = m_answered.whereabouts;
    // Whereabouts of 0 count as not marked yet, so a mark that the caller or the answered request
    // gave is kept.
    if (!asked.whereabouts && m_errorPresenter.markWhereabouts)
        asked.whereabouts = m_errorPresenter.markWhereabouts();
    const uint32_t now = engine::tickCount();
    using Admission = RequestsInFlight::Admission;
    switch (m_inFlight.admit(id, asked, now)) {
    case Admission::Send: return sendFrame(frame, id, asked);
    case Admission::Queue:
        logInfo(".. msgid:%d waits for the answer of the one before it", id);
        // The frame is copied, because its bytes lie in a buffer on the stack of `sendMsg` that is
        // gone once this returns.
        m_inFlight.queue({.id = id,
                          .asked = asked,
                          .frame = {frame.begin(), frame.end()},
                          .wantedAt = now,
                          .link = getListenConnId()});
        showWhetherBusy();
        return true;
    case Admission::Held:
        logInfo(".. msgid:%d waits: a request on the same holdings is not answered yet", id);
        showWhetherBusy();
        return false;
    case Admission::Stale:
        logInfo(".. msgid:%d waits: the holdings are taken again from the server first", id);
        if (m_reloadHoldings) m_reloadHoldings(true);
        // The player waits for the reload under the busy overlay; where it cannot go out, he is told that.
        showWhetherBusy();
        if (!m_inFlight.isBusy()) tellUnreachable(true);
        return false;
    }
    return false;
}

// The request is recorded as in flight only after the connection took its bytes; one that failed
// would otherwise wait for an answer that cannot come. Before the dispatcher is attached to a
// connection its id is -1, which no connection has, as ids count from 1, so the send fails here.
bool PacketDispatcher::sendFrame(qk::ByteSpan frame, qk::MsgId id, const Asked& asked) {
    logTrace(".. send msg conn:%d len:%d msgid:%d", getListenConnId(), frame.size(), id);
    if (!netService().connSendData(getListenConnId(), frame)) {
        logInfo(".. msgid:%d cannot go out: there is no link", id);
        tellUnreachable(m_inFlight.isWaitedFor(id, asked));
        return false;
    }
    m_inFlight.sent(id, asked, getListenConnId(), engine::tickCount());
    showWhetherBusy();
    return true;
}

void PacketDispatcher::tellUnreachable(bool playerWaits) {
    // What the player waits for is told every time; the refreshes that go out by themselves only now and
    // then.
    const uint32_t now = engine::tickCount();
    // A time of 0 means that nothing was told yet. After a tip at tick 10000, a refresh that fails
    // at 12500 stays silent (2500 < 3000), while one at 13000 tells again. The unsigned difference
    // stays right when the tick wraps around.
    if (!playerWaits && m_unreachableShownAt && now - m_unreachableShownAt < kUnreachableRetoldMs) return;
    m_unreachableShownAt = now;
    if (m_errorPresenter.showUnreachable) m_errorPresenter.showUnreachable();
}

void PacketDispatcher::sendReady() {
    for (const Queued& queued : m_inFlight.takeReady(engine::tickCount())) {
        // Checked only now, as the player may have moved on while the request waited. Without
        // `isStillWhere` it is sent regardless.
        if (queued.asked.onlyWhereAsked && m_errorPresenter.isStillWhere &&
            !m_errorPresenter.isStillWhere(queued.asked.whereabouts)) {
            logInfo(".. msgid:%d is not sent: the player has left where he asked for it", queued.id);
            continue;
        }
        sendFrame(queued.frame, queued.id, queued.asked);
    }
    showWhetherBusy();
}

void PacketDispatcher::checkRequestsInFlight() {
    sendReady();
    // This asks again on every call for as long as the holdings stay stale, so the reloader must
    // bear being called repeatedly.
    if (m_inFlight.stale() && m_reloadHoldings) m_reloadHoldings(false);
}

// While the player waits, every call holds the overlay anew. It is closed only on the change from
// waiting to not waiting, which `m_shownBusy` remembers, so idle frames do not close an overlay
// over and over.
void PacketDispatcher::showWhetherBusy() {
    const std::optional<uint32_t> since = m_inFlight.playerWaitsSince();
    if (since && m_errorPresenter.holdBusyOverlay) m_errorPresenter.holdBusyOverlay(*since);
    if (!since && m_shownBusy && m_errorPresenter.closeBusyOverlay) m_errorPresenter.closeBusyOverlay();
    m_shownBusy = since.has_value();
}

void PacketDispatcher::onConnectResult(NetConnection& connection, bool ok) {
    logInfo(".. onConnectResult (%d) ok(%d) ...", connection.getId(), ok);
    handlePackcet(qk::CClientNetAnsConn{.m_ConnId = connection.getId(), .m_IsOk = ok});
}

void PacketDispatcher::onConnectLost(NetConnection& connection) {
    // Only what went out on this link: a new one may be under way already.
    m_inFlight.endLink(connection.getId());
    showWhetherBusy();
    // The handler comes last: it may open a new link and send, and the requests of the lost link
    // must not stand in the way by then.
    handlePackcet(qk::CClientNetAnsLost{.m_ConnId = connection.getId()});
}

// With 50 bytes that hold frames of 20 and 18, both are dispatched and 38 is returned; the last 12
// are offered again with what follows. A handler that closes the connection does not end the loop,
// so the whole frames behind it are still dispatched.
size_t PacketDispatcher::onReceiveMsg(NetConnection& connection, std::span<const uint8_t> bytes) {
    size_t consumed = 0;
    while (true) {
        const qk::FrameCut frame = qk::cutFrame(bytes.subspan(consumed));
        if (frame.status == qk::FrameCut::Status::Incomplete) return consumed;
        if (frame.status == qk::FrameCut::Status::BadLength) {
            logError("net impossible frame length, closing conn:%d", connection.getId());
            // This runs `onConnectLost` before it returns. All bytes then count as used, since no
            // frame border can be found behind a bad length.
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
        // Notices, refusals and answers that nobody follows skip the matching. A message without a
        // handler is dropped without a log line.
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
    // A notice has no link of its own.
    if (request->link >= 0) {
        // Say link 3 answered last and link 4 is attached now: a notice finds 3 instead of 4 and
        // is dropped. The first answer to a request sent on link 4 sets this to 4, and notices
        // pass from then on.
        m_answeringLink = request->link;
    } else if (m_answeringLink != getListenConnId()) {
        logInfo(".. dropped answer msgid:%d: it comes unasked before the link answered anything", id);
        return;
    }
    callFor(request->asked, m_handlers, id, answer);
    // The queue moves on only after the handler has taken the answer, whereas a refusal moves it
    // before its handler runs.
    sendReady();
}

bool PacketDispatcher::callFor(const Asked& asked, const HandlerMap& handlers, qk::MsgId id,
                               const qk::CCodeObject& message) {
    // The outer values are kept and put back because a handler may cause another one to run inside
    // it. Without that, the rest of the outer handler would send under the whereabouts of the
    // inner request.
    const Asked outer = std::exchange(m_answered, asked);
    const bool outerElsewhere =
        std::exchange(m_answeredElsewhere,
                      m_errorPresenter.isStillWhere && !m_errorPresenter.isStillWhere(asked.whereabouts));
    if (m_errorPresenter.answerFor) m_errorPresenter.answerFor(asked.whereabouts);
    const bool called = call(handlers, id, message);
    if (m_errorPresenter.answerFor) m_errorPresenter.answerFor(outer.whereabouts);
    m_answered = outer;
    m_answeredElsewhere = outerElsewhere;
    return called;
}

bool PacketDispatcher::call(const HandlerMap& handlers, qk::MsgId id, const qk::CCodeObject& message) {
    const auto found = handlers.find(id);
    if (found == handlers.end()) return false;
    // The copied pointer keeps the function alive even if the handler clears the whole table while
    // it runs.
    const std::shared_ptr<const PacketHandler> handler = found->second;
    (*handler)(message);
    return true;
}

void PacketDispatcher::handleErrorMsg(const qk::CErrorAns& refusal) {
    const qk::MsgId request = refusal.usReqMsgID;
    const int32_t error = refusal.m_stResult.iResultID;

    logInfo(".. serv err msg  msg id:%d  no:%d ", request, error);
    // A refusal is matched by the id of its request alone, with no subject. If the id is not
    // followed, nothing is found, and the refusal is still handled below, with an empty `Asked`.
    const std::optional<InFlight> refused = m_inFlight.refuse(request);
    // Like an answer, a refusal that comes again, or after its request was given up, changes nothing.
    if (!refused && m_inFlight.follows(request)) {
        logInfo(".. dropped refusal msgid:%d: no request waits for it", request);
        return;
    }
    sendReady();
    // This does not look at `m_shownBusy`, so an overlay raised for a request that is not followed
    // closes as well.
    if (!m_inFlight.isBusy() && m_errorPresenter.closeBusyOverlay) m_errorPresenter.closeBusyOverlay();
    const Asked asked = refused ? refused->asked : Asked();
    if (callFor(asked, m_errorHandlers, request, refusal)) return;

    logInfo(".. unhandler error msg id:%d no:%d ", request, error);
    if (!m_errorPresenter.showError) return;
    // What it shows opens only where the player still is, as what an answer shows does.
    if (m_errorPresenter.answerFor) m_errorPresenter.answerFor(asked.whereabouts);
    m_errorPresenter.showError(refusal);
    // `callFor` has already put `m_answered` back, so this restores the whereabouts of the handler
    // around this one, if there is one.
    if (m_errorPresenter.answerFor) m_errorPresenter.answerFor(m_answered.whereabouts);
}
