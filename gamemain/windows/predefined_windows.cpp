// The one file that knows every screen. A screen adds its include and its line to its feature's group.

#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/account/change_account.h"
#include "gamemain/windows/account/create_role.h"
#include "gamemain/windows/account/exit_game_box.h"
#include "gamemain/windows/account/load_window.h"
#include "gamemain/windows/account/login_window.h"
#include "gamemain/windows/account/register_window.h"
#include "gamemain/windows/account/select_local_account.h"
#include "gamemain/windows/account/select_server.h"
#include "gamemain/windows/account/splash.h"
#include "gamemain/windows/account/system_message.h"
#include "gamemain/windows/account/system_set.h"
#include "gamemain/windows/activity/active_bar.h"
#include "gamemain/windows/activity/active_code.h"
#include "gamemain/windows/activity/active_list.h"
#include "gamemain/windows/activity/double_one.h"
#include "gamemain/windows/activity/egg.h"
#include "gamemain/windows/activity/exchange.h"
#include "gamemain/windows/activity/first_recharge.h"
#include "gamemain/windows/activity/kickback.h"
#include "gamemain/windows/activity/milestones.h"
#include "gamemain/windows/activity/scratch_card.h"
#include "gamemain/windows/activity/seven_day.h"
#include "gamemain/windows/activity/shoot_active.h"
#include "gamemain/windows/activity/shoot_main.h"
#include "gamemain/windows/activity/timed_gifts.h"
#include "gamemain/windows/arena/arena_window.h"
#include "gamemain/windows/arena/athletics_sort.h"
#include "gamemain/windows/arena/rank_awards.h"
#include "gamemain/windows/arena/seat_window.h"
#include "gamemain/windows/awards/award_popups.h"
#include "gamemain/windows/bag/bags.h"
#include "gamemain/windows/bag/details.h"
#include "gamemain/windows/bag/resolve.h"
#include "gamemain/windows/bag/sell_item.h"
#include "gamemain/windows/bag/skill_notice.h"
#include "gamemain/windows/bag/use_item.h"
#include "gamemain/windows/book/compose.h"
#include "gamemain/windows/book/get_result.h"
#include "gamemain/windows/book/rob.h"
#include "gamemain/windows/book/upgrade.h"
#include "gamemain/windows/boss/boss_active.h"
#include "gamemain/windows/boss/boss_awards.h"
#include "gamemain/windows/boss/boss_main.h"
#include "gamemain/windows/chat/chat_window.h"
#include "gamemain/windows/chat/mailbox.h"
#include "gamemain/windows/chat/whisper_dialogs.h"
#include "gamemain/windows/combat/book_rob_result.h"
#include "gamemain/windows/combat/defeat.h"
#include "gamemain/windows/combat/playback.h"
#include "gamemain/windows/combat/slave_victory.h"
#include "gamemain/windows/combat/victory.h"
#include "gamemain/windows/common/loading.h"
#include "gamemain/windows/common/msg_box_window.h"
#include "gamemain/windows/common/msg_tip.h"
#include "gamemain/windows/common/please_wait.h"
#include "gamemain/windows/formation/attainments.h"
#include "gamemain/windows/formation/card_detail.h"
#include "gamemain/windows/formation/card_info.h"
#include "gamemain/windows/formation/card_train.h"
#include "gamemain/windows/formation/combat_order.h"
#include "gamemain/windows/formation/pickers.h"
#include "gamemain/windows/growth/cultivate_result.h"
#include "gamemain/windows/growth/inherit.h"
#include "gamemain/windows/growth/intensify.h"
#include "gamemain/windows/growth/intensify_result.h"
#include "gamemain/windows/guide/guide_intro.h"
#include "gamemain/windows/guide/guide_mask.h"
#include "gamemain/windows/home/backdrop.h"
#include "gamemain/windows/home/bottom_bar.h"
#include "gamemain/windows/home/chat_bubble.h"
#include "gamemain/windows/home/hero_bar.h"
#include "gamemain/windows/home/hero_state.h"
#include "gamemain/windows/home/home_page.h"
#include "gamemain/windows/home/level_up.h"
#include "gamemain/windows/home/mission_info.h"
#include "gamemain/windows/home/ticker.h"
#include "gamemain/windows/home/top_bar.h"
#include "gamemain/windows/instance/instance_detail.h"
#include "gamemain/windows/lottery/guess_main.h"
#include "gamemain/windows/lottery/guess_start.h"
#include "gamemain/windows/mission/chapter_list.h"
#include "gamemain/windows/mission/dialog.h"
#include "gamemain/windows/mission/do_next.h"
#include "gamemain/windows/mission/extra_award.h"
#include "gamemain/windows/mission/mission_box.h"
#include "gamemain/windows/mission/scenario_list.h"
#include "gamemain/windows/mission/startup_story.h"
#include "gamemain/windows/quality/card_soul.h"
#include "gamemain/windows/shop/buy_tip.h"
#include "gamemain/windows/shop/gold_recharge.h"
#include "gamemain/windows/shop/need_health_tip.h"
#include "gamemain/windows/shop/pay_tip_box.h"
#include "gamemain/windows/shop/prepay_vip.h"
#include "gamemain/windows/shop/shop_window.h"
#include "gamemain/windows/social/bond_details.h"
#include "gamemain/windows/social/player_detail.h"
#include "gamemain/windows/social/pvp_main.h"
#include "gamemain/windows/social/slave_lists.h"
#include "gamemain/windows/social/tax_popups.h"
#include "gamemain/windows/social/teach_tip.h"
#include "gamemain/windows/trial/fight.h"
#include "gamemain/windows/trial/fight_challenge.h"
#include "gamemain/windows/trial/fight_result.h"
#include "gamemain/windows/trial/fight_top_list.h"
#include "gamemain/windows/update/update_windows.h"

// NOLINTNEXTLINE(readability-function-size): one line a screen, grouped by feature, reads best as one list.
void WindowManager::initPreDefineWindows() {
    // Common
    addWindow<PWN_MSG_TIP, GWindowMsgTip>();
    // Each line ties a window id to the screen class opened under it. Both are template arguments,
    // so an unknown name stops the build, but a wrong pairing of existing names does not. No
    // argument is passed: a screen states its own name and layout in its default constructor, as
    // GWindowMissionScenarioList does. This id is also asked for by the start-up story, where a
    // tap closes an open message box before it turns the page.
    addWindow<PWN_MSG_BOX, GWindowMsgBox>();
    addWindow<PWN_PLEASE_WAIT, GWindowPleaseWait>();
    addWindow<PWN_LOADING, GWindowLoading>();

    // Start-up, accounts and settings
    addWindow<PWN_SYMBOL, GWindowSymbol>();
    addWindow<PWN_LOGIN, GWindowLogin>();
    // Not to be mixed up with PWN_LOADING in the common group: the two ids open different classes.
    addWindow<PWN_LOAD, GWindowLoad>();
    addWindow<PWN_REGISTER, GWindowRegister>();
    addWindow<PWN_CHANGE_ACCOUNT, GWindowChangeAccount>();
    addWindow<PWN_SELECT_LOCAL_ACCOUNT, GWindowSelectLocalAccount>();
    addWindow<PWN_SELECT_SERVER, GWindowSelectServer>();
    addWindow<PWN_CREATE_ROLE, GWindowCreateRole>();
    addWindow<PWN_SYSTEM_SET, GWindowSystemSet>();
    addWindow<PWN_SYSTEM_MESSAGE, GWindowSystemMessage>();
    addWindow<PWN_EXIT_GAME_BOX, GWindowExitGameBox>();
    addWindow<PWN_RELEASE_RESOURCE, GWindowReleaseResource>();
    addWindow<PWN_UPDATE_DOWNLOAD, GWindowUpdateDownload>();
    // Separate from PWN_MSG_BOX. Code that asks whether PWN_MSG_BOX is open, as the start-up story
    // does, is not asking about this one.
    addWindow<PWN_UPDATE_MSG_BOX, GWindowUpdateMsgBox>();

    // Home
    addWindow<PWN_HOME_PAGE, GWindowHomePage>();
    addWindow<PWN_HERO_BAR, GWindowHeroBar>();
    addWindow<PWN_HERO_STATE, GWindowHeroState>();
    addWindow<PWN_MAIN_TOP_BAR, GWindowMainTopBar>();
    addWindow<PWN_MAIN_BOTTOM, GWindowMainBottom>();
    addWindow<PWN_MAIN_BBS, GWindowMainBbs>();
    addWindow<PWN_MAIN_BACK, GWindowMainBack>();
    addWindow<PWN_MAIN_MISSION_INFO, GWindowMainMissionInfo>();
    addWindow<PWN_DRAG_CHAT_LAYER, GWindowDragChatLayer>();
    addWindow<PWN_LEVELUP_BOX, GWindowLevelupBox>();

    // Missions, instances and the guide
    addWindow<PWN_MISSION_DO_NEXT, GWindowMissionDoNext>();
    addWindow<PWN_MISSION_DIALOG, GWindowMissionDialog>();
    addWindow<PWN_MISSION_SUBMIT, GWindowMissionSubmit>();
    addWindow<PWN_INSTANCE_DETAIL, GWindowInstanceDetail>();
    // The claim button of the scenario list does not open this window itself. It only sends a
    // request through the mission logic.
    addWindow<PWN_MISSION_EXTRA_AWARD, GWindowMissionExtraAward>();
    // The open argument is the page, 0 or 1. The screen turns its page by opening its own id again
    // with 1, so the id must stay paired with this class.
    addWindow<PWN_STARTUP_STORY, GWindowStartupStory>();
    // Where the back button of the scenario list leads; it opens this id without an argument.
    addWindow<PWN_MISSION_CHAPTER_LIST, GWindowMissionChapterList>();
    // The open argument is the chapter number. The last row of a finished chapter opens the same
    // id again with the next one, so from chapter 3 it passes 4.
    addWindow<PWN_MISSION_SCENARIO_LIST, GWindowMissionScenarioList>();
    addWindow<PWN_GUIDE_INTRO, GWindowGuideIntro>();
    addWindow<PWN_GUIDE_MASKINPUT, GWindowGuideMaskInput>();

    // Combat and trials
    addWindow<PWN_COMBAT, GWindowCombat>();
    addWindow<PWN_COMBAT_WIN, GWindowCombatWin>();
    // The plain, slave and book-rob results come in pairs of a win and a lose window. This one has
    // no lose window of its own in the list.
    addWindow<PWN_COMBAT_WIN_EX, GWindowCombatWinEx>();
    addWindow<PWN_COMBAT_LOSE, GWindowCombatLose>();
    addWindow<PWN_COMBAT_WIN_SLAVE, GWindowCombatWinSlave>();
    addWindow<PWN_COMBAT_LOSE_SLAVE, GWindowCombatLoseSlave>();
    addWindow<PWN_COMBAT_WIN_BOOK_ROB, GWindowCombatWinBookRob>();
    addWindow<PWN_COMBAT_LOSE_BOOK_ROB, GWindowCombatLoseBookRob>();
    addWindow<PWN_FIGHT, GWindowFight>();
    addWindow<PWN_FIGHT_CHALLENGE, GWindowFightChallenge>();
    // The class name starts with GW instead of GWindow, a prefix that listeners carry too, but it
    // is the screen. The same holds for GWSlaveList, GWTargetSlaveList, GWArena, GWArenaTopList
    // and GWActive, so a search for GWindow misses these six.
    addWindow<PWN_FIGHT_TOP_LIST, GWFightTopList>();
    addWindow<PWN_FIGHT_RESULT, GWindowFightResult>();

    // The formation and its cards
    addWindow<PWN_CARD_INFO, GWindowCardInfo>();
    addWindow<PWN_CHOICE_CARD, GWindowChoiceCard>();
    addWindow<PWN_CHOICE_EQUIP, GWindowChoiceEquip>();
    addWindow<PWN_COMBAT_ORDER, GWindowCombatOrder>();
    // Three ids are close in name: PWN_CARD_INFO and PWN_CARD_DETAIL in this group and
    // PWN_DETAIL_INFO among the bags. Each has its own class, so check which one a caller means.
    addWindow<PWN_CARD_DETAIL, GWindowCardDetail>();
    addWindow<PWN_ATTAINMENTS, GWindowAttainments>();
    addWindow<PWN_CARD_TRAIN, GWindowCardTrain>();
    addWindow<PWN_CARD_RANDOM, GWindowCardRandom>();
    // The screen's code is in the quality folder, though it is listed here with the formation. It
    // builds its rows from the souls that the promotion logic reports and uses no open argument.
    addWindow<PWN_CARD_SOUL, GWindowCardSoul>();

    // Cards, bags and growth
    addWindow<PWN_INV_CARD, GWindowInvCard>();
    addWindow<PWN_INV_EQUIP, GWindowInvEquip>();
    addWindow<PWN_INV_ITEM, GWindowInvItem>();
    addWindow<PWN_INV_BOOK, GWindowInvBook>();
    addWindow<PWN_ITEM_DETAIL, GWindowItemDetail>();
    addWindow<PWN_EQUIP_DETAIL, GWindowEquipDetail>();
    addWindow<PWN_DETAIL_INFO, GWindowDetailInfo>();
    addWindow<PWN_SELL_ITEM, GWindowSellItem>();
    addWindow<PWN_USE_ITEM_CONFIRM, GWindowUseItemConfirm>();
    // Id and class share this spelling, so search for them in this form.
    addWindow<PWN_SKILL_ACITVATE, GWindowSkillAcitvate>();
    addWindow<PWN_RESOLVE, GWindowResolve>();
    addWindow<PWN_RESOLVE_RESULT, GWindowResolveResult>();
    addWindow<PWN_INTENSIFY, GWindowIntensify>();
    addWindow<PWN_INTENSIFY_RESULT, GWindowIntensifyResult>();
    addWindow<PWN_INHERIT, GWindowInherit>();
    addWindow<PWN_CULTIVATE_RESULT, GWindowCultivateResult>();
    addWindow<PWN_AWARD_CARD, GWindowAwardCard>();
    // GWindowExploreItem opens this window for a found piece of equipment and PWN_AWARD_ITEM for
    // other finds. Both get the item id as the open argument, so the two screens must go on
    // agreeing on what it means.
    addWindow<PWN_AWARD_EQUIP, GWindowAwardEquip>();
    addWindow<PWN_AWARD_ITEM, GWindowAwardItem>();

    // Secret books
    addWindow<PWN_BOOK_COMPOSE, GWindowBookCompose>();
    addWindow<PWN_BOOK_GET_RESULT, GWindowBookGetResult>();
    addWindow<PWN_BOOK_ROB, GWindowBookRob>();
    addWindow<PWN_BOOK_ROB_TIP, GWindowBookRobTip>();
    addWindow<PWN_BOOK_UPGRADE, GWindowBookUpgrade>();

    // Players, slaves and taxes
    addWindow<PWN_PVP_MAIN, GWindowPVPMain>();
    addWindow<PWN_PLAYER_DETAIL, GWindowPlayerDetail>();
    addWindow<PWN_SLAVE_DETAIL, GWindowSlaveDetail>();
    addWindow<PWN_MY_OWNER_DETAIL, GWindowMyOwnerDetail>();
    addWindow<PWN_SLAVE_LIST, GWSlaveList>();
    addWindow<PWN_TARGET_SLAVE_LIST, GWTargetSlaveList>();
    addWindow<PWN_TEACH_TIP, GWindowTeachTip>();
    addWindow<PWN_TAX_RES_MAIN, GWindowTaxResMain>();
    addWindow<PWN_TAX_RES_SLAVE, GWindowTaxResSlave>();
    addWindow<PWN_WORSHIP, GWindowWorship>();

    // Chat and mail
    addWindow<PWN_CHAT, GWindowChat>();
    addWindow<PWN_CHAT_TARGET_NAME, GWindowChatTargetName>();
    addWindow<PWN_CHAT_TARGET_CONTENT, GWindowChatTargetContent>();
    addWindow<PWN_NOTIFY_MSG, GWindowNotifyMsg>();

    // Arena and rankings
    addWindow<PWN_ARENA, GWArena>();
    addWindow<PWN_ARENA_TOP_LIST, GWArenaTopList>();
    addWindow<PWN_ARENA_RANK_AWARD, GWindowArenaRankAward>();
    addWindow<PWN_SEAT, GWindowSeat>();
    addWindow<PWN_ATHLETICS_SORT, GWindowAthleticsSort>();
    // Three award windows have similar names: this one, PWN_ARENA_RANK_AWARD above, and
    // PWN_BOSS_GET_AWARD in a later group. They are separate classes.
    addWindow<PWN_ATHLETICS_AWARD, GWindowAthleticsAward>();

    // Activities
    addWindow<PWN_ACTIVE_BAR, GWindowActiveBar>();
    addWindow<PWN_EXCHANGE, GWindowExchange>();
    addWindow<PWN_FIRST_RECHARGE, GWindowFirstRecharge>();
    addWindow<PWN_SHOOT_ACTIVE, GWindowShootActive>();
    addWindow<PWN_SHOOT_MAIN, GWindowShootMain>();
    addWindow<PWN_SHOOT_AWARD_EXPLAIN, GWindowShootAwardExplain>();
    addWindow<PWN_SEVEN_DAY, GWindowSevenDay>();
    addWindow<PWN_KICKBACK, GWindowKickback>();
    // The shortest of several ids that begin alike. PWN_ACTIVE_BAR and PWN_ACTIVE_BOX open other
    // classes.
    addWindow<PWN_ACTIVE, GWActive>();
    addWindow<PWN_ACTIVE_BOX, GWindowActiveBox>();
    addWindow<PWN_JIAOHUAJI, GWindowJiaohuaji>();
    addWindow<PWN_LOGIN_DAY_AWARD, GWindowLoginDayAward>();
    addWindow<PWN_LEVEL_AWARD, GWindowLevelAward>();
    addWindow<PWN_ACTIVE_GUAGUALE, GWindowActiveGuaGuaLe>();
    // A different screen from PWN_ACTIVE_GUAGUALE on the line above. An opener has to name the one
    // it wants, as neither id stands for both.
    addWindow<PWN_GUAGUALE, GWindowGuaGuaLe>();
    addWindow<PWN_ACTIVE_EGG, GWindowActiveEgg>();
    addWindow<PWN_ACTIVE_DOUBLE_ONE, GWindowActiveDoubleOne>();
    addWindow<PWN_ACTIVE_CODE, GWindowActiveCode>();

    // Lotteries, games and the world boss
    addWindow<PWN_BOSS_ACTIVE, GWindowBossActive>();
    addWindow<PWN_BOSS_MAIN, GWindowBossMain>();
    addWindow<PWN_BOSS_GET_AWARD, GWindowBossGetAward>();
    addWindow<PWN_GUESS_START, GWindowGuessStart>();
    addWindow<PWN_GUESS_MAIN, GWindowGuessMain>();

    // Shop and recharge
    addWindow<PWN_GOLD_RECHARGE, GWindowGoldRecharge>();
    addWindow<PWN_PREPAY_VIP, GWindowPrepayVip>();
    addWindow<PWN_SHOP, GWindowShop>();
    addWindow<PWN_SHOP_BUY_TIP, GWindowShopBuyTip>();
    addWindow<PWN_NEED_HEALTH_TIP, GWindowNeedHealthTip>();
    addWindow<PWN_PAY_TIP_BOX, GWindowPayTipBox>();

    // Comes after the last addWindow, so the whole list is in place by the time the keyboard is
    // listened to. The line of a new screen belongs above it.
    listenToKeyboard();
}
