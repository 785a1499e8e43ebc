#include "gamemain/account/conn_mgr_logic.h"

#include <utility>

#include "engine/platform/clock.h"
#include "gamemain/account/account_platform.h"
#include "gamemain/account/login_logic.h"
#include "gamemain/account/register_logic.h"
#include "gamemain/account/server_addr_table.h"
#include "gamemain/data/hero.h"
#include "gamemain/game_app.h"
#include "gamemain/game_stage.h"
#include "gamemain/logger.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/net/net_service.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/ui/msg_box.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"

namespace {

// In seconds.
constexpr int kHeartbeatInterval = 10;
constexpr int kLongestSilence = 60;
constexpr int kHeartbeatGrace = 15;
constexpr int kAttemptInterval = 3;

constexpr int kTimedAttempts = 10;

constexpr TextId kConnectionLost{32};
constexpr TextId kCannotConnect{60};

void showLoss() {
    ShowTip(kConnectionLost);
    if (stage().getCurrSceneNo() == SCENE_MAIN) {
        // The relogin key stays, for the reconnect that the box offers.
        logic<GameLogic_Guide>().onGameInterrupt();
        MsgBox(MSGBOX_NET_LOSE);
    } else {
        logic<GameLogic_Login>().notify_connectionLost();
        stage().switchScene(SCENE_LOGIN);
    }
}

}  // namespace

GameLogic_ConnMgr::GameLogic_ConnMgr() : m_lastAnswer(engine::wallTime()) {
    if (const auto* server = serverTable().getDefaultServ(true)) {
        m_address = server->IP;
        m_port = server->Port;
    }
    logInfo(".. default server addr ip:%s port:%d", m_address, m_port);

    dispatcher().registerPacketHandler(this, &GameLogic_ConnMgr::handleConnResult);
    dispatcher().registerPacketHandler(this, &GameLogic_ConnMgr::handleConnLost);
    dispatcher().registerPacketHandler(this, &GameLogic_ConnMgr::handleHeartBeatAns);
    logInfo("GameLogic_ConnMgr init..ok");
}

bool GameLogic_ConnMgr::connectGameServ() {
    if (m_connection) return true;
    if (const auto* server = serverTable().getCurrServ(true)) {
        m_address = server->IP;
        m_port = server->Port;
    }
    return createGameConnection();
}

bool GameLogic_ConnMgr::createGameConnection() {
    const int id = netService().createConnection(m_address, m_port, dispatcher());
    if (id == NetService::kNoConnection) {
        logInfo("create game connection fail..");
        return false;
    }
    m_connection = id;
    m_lossIsRequested = false;
    logInfo("create game connection ok. (%s:%d)", m_address, m_port);
    return true;
}

void GameLogic_ConnMgr::disconnectGameServ(bool requested) {
    if (!m_connection) return;
    m_lossIsRequested = requested;
    destroyGameConnection();
}

void GameLogic_ConnMgr::destroyGameConnection() {
    if (!m_connection) return;
    netService().destroyConnection(*m_connection);
    m_connection.reset();
    accountPlatform().dropPendingPayment();
    logTrace("------------------mGameConnId(%d)------------------", NetService::kNoConnection);
}

void GameLogic_ConnMgr::autoConnect() {
    m_reconnecting = true;
    m_attempts = 0;
    m_nextAttempt = engine::wallTime() + kAttemptInterval;
}

void GameLogic_ConnMgr::onGameAppToForeground() {
    const int64_t now = engine::wallTime();
    if (now - m_lastAnswer > kHeartbeatInterval) m_lastAnswer = now;
}

void GameLogic_ConnMgr::onFrameTimer() {
    checkHeartBeat();
    checkAutoConnect();
}

void GameLogic_ConnMgr::checkHeartBeat() {
    if (!m_nextHeartbeat) return;
    const int64_t now = engine::wallTime();
    if (m_connection && now >= *m_nextHeartbeat) {
        sendHeartBeat();
        m_nextHeartbeat = now + kHeartbeatInterval;
    }
    if (gameApp().getGameState() != GAME_STATE_OFFLINE && now - m_lastAnswer > kLongestSilence &&
        now < *m_nextHeartbeat + kHeartbeatGrace) {
        logInfo("checkHeartBeat disconnect by HeartBeatTime");
        disconnectGameServ(false);
    }
}

void GameLogic_ConnMgr::checkAutoConnect() {
    if (m_connection || !m_reconnecting) return;
    if (gameApp().getGameState() != GAME_STATE_OFFLINE || stage().getCurrSceneNo() == SCENE_LOGIN) return;
    const int64_t now = engine::wallTime();
    if (now <= m_nextAttempt) return;
    m_nextAttempt = now + kAttemptInterval;
    ++m_attempts;
    connectGameServ();
}

void GameLogic_ConnMgr::sendHeartBeat() {
    dispatcher().sendMsg(qk::CReqHeartbeat{});
}

void GameLogic_ConnMgr::handleHeartBeatAns(const qk::CAnsHeartbeat&) {
    m_lastAnswer = engine::wallTime();
}

void GameLogic_ConnMgr::handleConnResult(const qk::CClientNetAnsConn& result) {
    if (result.m_IsOk) {
        onConnected();
    } else {
        onConnectFailed();
    }
}

void GameLogic_ConnMgr::onConnected() {
    logInfo("connect to game server ok. ");
    hero().setIsNew(false);
    gameApp().setGameState(GAME_STATE_CONNECTED);
    logInfo("---------mCurOperateTye(%d)------", logic<GameLogic_Register>().getCurOperateTye());
    logic<GameLogic_Login>().login();
    m_lastAnswer = engine::wallTime();
    m_nextHeartbeat = m_lastAnswer + kHeartbeatInterval;
    m_reconnecting = false;
    windows().closeWindow(PWN_PLEASE_WAIT);
}

void GameLogic_ConnMgr::onConnectFailed() {
    destroyGameConnection();
    logInfo("connect to game server fail..");
    if (m_reconnecting && m_attempts < kTimedAttempts) return;
    ShowTip(kCannotConnect);
    windows().closeAllWindowExceptTip();
    logic<GameLogic_Login>().cleanReLoginKey();
    stage().switchScene(SCENE_LOGIN);
}

void GameLogic_ConnMgr::handleConnLost(const qk::CClientNetAnsLost& loss) {
    logInfo("  server connect lost..");
    // A connection that was given up reports its end a frame later, when the next may be under way.
    if (!m_connection || m_connection == loss.m_ConnId) {
        destroyGameConnection();
        if (!std::exchange(m_lossIsRequested, false)) showLoss();
    }
    accountPlatform().dropPendingPayment();
    gameApp().setGameState(GAME_STATE_OFFLINE);
}
