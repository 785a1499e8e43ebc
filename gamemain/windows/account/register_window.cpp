/*
 * Takes an account and password for registration, hands them to `GameLogic_Register` and moves on
 * to the loading window.
 */
#include "gamemain/windows/account/register_window.h"

#include "gamemain/account/conn_mgr_logic.h"
#include "gamemain/account/register_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"

namespace {
enum Tag { kRegister = 20004, kAccount = 20005, kPassword = 20006 };
constexpr TextId kFillInBoth{600};
}  // namespace

// Only blank entries are refused here; the form then stays open and the tip appears without a
// click sound.
TapSound GWRegister_EventListener::btnRegisterCallback() {
    const std::string account = window().textField(kAccount).text();
    const std::string password = window().textField(kPassword).text();
    if (account.empty() || password.empty()) {
        ShowTip(kFillInBoth);
        return TapSound::None;
    }
    logic<GameLogic_Register>().submit(GameLogic_Register::LORS_REGISTER, account, password);
    window().close();
    windows().openWindow(PWN_LOAD);
    logInfo(".. Send Register successed ...");
    return TapSound::Click;
}

void GWindowRegister::onLoad() {
    onTap(kRegister, &Listener::btnRegisterCallback);
    // Runs on loading, not in `fill`, so a mere refresh does not wipe the entries.
    textField(kAccount).setText("");
    textField(kPassword).setText("");
}

bool GWindowRegister::open(GameScene* scene) {
    // The game server connection is dropped before the form opens, and stays dropped even if
    // opening fails.
    logic<GameLogic_ConnMgr>().disconnectGameServ(true);
    return GameWindow::open(scene);
}
