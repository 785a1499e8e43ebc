/*
 * Plays the other voices of the chat around a single player. Once liven has set m_lively, tick
 * pushes a line of gossip at intervals, and each message that the player sends is echoed at once
 * and answered by a rival a little later. Gossip and answers each follow their own counter through
 * a fixed table and get their sender's details from line. Lines said before the player came in
 * wait in m_backlog until the client fetches them.
 */
#include "sandbox/server/chat.h"

#include <array>

namespace sandbox {
namespace {

const Enrol<Chat> kChat;

constexpr int kSecondsPerGossip = 15;
constexpr uint32_t kAnswerDelayMs = 2500;
constexpr int kBacklogLines = 9;
constexpr int kLevelForTitle = 50;
constexpr uint64_t kServerUid = 1;

struct Gossip {
    const char* speaker;
    const char* text;
    qk::ChatType type = qk::kChatWorld;
};

constexpr std::array kGossip{
    Gossip{"Noodle Boy", "Hot noodles by the ferry!"},
    Gossip{"Little Qing", "How do I field a second card?"},
    Gossip{"Bamboo Hermit", "Follow the story, child."},
    Gossip{"小燕 Swallow", "大家好！有人一起闯江湖吗？"},
    Gossip{"Lazy Tiger", "Wake me when the boss is here."},
    Gossip{"Herald", "Lady Tempest has won a book!", qk::kChatBroadcast},
    Gossip{"Sword Saint", "Who will fight me?"},
    Gossip{"Drunken Scribe", "Who took my last fragment?"},
    Gossip{"Crimson Fox", "Not I."},
    Gossip{"Auntie Pepper", "Feed your disciples!"},
    Gossip{"白鹤 Crane", "山高水长，后会有期。"},
    Gossip{"Iron Abbot", "Mend your armour."},
    Gossip{"Herald", "Old Thunder has taken a seat.", qk::kChatBroadcast},
    Gossip{"Straw Sandal", "I won a duel! A real one!"},
};

constexpr std::array kAnswers{"Well met, traveller.", "Say that in the arena.", "So they say.", "Tea first."};

/// The rivals' names are longer than the client lets a player type.
const Rival& addressee(const Rivals& rivals, std::string_view start) {
    for (const Rival& rival : rivals.all()) {
        // The first rival whose name begins with the typed text is taken, so a shortened name
        // still finds its owner. An empty text matches the first rival in the list.
        if (rival.name.starts_with(start)) return rival;
    }
    return rivals.get(start);
}

}  // namespace

Chat::Chat(GameServer& owner) : Feature(owner) {
    handle(&Chat::send, &Chat::takeBacklog);
}

void Chat::liven() {
    m_lively = true;
    // These use up the first nine entries of kGossip, so the live talk goes on with the tenth. A
    // second call would append another batch.
    for (int count = 0; count < kBacklogLines; ++count) m_backlog.push_back(nextGossip());
    m_backlog.push_back(line(qk::kChatWhisper, "Lady Wei", "Look into your mail."));
}

void Chat::onEnterGame() {
    m_nextGossipAt = now() + kSecondsPerGossip;
}

void Chat::tick() {
    if (!m_lively || m_nextGossipAt == 0 || now() < m_nextGossipAt) return;
    // The next line is timed from now and not from when this one was due, so a late tick brings
    // one line and no burst.
    m_nextGossipAt = now() + kSecondsPerGossip;
    say(nextGossip());
}

qk::CChatRecord Chat::nextGossip() {
    const Gossip& gossip = kGossip[m_gossips++ % kGossip.size()];
    return line(gossip.type, gossip.speaker, gossip.text);
}

qk::CChatRecord Chat::line(qk::ChatType type, std::string_view speaker, std::string_view text) const {
    qk::CChatRecord record{
        .m_Type = type, .m_Time = now(), .m_Uid = kServerUid, .m_NickName = speaker, .m_Msg = text};
    if (type == qk::kChatWhisper) record.m_RecvName = player().name;
    // A speaker who is no rival keeps kServerUid, with no VIP level or title.
    if (const Rival* rival = feature<Rivals>().find(speaker)) {
        record.m_Uid = rival->uid;
        record.m_VipLevel = static_cast<uint8_t>(rival->vip);
        if (rival->level >= kLevelForTitle) record.m_TitleName = "Legend";
    }
    return record;
}

qk::CAnsChatSendMsg Chat::send(const qk::CReqChatSendMsg& request) {
    const Rivals& rivals = feature<Rivals>();
    const bool whispered = request.m_Type == qk::kChatWhisper;
    // Outside a whisper, the rival that around() puts first for the player's level replies, and
    // does so in the world channel whatever type was sent.
    const Rival hearer =
        whispered ? addressee(rivals, request.m_RecvName) : rivals.around(player().level, 1).front();
    answerLater(whispered ? qk::kChatWhisper : qk::kChatWorld, hearer);
    say({.m_Type = request.m_Type,
         .m_RecvName = whispered ? hearer.name : "",
         .m_Time = now(),
         .m_Uid = player().uid,
         .m_NickName = player().name,
         .m_Msg = request.m_Msg,
         .m_VipLevel = static_cast<uint8_t>(player().vip)});
    return {.m_Type = request.m_Type, .m_Msg = request.m_Msg};
}

void Chat::answerLater(qk::ChatType type, const Rival& rival) {
    if (!m_lively) return;
    // The name is copied because the rival belongs to the handler, which has returned by the time
    // this runs. The answer is picked only then, so answers keep their order.
    server().later(kAnswerDelayMs, [this, type, name = rival.name] {
        say(line(type, name, kAnswers[m_answers++ % kAnswers.size()]));
    });
}

qk::CAnsGetOfflineMsg Chat::takeBacklog(const qk::CReqGetOfflineMsg&) {
    qk::CAnsGetOfflineMsg answer;
    answer.m_MsgList.assign(m_backlog);
    // The backlog is handed out once; the next request gets an empty list.
    m_backlog.clear();
    return answer;
}

}  // namespace sandbox
