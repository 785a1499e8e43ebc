#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gamemain/logic/game_logic.h"

namespace qk {
struct CAnsHeartbeat;
struct CClientNetAnsConn;
struct CClientNetAnsLost;
}  // namespace qk

/// Keeps the one connection to the game server: makes it, watches it by heartbeat, and makes it again.
class GameLogic_ConnMgr : public GameLogic {
public:
    static constexpr LogicId kId = LOGIC_CONN_MGR;

    GameLogic_ConnMgr();

    /// Starts to connect to the selected server, unless there is a connection; the login follows by itself.
    /// False when the attempt failed at once.
    bool connectGameServ();
    /// A disconnect that is not `requested` is shown to the player as a loss. A requested one also ends a
    /// reconnect: the game gives the link up, and the next login connects afresh.
    void disconnectGameServ(bool requested);
    /// From now on, repeats a failed attempt in silence, up to ten times. It does not connect by itself.
    void autoConnect();
    /// The way out of a wait for an answer that may never come: ends the link, and makes a new one at once,
    /// on which the game resumes and asks afresh for what the player sees.
    void reconnectNow();
    /// Drops the link in silence and goes on with the reconnect that the player asked for: the next attempt
    /// follows in three seconds, and the login after it resumes the game.
    void reconnectAgain();
    /// Keeps a pause from being taken for a silent server.
    void onGameAppToForeground();

    void onFrameTimer() override;

private:
    bool createGameConnection();
    void destroyGameConnection();
    void checkHeartBeat();
    void checkAutoConnect();
    void checkLossShown() const;
    void stopReconnecting();
    void sendHeartBeat();

    void handleConnResult(const qk::CClientNetAnsConn& result);
    void onConnected();
    void onConnectFailed();
    void handleConnLost(const qk::CClientNetAnsLost& loss);
    void handleHeartBeatAns(const qk::CAnsHeartbeat&);

    std::string m_address = "127.0.0.1";
    int m_port = 28001;
    std::optional<int> m_connection;
    bool m_lossIsRequested = false;
    /// A connect waits for the look-up of the server's name.
    bool m_awaitsAddress = false;

    bool m_reconnecting = false;
    int m_attempts = 0;

    // Milliseconds of the tick, so that moving the wall clock changes nothing here.
    uint32_t m_lastAttempt = 0;
    /// None until the first connection is made.
    std::optional<uint32_t> m_lastHeartbeat;
    uint32_t m_lastAnswer = 0;
};
