#pragma once

#include <string_view>
#include <vector>

#include "netpackets/messages/chat.h"
#include "sandbox/server/rivals.h"

namespace sandbox {

/// Chat with the rivals. They keep quiet until `liven` is called, so that no journey is disturbed.
class Chat : public Feature {
public:
    explicit Chat(GameServer& owner);
    void onEnterGame() override;
    void tick() override;

    /// From now on the rivals talk among themselves and answer the player, and some have done so already.
    void liven();
    /// A line of the rival with that name, or else of the server's own voice.
    qk::CChatRecord line(qk::ChatType type, std::string_view speaker, std::string_view text) const;
    void say(const qk::CChatRecord& record) const { push(qk::CAreaChatMsgPush{.m_MsgList = {record}}); }

private:
    qk::CAnsChatSendMsg send(const qk::CReqChatSendMsg& request);
    qk::CAnsGetOfflineMsg takeBacklog(const qk::CReqGetOfflineMsg&);
    qk::CChatRecord nextGossip();
    void answerLater(qk::ChatType type, const Rival& rival);

    std::vector<qk::CChatRecord> m_backlog;
    bool m_lively = false;
    int m_nextGossipAt = 0;  ///< 0 until the player is in the game.
    size_t m_gossips = 0;
    size_t m_answers = 0;
};

}  // namespace sandbox
