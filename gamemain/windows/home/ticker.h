#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "gamemain/ui/screen.h"

/// One line at the top of the main scene, through which the newest broadcast passes piece by piece.
class GWindowMainBbs : public Screen<> {
public:
    GWindowMainBbs();

    /// Queues a message behind what is still to be shown, unless it has the time of the last one.
    void takeMessage(int64_t time, std::string_view nickname, std::string_view text);

private:
    void onLoad() override;
    void onBeforeFrame() override;
    void btnSeeChatCallback() const;
    void takeNewBroadcast();
    void showNextPiece();

    std::deque<std::string> m_pieces;
    std::optional<uint32_t> m_shownAt;
    uint32_t m_lastReceivedAt = 0;
    int64_t m_lastMessageTime = 0;
};
