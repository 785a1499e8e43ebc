#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gamemain/logic/game_logic.h"

namespace qk {
struct CAnsBindAccount;
}

/// The client of the game's own account server. It also holds the account in use.
class GameLogic_Register : public GameLogic {
public:
    static constexpr LogicId kId = LOGIC_REGISTER;

    enum LoginOrRegisterState {
        LORS_REGISTER = 1,
        LORS_LOGIN = 2,           ///< Logs in, then connects to the game server.
        LORS_CHANGE_ACCOUNT = 4,  ///< Logs in only to check the account and remember it.
    };

    GameLogic_Register();

    const std::string& getAccount() const { return m_account; }
    const std::string& getAccountPass() const { return m_password; }
    void setAccount(std::string account) { m_account = std::move(account); }
    void setPassowrd(std::string password) { m_password = std::move(password); }
    /// Takes the name and password that were last used on this device.
    void useRecentAccount();

    /// How long the answer to a form is awaited before the player is told that the account server cannot be
    /// reached, as the game server's login waits; a late answer then changes nothing.
    static constexpr uint32_t kAnswerTimeoutMs = 20'000;

    /// Posts the account and password. If the server accepts them, they become the device's recent account.
    /// A login while another one is awaited is that one.
    void sendInfoHttpRequest(LoginOrRegisterState state);
    /// The same for an account that was just entered.
    void submit(LoginOrRegisterState state, std::string account, std::string password);
    /// Asks for an account to suggest on the register panel.
    void sendRandomAccountHttpRequest();
    /// The kind of the latest form request.
    LoginOrRegisterState getCurOperateTye() const { return m_operation; }

    /// Whether the player is to register after the current combat.
    bool getOpenRegisterWnd() const { return m_openRegisterWnd; }
    void setOpenRegisterWnd(bool on) { m_openRegisterWnd = on; }

    /// Tells the player who waits for the account server that it is slow, and gives it up in its time.
    void onFrameTimer() override;

private:
    /// A form whose answer is awaited: each is judged by what it sent.
    struct AwaitedForm {
        LoginOrRegisterState operation;
        int number;
        uint32_t sentAt;
        bool isToldSlow = false;
    };
    friend struct CListenHttpAns;

    /// Whether the answer to that form counts, and if so, takes it.
    bool takeAnswerTo(int form);
    void handleBindAccountAns(const qk::CAnsBindAccount&);

    std::string m_account;
    std::string m_password;
    LoginOrRegisterState m_operation = LORS_LOGIN;
    bool m_openRegisterWnd = false;
    std::vector<AwaitedForm> m_awaited;
    int m_formsSent = 0;
};
