/*
 * Polls the chat records every frame and passes the newest line from another player through a
 * single label in short pieces. takeNewBroadcast() notices a new record, takeMessage() cuts it up
 * and queues it, and showNextPiece() moves the queue on, called by a new message or by the timer.
 * A set m_shownAt means that a piece is on show and the timer runs; an empty one means that the
 * line is idle.
 */
#include "gamemain/windows/home/ticker.h"

#include <utility>

#include "engine/platform/clock.h"
#include "engine/platform/utf8.h"
#include "engine/text/line_breaks.h"
#include "gamemain/logic/chat/contact_logic.h"
#include "gamemain/windows/home/navigation.h"

namespace {

enum Tag { kText = 1000, kOpenChat = 1001 };

constexpr int kZOrder = 200;
constexpr int kTouchBase = -10;
constexpr float kPieceCharacters = 15;
constexpr uint32_t kPieceMs = 2000;

}  // namespace

GWindowMainBbs::GWindowMainBbs()
    : Screen({.name = "GWindowMainBbs",
              .layout = "mainbbs.layout.xml",
              .zOrder = kZOrder,
              .touchPriorityBase = kTouchBase}) {}

void GWindowMainBbs::onLoad() {
    onTap(kOpenChat, [this] { btnSeeChatCallback(); });
}

void GWindowMainBbs::btnSeeChatCallback() const {
    openFullScreen(PWN_CHAT);
    label(kText).setText("");
}

void GWindowMainBbs::onBeforeFrame() {
    takeNewBroadcast();
    if (m_shownAt && engine::tickCount() - *m_shownAt > kPieceMs) showNextPiece();
}

void GWindowMainBbs::takeNewBroadcast() {
    const uint32_t receivedAt = contact().getLastChatRecordRecvTime();
    // Returning before the time is noted keeps the broadcast new while the chat is open, so it is
    // taken up once the chat closes.
    if (receivedAt == m_lastReceivedAt || windows().isOpenWindow(PWN_CHAT)) return;
    // Noted even if no line from another player is found, or the search would repeat every frame.
    m_lastReceivedAt = receivedAt;
    const int newest = contact().getLastOtherPlayerChatRecord();
    if (newest < 0) return;
    const ChatMsg& line = *contact().getChatMsgByIdx(static_cast<unsigned>(newest));
    takeMessage(line.time, line.senderName, line.text);
}

void GWindowMainBbs::takeMessage(int64_t time, std::string_view nickname, std::string_view text) {
    if (time == m_lastMessageTime) return;
    // Broken as a label wraps its lines: at blanks and next to Chinese characters, and inside a word only
    // when the word is longer than a piece.
    std::deque<std::string> pieces;
    const std::u32string codes = engine::utf8::decode(text);
    // Each character measures 1, so a piece holds up to 15: an unbroken word of 40 becomes 15, 15
    // and 10. The nickname is put before every piece and does not count towards the limit.
    for (const engine::TextLine& piece :
         engine::breakLines(codes, kPieceCharacters, [](char32_t) { return 1.0f; })) {
        if (!piece.text.empty())
            pieces.push_back(std::string(nickname) + ' ' + engine::utf8::encode(piece.text));
    }
    if (pieces.empty()) return;
    m_lastMessageTime = time;
    // A message that has not begun yet is old news by now.
    m_nextMessage = std::move(pieces);
    showNextPiece();
}

void GWindowMainBbs::showNextPiece() {
    // The waiting message moves up only when the current one has no pieces left, which keeps two
    // messages from mixing.
    if (m_pieces.empty()) m_pieces = std::exchange(m_nextMessage, {});
    if (m_pieces.empty()) {
        label(kText).setText("");
        m_shownAt.reset();
        return;
    }
    label(kText).setText(m_pieces.front());
    m_pieces.pop_front();
    m_shownAt = engine::tickCount();
}
