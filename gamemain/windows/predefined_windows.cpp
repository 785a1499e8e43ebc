// The one file that knows every screen. A screen adds its include and its line to its feature's group.

#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/loading.h"
#include "gamemain/windows/common/msg_box_window.h"
#include "gamemain/windows/common/msg_tip.h"
#include "gamemain/windows/common/please_wait.h"

void WindowManager::initPreDefineWindows() {
    // Common
    addWindow<PWN_MSG_TIP, GWindowMsgTip>();
    addWindow<PWN_MSG_BOX, GWindowMsgBox>();
    addWindow<PWN_PLEASE_WAIT, GWindowPleaseWait>();
    addWindow<PWN_LOADING, GWindowLoading>();

    // Start-up, accounts and settings

    // Home

    // Missions, instances and the guide

    // Combat and trials

    // Cards, bags and growth

    // Secret books

    // Players, slaves and taxes

    // Chat and mail

    // Arena and rankings

    // Activities

    // Lotteries, games and the world boss

    // Shop and recharge

    listenToKeyboard();
}
