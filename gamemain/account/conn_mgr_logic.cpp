#include "gamemain/account/conn_mgr_logic.h"

#include <utility>

#include "engine/platform/clock.h"
#include "gamemain/account/account_platform.h"
#include "gamemain/account/login_logic.h"
#include "gamemain/account/register_logic.h"
#include "gamemain/account/server_addr_table.h"
#include "gamemain/app/game_app.h"
#include "gamemain/data/hero.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/net/net_connection.h"
#include "gamemain/net/net_service.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/logger.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/msg_box.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"

namespace {

// In milliseconds of the tick.
constexpr uint32_t kHeartbeatInterval = 10'000;
constexpr uint32_t kLongestSilence = 60'000;
constexpr uint32_t kHeartbeatGrace = 15'000;
constexpr uint32_t kAttemptInterval = 3'000;
// So an address that never answers keeps the same schedule as one that refuses.
static_assert(NetConnection::kConnectTimeoutMs <= kAttemptInterval);

constexpr int kTimedAttempts = 10;

constexpr TextId kConnectionLost{32};
constexpr TextId kCannotConnect{60};

void showLoss() {
    ShowTip(kConnectionLost);
    auto& login = logic<GameLogic_Login>();
    if (stage().getCurrSceneNo() == SCENE_MAIN) {
        // The relogin key stays, for the reconnect that the box offers. A game that was taking the player's
        // data afresh has nothing to resume: the reconnect logs in afresh too.
        if (login.isLoading()) {
            login.notify_connectionLost();
        } else {
            login.notify_linkLostInGame();
        }
        logic<GameLogic_Guide>().onGameInterrupt();
        MsgBox(MSGBOX_NET_LOSE);
    } else {
        login.notify_connectionLost();
        stage().switchScene(SCENE_LOGIN);
    }
}

uint32_t since(uint32_t tick) {
    return engine::tickCount() - tick;
}

}  // namespace

GameLogic_ConnMgr::GameLogic_ConnMgr() : m_lastAnswer(engine::tickCount()) {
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
    m_awaitsAddress = false;
    if (m_connection) return true;
    if (const auto* server = serverTable().getCurrServ(true)) {
        // No frame waits for a name's look-up: the connect follows once its address has come.
        if (serverTable().isResolving(*server)) return m_awaitsAddress = true;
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
    if (requested) {
        stopReconnecting();
        m_awaitsAddress = false;
    }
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
    m_lastAttempt = engine::tickCount();
}

void GameLogic_ConnMgr::reconnectNow() {
    logInfo("the player ends a link whose answer is slow, and reconnects");
    disconnectGameServ(true);
    gameApp().setGameState(GAME_STATE_OFFLINE);
    logic<GameLogic_Guide>().onGameInterrupt();
    autoConnect();
    connectGameServ();
    windows().openWindow(PWN_PLEASE_WAIT);
}

void GameLogic_ConnMgr::reconnectAgain() {
    if (m_connection) {
        m_lossIsRequested = true;
        destroyGameConnection();
    }
    m_reconnecting = true;
    m_lastAttempt = engine::tickCount();
}

void GameLogic_ConnMgr::stopReconnecting() {
    m_reconnecting = false;
    m_attempts = 0;
}

void GameLogic_ConnMgr::onGameAppToForeground() {
    if (since(m_lastAnswer) > kHeartbeatInterval) m_lastAnswer = engine::tickCount();
}

void GameLogic_ConnMgr::onFrameTimer() {
    if (m_awaitsAddress) connectGameServ();
    checkHeartBeat();
    checkAutoConnect();
    checkLossShown();
}

void GameLogic_ConnMgr::checkLossShown() const {
    // Whatever closed the offer to reconnect, a game whose link was lost keeps offering the way back: nothing
    // else would ever connect it again.
    if (m_connection || m_reconnecting || gameApp().getGameState() != GAME_STATE_OFFLINE) return;
    if (stage().getCurrSceneNo() != SCENE_MAIN || windows().isOpenWindow(PWN_MSG_BOX)) return;
    logInfo("the game is offline and shows no way back: the offer to reconnect comes again");
    MsgBox(MSGBOX_NET_LOSE);
}

void GameLogic_ConnMgr::checkHeartBeat() {
    if (!m_lastHeartbeat) return;
    if (m_connection && since(*m_lastHeartbeat) >= kHeartbeatInterval) {
        sendHeartBeat();
        m_lastHeartbeat = engine::tickCount();
    }
    // Only while heartbeats are planned: a grace after the next one was due.
    if (gameApp().getGameState() != GAME_STATE_OFFLINE && since(m_lastAnswer) > kLongestSilence &&
        since(*m_lastHeartbeat) < kHeartbeatInterval + kHeartbeatGrace) {
        logInfo("checkHeartBeat disconnect by HeartBeatTime");
        disconnectGameServ(false);
    }
}

void GameLogic_ConnMgr::checkAutoConnect() {
    if (m_connection || !m_reconnecting) return;
    // The login screen makes a link of its own, whose failure the player is told of.
    if (stage().getCurrSceneNo() == SCENE_LOGIN) return stopReconnecting();
    if (gameApp().getGameState() != GAME_STATE_OFFLINE) return;
    if (since(m_lastAttempt) <= kAttemptInterval) return;
    m_lastAttempt = engine::tickCount();
    ++m_attempts;
    connectGameServ();
}

void GameLogic_ConnMgr::sendHeartBeat() {
    dispatcher().sendMsg(qk::CReqHeartbeat{});
}

void GameLogic_ConnMgr::handleHeartBeatAns(const qk::CAnsHeartbeat&) {
    m_lastAnswer = engine::tickCount();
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
    m_lastAnswer = engine::tickCount();
    m_lastHeartbeat = m_lastAnswer;
    m_reconnecting = false;
    // A resumed game keeps its busy overlay until the relogin is answered, so that no tap reaches the server
    // before it has taken the player back.
    logic<GameLogic_Login>().login();
}

void GameLogic_ConnMgr::onConnectFailed() {
    destroyGameConnection();
    logInfo("connect to game server fail..");
    if (m_reconnecting && m_attempts < kTimedAttempts) return;
    stopReconnecting();
    ShowTip(kCannotConnect);
    windows().closeAllWindowExceptTip();
    logic<GameLogic_Login>().cleanReLoginKey();
    stage().switchScene(SCENE_LOGIN);
}

void GameLogic_ConnMgr::handleConnLost(const qk::CClientNetAnsLost& loss) {
    logInfo("  server connect lost..");
    // A connection that was given up reports its end a frame later, when the next may be under way: that
    // one's state is its own.
    if (m_connection && m_connection != loss.m_ConnId) return;
    destroyGameConnection();
    if (!std::exchange(m_lossIsRequested, false)) showLoss();
    accountPlatform().dropPendingPayment();
    gameApp().setGameState(GAME_STATE_OFFLINE);
}
