#pragma once

#include <optional>
#include <string>
#include <utility>

#include "gamemain/account/account_records.h"
#include "gamemain/account/register_logic.h"
#include "gamemain/ui/screen.h"

struct GWChangeAccount_EventListener : ListenerOf<class GWindowChangeAccount> {
    void btnCloseCallback();
    void btnClickChangeCallback();
    void btnOKCallback();
    void btnGotoRegisterCallback();
    TapSound btnRegisterCallback();
    void btnGotoChangeAccountCallback();
};

/// One form for signing in to an account and for registering one; it is opened with an `AccountPanel`.
class GWindowChangeAccount : public Screen<GWChangeAccount_EventListener>, public TakesRecord<sRegisterInfo> {
public:
    GWindowChangeAccount()
        : Screen({.name = "GWindowChangeAccount",
                  .layout = "changeaccount.layout.xml",
                  .modal = true,
                  .scenes = {SCENE_LOGIN, SCENE_LOAD}}) {}

    /// A suggestion is taken only by the register panel that asked for it, as the player left it.
    void setUserData(const sRegisterInfo& info) override;

private:
    friend Listener;

    void onLoad() override;
    void fill() override;
    void fillAccountPanel();
    void fillRegisterPanel();
    void showInForm(const std::string& account, const std::string& password);
    /// Sends the form and closes. False, with a tip, when it is not filled in properly.
    bool submit(GameLogic_Register::LoginOrRegisterState operation);

    /// What the form held when it asked for a suggestion; nothing once the suggestion came or was passed by.
    std::optional<std::pair<std::string, std::string>> m_formWhenAsked;
    /// The refresh that follows a suggestion shows it; any other keeps what the player typed.
    bool m_showsSuggestion = false;
};
