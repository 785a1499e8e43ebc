#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/input/touch_dispatcher.h"
#include "gamemain/logic/chat/chat_target.h"
#include "gamemain/ui/node_handle.h"

struct ChatMsg;

/// The lines of chat in a scroll view, the newest at the bottom. A row has a node for each character, so it
/// is built once and only moved while its line stays in the list.
class ChatRows {
public:
    using SenderTapped = std::function<void(const ChatTargetData& sender)>;

    void attach(const ScrollHandle& view, NodeHandle rowTemplate, SenderTapped onSenderTapped);
    /// Call it as the screen opens: later rows take touches like the screen, whatever has opened since.
    void keepTouchRules() { m_rules = engine::touches().rules(); }
    /// Brings the rows up to date with the lines of that tab, and scrolls to the newest.
    void resetScrollView(ChatTab tab);
    void clear();

private:
    NodeHandle addSVChatRow(const ChatMsg& line) const;

    ScrollHandle m_view;
    NodeHandle m_template;
    SenderTapped m_onSenderTapped;
    engine::TouchRules m_rules;
    std::map<uint64_t, NodeHandle> m_rows;  ///< By the serial of their line.
};
