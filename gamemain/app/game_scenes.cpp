#include "gamemain/app/game_scenes.h"

#include "gamemain/account/account_platform.h"
#include "gamemain/app/game_app.h"
#include "gamemain/data/hero.h"
#include "gamemain/logic/achievement/achive_logic.h"
#include "gamemain/logic/activity/all_active_logic.h"
#include "gamemain/logic/arena/arena_logic.h"
#include "gamemain/logic/book/book_logic.h"
#include "gamemain/logic/boss/boss_logic.h"
#include "gamemain/logic/chat/contact_logic.h"
#include "gamemain/logic/game_logic.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/logic/lottery/lottery_logic.h"
#include "gamemain/logic/quality/quality_logic.h"
#include "gamemain/logic/shop/gold_logic.h"
#include "gamemain/logic/social/social_logic.h"
#include "gamemain/logic/trial/fight_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/stage/user_native_data.h"
#include "gamemain/ui/window_manager.h"

namespace {

/// The server sees them in this order.
void sendFirstRequests() {
    logic<GameLogic_Social>().sendSlaveGetMyStatus();
    logic<GameLogic_Social>().sendFollowListReq();

    logic<GameLogic_Lottery>().sendJiuguanLottCfgReq();

    logic<GameLogic_Achive>().sendAchiveTopListReq();

    contact().sendOfflineChatMsgReq();

    logic<GameLogic_Hero>().sendPeaceTimeReq();

    logic<GameLogic_Fight>().sendFightInfoReq();

    logic<GameLogic_Hero>().sendAttainmentsInfoReq();
    if (hero().getRoleLevel() >= GameLogic_Arena::kFirstLevel) {
        logInfo("scene main enter sendArenaInfoReq");
        arena().sendArenaInfoReq();
    }
    logic<GameLogic_Gold>().sendGetShopGoodsReq();
    logic<GameLogic_Gold>().sendGetChipListReq();

    activities().sendAllActivesReq(true);

    contact().sendGetNotifyMsgListReq();

    logic<GameLogic_Book>().sendOnComposeListReq();

    logic<GameLogic_PromoteQuality>().sendGetAllSoulReq();

    logic<GameLogic_Boss>().sendBossActiveInfoReq();
    logic<GameLogic_Boss>().sendBeginTimeReq();

    activities().sendFirstRechargeInfoReq();
    activities().sendGetTurnCardsInfo();
}

void openHomeWindows() {
    if (!hero().isNew() && !logic<GameLogic_Guide>().isOnGuideStep()) {
        for (const WindowId id : {PWN_HOME_PAGE, PWN_MAIN_TOP_BAR, PWN_HERO_BAR, PWN_ACTIVE_BAR}) {
            windows().openWindow(id);
        }
    } else {
        windows().openHeroBarBesidePage();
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
    sendFirstRequests();
    openHomeWindows();
    accountPlatform().showPlatFeatureWindow();
}

void GameScene_Main::onLeave() {
    contact().cleanMessage(CHAN_BROADCAST);
}
