#pragma once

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

private:
    friend Listener;

    void onLoad() override;
    void fill() override;
    void fillAccountPanel();
    void fillRegisterPanel();
    void showInForm(const std::string& account, const std::string& password);
    /// Sends the form and closes. False, with a tip, when it is not filled in properly.
    bool submit(GameLogic_Register::LoginOrRegisterState operation);
};
