#include "gamemain/app/game_scenes.h"

#include "gamemain/account/account_platform.h"
#include "gamemain/account/conn_mgr_logic.h"
#include "gamemain/app/game_app.h"
#include "gamemain/data/hero.h"
#include "gamemain/logic/chat/contact_logic.h"
#include "gamemain/logic/game_logic.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/stage/user_native_data.h"
#include "gamemain/ui/window_manager.h"

namespace {

void openHomeWindows() {
    if (!hero().isNew() && !logic<GameLogic_Guide>().isOnGuideStep()) {
        for (const WindowId id : {PWN_HOME_PAGE, PWN_MAIN_TOP_BAR, PWN_HERO_BAR, PWN_ACTIVE_BAR}) {
            windows().openWindow(id);
        }
    } else {
        windows().openPageForGuidedPlayer(hero().isNew());
    }
    windows().openWindow(PWN_MAIN_BBS);
    windows().openWindow(PWN_MAIN_BOTTOM);
}

}  // namespace

void GameScene_Install::init() {
    GameScene::init();
    logInfo(".. GameScene_Install init..");
}

void GameScene_Install::onEnter() {
    GameScene::onEnter();
    logConsole(".. GameScene_Install enter..");
    windows().openWindow(PWN_SYMBOL, this);
}

void GameScene_Login::init() {
    GameScene::init();
    logInfo(".. GameScene_Login init..");
}

void GameScene_Login::onEnter() {
    GameScene::onEnter();
    logConsole(".. GameScene_Login enter..");
    // The login screen has no game link: whatever sent the player here, such as a channel's kit that ends
    // its login while he plays, the next login makes one afresh.
    if (auto* keeper = findLogic<GameLogic_ConnMgr>()) keeper->disconnectGameServ(true);
    windows().closeWindow(PWN_LOAD);
    windows().openWindow(PWN_LOGIN);
    // Writes back what was read, so that a damaged file is whole again, and a device that cannot store is
    // told before a role is played that it would not remember.
    nativeData().flush();
    GameApp::checkApkVersionIsSupport();
}

void GameScene_Load::init() {
    GameScene::init();
    logInfo(".. GameScene_Load init..");
}

void GameScene_Load::onEnter() {
    GameScene::onEnter();
    logConsole(".. GameScene_Load enter..");
    windows().closeAllWindow();
    windows().openWindow(PWN_REGISTER);
}

void GameScene_Main::onEnter() {
    windows().closeAllWindow();
    GameScene::onEnter();
    logInfo("GameScene_Main::onEnter()");
    logicMgr().onEnterGameScene();
    logicMgr().sendFirstRequests();
    openHomeWindows();
    accountPlatform().showPlatFeatureWindow();
}

void GameScene_Main::onLeave() {
    contact().cleanMessage(CHAN_BROADCAST);
}
