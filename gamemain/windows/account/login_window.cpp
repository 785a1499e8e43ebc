/*
 * Shows the title screen and leads from it to the server list, the account form or the game.
 * Loading the window puts the recent server into the login logic and, where the platform uses the
 * game's own accounts, the recent account into the register logic. `fill` then writes the version,
 * server and account on the screen.
 */
#include "gamemain/windows/account/login_window.h"

#include "gamemain/account/account_platform.h"
#include "gamemain/account/login_logic.h"
#include "gamemain/account/register_logic.h"
#include "gamemain/account/server_addr_table.h"
#include "gamemain/app/game_app.h"
#include "gamemain/data/l10n.h"
#include "gamemain/shared/logger.h"
#include "gamemain/stage/user_native_data.h"
#include "gamemain/ui/window_manager.h"

namespace {

enum Tag { kEnter = 101, kVersion = 102, kServer = 1000, kAccount = 2000 };
constexpr std::string_view kLayout = "login.layout.xml";
constexpr std::string_view kAppVersion = "0.7.2.6";
constexpr TextId kServerTitle{626};
constexpr TextId kAccountTitle{627};

bool usesGameAccounts() {
    return accountPlatform().needDefaultAccountSupport();
}

std::string versionText() {
    const int platform = accountPlatforms().getCurrAccountPlatID();
    return platform == ACCOUNT_PLAT_91
               ? formatText("ver %s", kAppVersion)
               : formatText("ver %s(%d)P%d", kAppVersion, kNativeLibraryVersion, platform);
}

}  // namespace

void GWLogin_EventListener::btnSelectServerCallback() {
    windows().openWindow(PWN_SELECT_SERVER);
}

// Without a remembered account there is nothing to sign in with, so the form opens on
// registration.
void GWLogin_EventListener::btnLoginCallback() {
    const bool hasAccount = !nativeData().getRecentAccountName().empty();
    windows().openWindow(PWN_CHANGE_ACCOUNT, hasAccount ? ACCOUNT_PANEL_CHANGE : ACCOUNT_PANEL_REGISTER);
}

// Where game accounts are in use and none is set, this opens registration and leaves the title
// screen open. Otherwise the recent account is applied before `selectPlatform`, and only then does
// loading begin.
void GWLogin_EventListener::btnEnterGameCallback() {
    auto& accounts = logic<GameLogic_Register>();
    if (usesGameAccounts() && accounts.getAccount().empty()) {
        windows().openWindow(PWN_CHANGE_ACCOUNT, ACCOUNT_PANEL_REGISTER);
        return;
    }
    accounts.useRecentAccount();
    logic<GameLogic_Login>().selectPlatform();
    nativeData().setGuaGuaLeNoPrompt(false);
    window().close();
    windows().openWindow(PWN_LOAD);
}

GWindowLogin::GWindowLogin() : Screen({.name = "GWindowLogin", .layout = kLayout, .scenes = {SCENE_LOGIN}}) {}

void GWindowLogin::onLoad() {
    logInfo(".. GWindowLogin load layout :%s..", WindowManager::getLayoutPath().append(kLayout));
    onTap(kServer, &Listener::btnSelectServerCallback);
    onTap(kAccount, &Listener::btnLoginCallback);
    onTap(optionalNode(kEnter), &Listener::btnEnterGameCallback);

    // An id that the table does not know gives null and leaves the selected server as it was.
    if (const auto* recent = serverTable().getServById(nativeData().getRecentServers().latest, false)) {
        logic<GameLogic_Login>().setSelectServerId(recent->Idx);
    }
    if (usesGameAccounts()) logic<GameLogic_Register>().useRecentAccount();
    logInfo(".. GWindowLogin init ok ...");
}

void GWindowLogin::fill() {
    label(kVersion).setText(versionText());
    if (const auto* server = serverTable().getCurrServ(false)) {
        button(kServer).setTitle(localized(kServerTitle, server->Name));
    }
    button(kAccount).setVisible(usesGameAccounts());
    // With no remembered account the button keeps the title it has.
    if (const std::string account = nativeData().getRecentAccountName(); !account.empty()) {
        button(kAccount).setTitle(localized(kAccountTitle, account));
    }
}
