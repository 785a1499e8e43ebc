/*
 * Builds the game's logic modules in a fixed order, and sends the opening round of requests that
 * fills them with the server's data. The requests reach their modules through logic<> or
 * shorthands such as arena() and hero(), so init has to run before sendFirstRequests. Answers come
 * back later to the handlers that the modules registered, not to this code.
 */
#include "gamemain/account/conn_mgr_logic.h"
#include "gamemain/account/login_logic.h"
#include "gamemain/account/register_logic.h"
#include "gamemain/data/hero.h"
#include "gamemain/logic/achievement/achive_logic.h"
#include "gamemain/logic/activity/active_code_logic.h"
#include "gamemain/logic/activity/active_logic.h"
#include "gamemain/logic/activity/all_active_logic.h"
#include "gamemain/logic/activity/double_one_logic.h"
#include "gamemain/logic/activity/egg_logic.h"
#include "gamemain/logic/activity/scratch_logic.h"
#include "gamemain/logic/arena/arena_logic.h"
#include "gamemain/logic/book/book_logic.h"
#include "gamemain/logic/boss/boss_logic.h"
#include "gamemain/logic/chat/contact_logic.h"
#include "gamemain/logic/combat/combat_logic.h"
#include "gamemain/logic/game_logic.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/logic/instance/instance_logic.h"
#include "gamemain/logic/lottery/lottery_logic.h"
#include "gamemain/logic/mission/mission_logic.h"
#include "gamemain/logic/quality/inner_force_logic.h"
#include "gamemain/logic/quality/quality_logic.h"
#include "gamemain/logic/shop/gold_logic.h"
#include "gamemain/logic/social/social_logic.h"
#include "gamemain/logic/trial/fight_logic.h"
#include "gamemain/shared/logger.h"

// The order matters: of two modules that register a handler for the same message, the later one gets it.
void GameLogicMgr::init() {
    create<GameLogic_ConnMgr>();

    create<GameLogic_Login>();

    create<GameLogic_Mission>();

    create<GameLogic_Hero>();

    create<GameLogic_Social>();

    create<GameLogic_Combat>();

    create<GameLogic_Lottery>();

    create<GameLogic_Achive>();

    create<GameLogic_Register>();

    create<GameLogic_Contact>();

    create<GameLogic_Guide>();

    create<GameLogic_Gold>();

    create<GameLogic_Instance>();

    // The constructor registers the arena's ten answer handlers, so this place in the list also
    // settles which module gets those messages if another one registers for them.
    create<GameLogic_Arena>();

    create<GameLogic_Active>();

    create<GameLogic_Book>();

    create<GameLogic_Boss>();

    create<GameLogic_AllActive>();

    create<GameLogic_ActiveCode>();

    create<GameLogic_DoubleOneActive>();

    create<GameLogic_LieliXiuLian>();

    create<GameLogic_LieliInherit>();

    create<GameLogic_Fight>();

    create<GameLogic_GuaGuaLe>();

    create<GameLogic_PromoteQuality>();

    // Being last, this module would win any message that an earlier one also registers for; a
    // module added below it would take precedence in turn.
    create<GameLogic_ActiveEgg>();
}

// The server sees them in this order.
void GameLogicMgr::sendFirstRequests() {
    logic<GameLogic_Social>().sendSlaveGetMyStatus();
    logic<GameLogic_Social>().sendFollowListReq();

    logic<GameLogic_Lottery>().sendJiuguanLottCfgReq();

    logic<GameLogic_Achive>().sendAchiveTopListReq();

    contact().sendOfflineChatMsgReq();

    logic<GameLogic_Hero>().sendPeaceTimeReq();

    logic<GameLogic_Fight>().sendFightInfoReq();

    logic<GameLogic_Hero>().sendAttainmentsInfoReq();
    // A player at level 9 sends nothing for the arena, one at level 10 does. The hero's level must
    // therefore be known before this runs.
    if (hero().getRoleLevel() >= GameLogic_Arena::kFirstLevel) {
        logInfo("scene main enter sendArenaInfoReq");
        // Asks for the standing, and for the rank award table too while that is empty. Challengers
        // and fight reports are left to refreshIfStale, when the arena opens.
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
    // The egg lists and the scratch card have no request in this sequence, so their modules hold
    // defaults until one is sent for them.
    activities().sendGetTurnCardsInfo();
}
