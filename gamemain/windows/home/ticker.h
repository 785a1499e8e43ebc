#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "gamemain/ui/screen.h"

/// One line at the top of the main scene, through which the newest broadcast passes piece by piece. A message
/// that is being shown is shown to its end; of those that come meanwhile, only the newest follows it.
class GWindowMainBbs : public Screen<> {
public:
    GWindowMainBbs();

    /// Queues a message behind the one being shown, in place of any other that waits, unless it has the time
    /// of the last one. The next piece is shown at once.
    void takeMessage(int64_t time, std::string_view nickname, std::string_view text);

private:
    void onLoad() override;
    void onBeforeFrame() override;
    void btnSeeChatCallback() const;
    void takeNewBroadcast();
    void showNextPiece();

    std::deque<std::string> m_pieces;  ///< What is left of the message being shown.
    std::deque<std::string> m_nextMessage;
    std::optional<uint32_t> m_shownAt;
    uint32_t m_lastReceivedAt = 0;
    int64_t m_lastMessageTime = 0;
};
