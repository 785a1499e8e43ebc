#include "gamemain/account/register_logic.h"

#include <chrono>

#include "engine/http/http_client.h"
#include "gamemain/account/account_platform.h"
#include "gamemain/account/account_protocol.h"
#include "gamemain/account/account_records.h"
#include "gamemain/account/conn_mgr_logic.h"
#include "gamemain/account/login_logic.h"
#include "gamemain/account/register_server_table.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/logger.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/stage/user_native_data.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/login.h"

namespace {

using enum GameLogic_Register::LoginOrRegisterState;

constexpr TextId kServerUnreachable{12064};
constexpr int kDecodeFailed = 100004;
/// How long an account server may take to answer once connected.
constexpr std::chrono::seconds kAnswerTimeout{60};

/// Without such an endpoint the address is empty, which fails like a server that cannot be reached.
engine::HttpRequest requestTo(AccountEndpoint id) {
    const auto* endpoint = RegisterServerTable::instance().getServById(id);
    return {.url = endpoint ? endpoint->Url : "", .readTimeout = kAnswerTimeout};
}

void reportUnreachable(const engine::HttpResponse& response) {
    logError(".. get Response failed : Error = %s, ErrorCode = %d", response.error, response.code);
    ShowTip(kServerUnreachable);
}

/// Awaits the answer to one form, so that it is judged by what was sent, whatever has been entered since.
struct CListenHttpAns {
    GameLogic_Register::LoginOrRegisterState operation;
    std::string account;
    std::string password;

    void onHttpRequestCompleted(const engine::HttpResponse& response) const {
        logInfo("---------ErrorCode(%d),Successed(%d), CurrOperateType(%d)----------", response.code,
                response.succeeded(), operation);
        // The registration scene has nothing left to show but its progress bar.
        if (stage().getCurrSceneNo() == SCENE_LOAD) stage().switchScene(SCENE_LOGIN);

        const std::optional<CAnsRegister> answer = readAnswer(response);
        if (answer && answer->result == 0) return accept(*answer);
        if (answer) {
            ShowTip(answer->resultstr);
            windows().openWindow(PWN_CHANGE_ACCOUNT,
                                 operation == LORS_REGISTER ? ACCOUNT_PANEL_REGISTER : ACCOUNT_PANEL_CHANGE);
        }
        windows().openWindow(PWN_LOGIN);
        logic<GameLogic_ConnMgr>().disconnectGameServ(true);
    }

    std::optional<CAnsRegister> readAnswer(const engine::HttpResponse& response) const {
        if (!response.succeeded()) {
            reportUnreachable(response);
            return std::nullopt;
        }
        logInfo(".. get Response successed ..");
        std::optional<CAnsRegister> answer = decodeRegisterAnswer(response.body);
        if (!answer || (operation == LORS_LOGIN && answer->result == 0 && answer->openid.empty())) {
            logError(".. escape CAnsRegister failed , iRet = %d", kDecodeFailed);
            return std::nullopt;
        }
        logInfo(".. escape CAnsRegister successed ..error(%d) str:%s", answer->result, answer->resultstr);
        return answer;
    }

    void accept(const CAnsRegister& answer) const {
        nativeData().addLocalAccount({account, password, "", ""});
        nativeData().setRecentAccountInfo(account, password);
        nativeData().flush();
        if (operation == LORS_LOGIN) {
            logic<GameLogic_Login>().setLoginUser(answer.openid, answer.openkey,
                                                  accountPlatforms().getCurrAccountPlatID());
            logic<GameLogic_ConnMgr>().connectGameServ();
        } else {
            windows().updateWindow(PWN_LOGIN);
        }
    }
};

void onHttpRandomAccountResponse(const engine::HttpResponse& response) {
    logInfo("----onHttpRandomAccountResponse-----ErrorCode(%d),Successed(%d)----------", response.code,
            response.succeeded());
    if (!response.succeeded()) return reportUnreachable(response);

    const std::optional<CAnsRandomAccount> answer = decodeRandomAccountAnswer(response.body);
    if (answer && answer->ret != 0) return;
    // An empty suggestion would make the form ask again, without end.
    if (!answer || answer->nick.empty() || answer->pass.empty()) {
        return logError(".. escape CAnsRandomAccount failed , iRet = %d", kDecodeFailed);
    }
    logInfo(".. escape CAnsRandomAccount successed ..");
    windows().setWindowUserData<PWN_CHANGE_ACCOUNT>({answer->nick, answer->pass, answer->nick, answer->pass});
    windows().updateWindow(PWN_CHANGE_ACCOUNT);
}

}  // namespace

GameLogic_Register::GameLogic_Register() {
    dispatcher().registerPacketHandler(this, &GameLogic_Register::handleBindAccountAns);
}

void GameLogic_Register::useRecentAccount() {
    setAccount(nativeData().getRecentAccountName());
    setPassowrd(nativeData().getRecentAccountPass());
}

void GameLogic_Register::sendInfoHttpRequest(LoginOrRegisterState state) {
    m_operation = state;
    engine::HttpRequest request = requestTo(state == LORS_REGISTER ? ENDPOINT_REGISTER : ENDPOINT_LOGIN);
    request.method = engine::HttpRequest::Method::Post;
    request.body = encodeAccountForm(m_account, m_password);
    engine::http().send(std::move(request), std::bind_front(&CListenHttpAns::onHttpRequestCompleted,
                                                            CListenHttpAns{state, m_account, m_password}));
}

void GameLogic_Register::submit(LoginOrRegisterState state, std::string account, std::string password) {
    setAccount(std::move(account));
    setPassowrd(std::move(password));
    sendInfoHttpRequest(state);
}

void GameLogic_Register::sendRandomAccountHttpRequest() {
    engine::http().send(requestTo(ENDPOINT_RANDOM_ACCOUNT), onHttpRandomAccountResponse);
    logInfo("sendRandomAccountHttpRequest");
}

void GameLogic_Register::handleBindAccountAns(const qk::CAnsBindAccount&) {
    // It logs in again: only while the account is being bound, never over a game.
    if (stage().getCurrSceneNo() != SCENE_LOAD) {
        logInfo("..a binding that no account asks for is dropped");
        return;
    }
    logInfo("------------bind success!!!!!------------");
    logic<GameLogic_Login>().login();
}
