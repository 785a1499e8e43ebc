// What the message box's buttons do: first the actions behind OK and Cancel, then the kinds' own buttons.

#include <optional>
#include <utility>

#include "engine/platform/clock.h"
#include "gamemain/account/account_platform.h"
#include "gamemain/account/conn_mgr_logic.h"
#include "gamemain/account/login_logic.h"
#include "gamemain/account/server_addr_table.h"
#include "gamemain/account/update/game_updater.h"
#include "gamemain/app/game_app.h"
#include "gamemain/data/hero.h"
#include "gamemain/logic/activity/all_active_logic.h"
#include "gamemain/logic/activity/egg_logic.h"
#include "gamemain/logic/activity/scratch_logic.h"
#include "gamemain/logic/arena/arena_logic.h"
#include "gamemain/logic/book/book_logic.h"
#include "gamemain/logic/boss/boss_logic.h"
#include "gamemain/logic/combat/combat_logic.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/logic/hero/stored_item.h"
#include "gamemain/logic/instance/instance_logic.h"
#include "gamemain/logic/lottery/lottery_logic.h"
#include "gamemain/logic/mission/mission_logic.h"
#include "gamemain/logic/quality/inner_force_logic.h"
#include "gamemain/logic/quality/quality_logic.h"
#include "gamemain/logic/shop/gold_logic.h"
#include "gamemain/logic/social/social_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/stage/user_native_data.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/item_records.h"
#include "gamemain/windows/common/msg_box_kinds.h"
#include "gamemain/windows/common/payment.h"

namespace msgbox {

// Closes the boss screen once the fight has ended. A tap that comes when the screen is already
// gone, or when the status is no longer `EBS_END`, changes nothing.
void leaveEndedBossFight(const MsgBoxArgs&) {
    if (!windows().isOpenWindow(PWN_BOSS_MAIN)) return;
    auto& boss = logic<GameLogic_Boss>();
    if (boss.getActiveStatus() != EBS_END) return;
    windows().closeWindow(PWN_BOSS_MAIN);
    boss.sendBossActiveInfoReq();
    boss.sendBeginTimeReq();
    boss.setHurt(0);
    // Together with the cleared hurt this puts the local state back to waiting, so a second call
    // stops at the status check above and sends no further requests.
    boss.setActiveStatus(EBS_WAIT);
    logic<GameLogic_AllActive>().sendAllActivesReq(false);
    windows().openWindow(PWN_ACTIVE_BAR);
}

void buyArenaChallenge(const MsgBoxArgs&) {
    arena().sendBuyChallengeTimes();
}

void resetArenaCooldown(const MsgBoxArgs&) {
    arena().sendResetChallengeCDTime();
}

// Without a target, or while the arena cools down, the tap does nothing and shows no tip. The
// cooldown is tested here, at the tap, because it may have changed since the box opened.
void takeArenaRevenge(const MsgBoxArgs& args) {
    const auto* target = args.get<TargetPlayer>();
    if (!target || arena().isCoolingDown()) return;
    logic<GameLogic_Combat>().runCombatVSTable(target->uid, COMBAT_TYPE_ARENA_REVENGE);
}

void skipArenaRank(const MsgBoxArgs&) {
    constexpr TextId kTooFewTokens{405};
    // The cost is compared with what the bag holds at the tap. With a cost of 3, three tokens are
    // enough, while two lead to the tip and to the offer to buy more.
    if (hero().countInvItem(item::kArenaSkipRank) >= arena().mSkipRankCost) {
        arena().sendSkipRankChallengeReq();
        return;
    }
    ShowTip(kTooFewTokens);
    // The shop may not list these goods; then the tip is all that the player gets.
    if (const auto* goods = logic<GameLogic_Gold>().getShopGoodByGoodsId(GoldShopData::kArenaSkipRank))
        windows().openWindowWith<PWN_SHOP_BUY_TIP>(*goods);
}

// The relogin key is cleared and the login scene is chosen before the link is cut, so the game is
// already on its way to the login when the connection ends.
void returnToLogin(const MsgBoxArgs&) {
    windows().closeAllFullScreenWindow();
    logic<GameLogic_Login>().cleanReLoginKey();
    stage().switchScene(SCENE_LOGIN);
    logic<GameLogic_ConnMgr>().disconnectGameServ(true);
}

void endGame(const MsgBoxArgs&) {
    gameApp().endGame();
}

// The value comes unchanged from whoever opened the box, so the opener must put there exactly what
// this request expects. The other actions that pass on `args.value` rely on the same.
void composeBook(const MsgBoxArgs& args) {
    logic<GameLogic_Book>().sendComposeBookReq(args.value);
}

void finishComposingBook(const MsgBoxArgs&) {
    logic<GameLogic_Book>().sendGetComposeCompleteBookReq(true);
}

void robBookFragment(const MsgBoxArgs& args) {
    windows().openWindow(PWN_BOOK_ROB, args.value);
}

void reviveInGuessGame(const MsgBoxArgs&) {
    logic<GameLogic_Lottery>().sendGuessReviveReq(true);
}

// Swaps the game's screen for its start screen first and then asks for the total award, so the
// start screen is open before an answer can arrive.
void leaveGuessGame(const MsgBoxArgs&) {
    windows().closeWindow(PWN_GUESS_MAIN);
    windows().openWindow(PWN_GUESS_START);
    logic<GameLogic_Lottery>().sendGuessTotalAwardReq();
}

void bestirAgainstBoss(const MsgBoxArgs& args) {
    logic<GameLogic_Boss>().sendBestirReq(args.value);
}

void clearBossCooldown(const MsgBoxArgs&) {
    logic<GameLogic_Boss>().sendClearCombatCDReq();
}

void useTruceItem(const MsgBoxArgs&) {
    // Looked up at the tap rather than when the box opened, since positions in the bag shift. A
    // negative result means that no such item is left, and then nothing is sent.
    const int position = hero().findFirstItem(HERO_FIELD_ITEM, item::kTruce);
    if (position >= 0) logic<GameLogic_Hero>().sendUseItem(position, 1);
}

void continueDownload(const MsgBoxArgs&) {
    updater().notify_continueDownload();
}

void exchangeAttainments(const MsgBoxArgs& args) {
    logic<GameLogic_PromoteQuality>().sendExchangeZaoyiReq(args.value);
}

}  // namespace msgbox

namespace {

// A transfer whose two things have been found in the player's possession. The functions below
// dereference `find()` without a test, so use it at once and don't keep it while the bag may
// change.
struct Inheritance {
    StoredItem source;
    StoredItem target;
    int32_t payMode;
};

// The order carries copies of the items, and this looks up where they lie now. It yields nothing
// when the box had no such order or when either thing is gone, so no request goes out for a
// missing one.
std::optional<Inheritance> findInheritance(const MsgBoxArgs& args) {
    const auto* order = args.get<msgbox::InheritOrder>();
    if (!order) return std::nullopt;
    const auto source = StoredItem::of(order->source);
    const auto target = StoredItem::of(order->target);
    if (!source || !target) return std::nullopt;
    return Inheritance{*source, *target, order->payMode};
}

void inheritCard(const Inheritance& inheritance) {
    const auto& [source, target, payMode] = inheritance;
    const CardAttributes& card = target.find()->getCardAttrEx();
    logInfo("------%d,%d,%d,%d----", card.level, card.life, card.attack, card.defence);
    // Records the target while it still has its old values, so this has to come before the request
    // that changes it. The result window is given the target for the same reason: it must know it
    // by the time the answer comes.
    logic<GameLogic_Hero>().setIntensifyPreData(*target.find());
    windows().setWindowUserData<PWN_CULTIVATE_RESULT>(target);
    // Cards are named by their item ids here, whereas the equipment request below names places.
    logic<GameLogic_Hero>().sendHeroInheritReq(source.itemId, target.itemId, payMode);
}

// Follows the same order as for cards: record the old values, prepare the result window, then
// send.
void inheritEquipment(const Inheritance& inheritance) {
    const auto& [source, target, payMode] = inheritance;
    const ItemObject& piece = *target.find();
    logInfo("------exp(%d),Lev(%d),value(%d)----", piece.getEquipAttrEx().exp, piece.getEquipAttrEx().level,
            piece.getEquipMainAttrValue());
    logic<GameLogic_Hero>().setIntensifyPreData(piece);
    windows().setWindowUserData<PWN_INTENSIFY_RESULT>(target);
    logic<GameLogic_Hero>().sendEquipInheritReq(source.place, target.place, payMode);
}

// Joins server, time, random number and platform: server 3, time 1700000000, number 42 and
// platform 7 give `3_1700000000_42_7`. The random part is a remainder plus 1, so a remainder of 0
// becomes 1 and 9999 becomes 10000.
std::string makeOrderId(int serverId, int platform) {
    constexpr int kRandomRange = 10'000;
    const int64_t now = engine::wallTime();
    engine::seedRandom(static_cast<uint32_t>(now));
    return formatText("%d_%d_%d_%d", serverId, now, engine::randomNumber() % kRandomRange + 1, platform);
}

}  // namespace

// The box goes first, then the connection is started, and the waiting window comes up last to
// cover the time until it stands.
TapSound GWMsgBox_EventListener::netLose_btnReLoginCallback() {
    closeBox();
    logic<GameLogic_ConnMgr>().autoConnect();
    logic<GameLogic_ConnMgr>().connectGameServ();
    windows().openWindow(PWN_PLEASE_WAIT);
    return TapSound::Click;
}

TapSound GWMsgBox_EventListener::moneyNotEnough_btnTaxCallback() {
    closeBox();
    windows().closeWindow(PWN_FORGE_MAKE);
    windows().closeWindow(PWN_EXPLORE_ITEM);
    windows().openWindow(PWN_SLAVE_LIST);
    return TapSound::Click;
}

// Asks for the recharge total before the window opens, so that the answer is already under way
// when the player sees it.
TapSound GWMsgBox_EventListener::GotoPrepayVip_btnCallback() {
    logic<GameLogic_Gold>().sendGetRechargeGoldNumReq();
    windows().openWindow(PWN_PREPAY_VIP);
    closeBox();
    return TapSound::Click;
}

TapSound GWMsgBox_EventListener::GotoGoldRecharge_btnCallback() {
    windows().openWindow(PWN_GOLD_RECHARGE);
    closeBox();
    return TapSound::Click;
}

TapSound GWMsgBox_EventListener::soulNotEnough_btnJiuguanCallback() {
    closeBox();
    windows().closeWindow(PWN_KEZHAN);
    windows().closeWindow(PWN_KEZHAN_BUY_DETAIL);
    windows().openWindow(PWN_JIUGUAN, 0);
    return TapSound::Click;
}

TapSound GWMsgBox_EventListener::healthNotEnough_btnBuyCallback() {
    closeBox();
    logic<GameLogic_Hero>().sendFillupHealthReq();
    return TapSound::Click;
}

TapSound GWMsgBox_EventListener::PunishDisciple_btnCallback() {
    // Closing the box hands over its arguments. The local keeps them alive while `target` points
    // into them, so don't shorten this to a call of `get` on the result of `closeBox()`.
    const MsgBoxArgs args = closeBox();
    if (const auto* target = args.get<msgbox::TargetPlayer>())
        logic<GameLogic_Social>().sendSlavePunish(target->uid);
    return TapSound::Click;
}

TapSound GWMsgBox_EventListener::RescueDisciple_btnCallback() {
    const MsgBoxArgs args = closeBox();
    if (const auto* target = args.get<msgbox::TargetPlayer>())
        logic<GameLogic_Social>().sendSlaveSave_Gold(target->uid);
    return TapSound::Click;
}

TapSound GWMsgBox_EventListener::ForceApprentice_btnCallback() {
    const MsgBoxArgs args = closeBox();
    if (const auto* target = args.get<msgbox::TargetPlayer>())
        logic<GameLogic_Social>().sendSlaveRobSlave_Gold(target->uid);
    return TapSound::Click;
}

TapSound GWMsgBox_EventListener::RunAwayRecharge_btnCallback() {
    closeBox();
    logic<GameLogic_Social>().sendSlaveEscape();
    return TapSound::Click;
}

TapSound GWMsgBox_EventListener::RechargeGold_btnCallback() {
    const MsgBoxArgs args = closeBox();
    // A box opened without an offer just closes, and no payment starts.
    if (const auto* offer = args.get<msgbox::RechargeOffer>()) {
        logInfo("-----------doPayment----------");
        const std::string description = productText(*offer);
        const int serverId = serverTable().getCurrServerId();
        // Made at the tap and not when the box opens, so that the order id carries the time of the
        // purchase.
        const std::string orderId = makeOrderId(serverId, accountPlatforms().getCurrAccountPlatID());
        logInfo("-----------doPayment(%d,%s,%s)-------------", offer->price, description, orderId);
        startPayment(offer->price, description, orderId);
    }
    return TapSound::Click;
}

TapSound GWMsgBox_EventListener::buyRevive_btnOKCallback() {
    closeBox();
    // The revival is requested first, so that the mission info asked for next is requested after
    // it and not before.
    logic<GameLogic_Hero>().sendReviveReq();
    logic<GameLogic_Mission>().sendGetMissionInfoReq();
    return TapSound::Click;
}

TapSound GWMsgBox_EventListener::buyRevive_btnCancelCallback() {
    // During a guide step the cancel button does nothing and makes no sound; the box stays, and
    // the player has to take the other button.
    if (logic<GameLogic_Guide>().isOnGuideStep()) return TapSound::None;
    closeBox();
    return TapSound::Click;
}

TapSound GWMsgBox_EventListener::updateTip_btnOKCallback() {
    gameApp().endGame();
    return TapSound::None;
}

TapSound GWMsgBox_EventListener::Kickoff_btnOKCallback() {
    closeBox();
    return TapSound::None;
}

TapSound GWMsgBox_EventListener::TokenNotEnough_btnBuyCallback() {
    closeBox();
    logic<GameLogic_Hero>().sendFillupTokenReq();
    return TapSound::None;
}

TapSound GWMsgBox_EventListener::StoneNotEnough_btnByyCallback() {
    // The number is taken from the arguments that the closing box returns, so closing and sending
    // can share one line.
    logic<GameLogic_Hero>().sendBuyIntensifyStoneReq(closeBox().value);
    return TapSound::None;
}

TapSound GWMsgBox_EventListener::Carbon_btnResetCallback() {
    auto& instances = logic<GameLogic_Instance>();
    instances.sendInstanceResetFbReq();
    // Asks for the list of the instance the player is in, after the reset, since a list requested
    // earlier could still show the state before it.
    instances.sendInstanceFblistReq(instances.getFbId());
    closeBox();
    return TapSound::None;
}

TapSound GWMsgBox_EventListener::ResolveEquip_btnCallback() {
    const MsgBoxArgs args = closeBox();
    if (const auto* order = args.get<msgbox::ResolveOrder>()) {
        // Others slide into these positions, so the same picks must not be sent twice.
        windows().setWindowUserData<PWN_RESOLVE>({});
        // The empty record drops the picks only when the screen refreshes, hence this call. The
        // request below still has its entries, because they come from the box's arguments and not
        // from the screen.
        windows().updateWindow(PWN_RESOLVE);
        if (order->isEquipment)
            logic<GameLogic_Hero>().sendResolveEquipReq(order->entries);
        else
            logic<GameLogic_Hero>().sendSellCard(order->entries);
    }
    return TapSound::Click;
}

TapSound GWMsgBox_EventListener::SoulExchange_btnCallback() {
    const MsgBoxArgs args = closeBox();
    if (const auto* deal = args.get<msgbox::SoulExchange>()) {
        logInfo("--------needtype = %d,neednum = %d,gettype = %d,getnum = %d-------", deal->needType,
                deal->needCount, deal->getType, deal->getCount);
        constexpr int kForSilver = 6, kBlueSouls = 7;
        // Type 6 as the thing to get means a sale for silver. That request counts soul types from
        // the blue ones, so type 7 is sent as 0 and type 9 as 2; other exchanges send both types
        // and the count as they are.
        if (deal->getType == kForSilver)
            logic<GameLogic_Hero>().sendSellCardSoulReq(deal->needType - kBlueSouls);
        else
            logic<GameLogic_Hero>().sendExchangeSoulReq(deal->needType, deal->getType, deal->needCount);
    }
    return TapSound::Click;
}

TapSound GWMsgBox_EventListener::Inherit_btnCallback() {
    // The result holds its own copies of the two places, so it stays valid after the box's
    // arguments are gone at the end of this statement.
    if (const auto inheritance = findInheritance(closeBox())) {
        // The target alone decides which request is used, so source and target must be of the same
        // kind.
        if (inheritance->target.find()->getType() == ITEM_TYPE_ROLE_CARD)
            inheritCard(*inheritance);
        else
            inheritEquipment(*inheritance);
    }
    return TapSound::None;
}

TapSound GWMsgBox_EventListener::LieLiInherit_btnCallback() {
    if (const auto inheritance = findInheritance(closeBox())) {
        // The request counts positions from 1, so position 0 in the bag is sent as 1. The
        // `inLineup` flags sent with them tell whether a position belongs to the lineup.
        const int source = inheritance->source.place.position + 1;
        const int target = inheritance->target.place.position + 1;
        logInfo("LieLiInherit_btnCallback:index1 = %d,index2 = %d", source, target);
        logic<GameLogic_LieliInherit>().sendLieLiInheritReq(source, inheritance->source.inLineup(), target,
                                                            inheritance->target.inLineup(),
                                                            inheritance->payMode);
    }
    return TapSound::None;
}

TapSound GWMsgBox_EventListener::GuaGuaLe_btnCallback() {
    // Unlike most handlers here, this one closes the box last, because it reads both the asker and
    // the tick in the checkbox from the open window.
    const auto* asker = window().getUserData().get<msgbox::NoPromptAsker>();
    if (asker && asker->window == PWN_GUAGUALE) {
        nativeData().setGuaGuaLeNoPrompt(window().isNoPromptChecked());
        logic<GameLogic_GuaGuaLe>().acceptCard();
    } else if (asker && asker->window == PWN_SHOOT_MAIN) {
        // This setting is the reverse of the checkbox: a tick for no more prompts turns the cost
        // tip off. The branch above stores the tick as it is.
        activities().setShootCostTip(!window().isNoPromptChecked());
        windows().openWindow(PWN_SHOOT_MAIN, SHOOT_FIRE);
    }
    closeBox();
    return TapSound::None;
}

TapSound GWMsgBox_EventListener::refreshQuality_btnCallback() {
    const MsgBoxArgs args = closeBox();
    if (const auto* card = args.get<msgbox::CardPlace>()) {
        logic<GameLogic_PromoteQuality>().sendRefreshQualityReq(static_cast<uint8_t>(card->positionType),
                                                                card->index);
    }
    // Closes the card's detail even when the box carried no card and nothing was sent.
    windows().closeWindow(PWN_CARD_DETAIL);
    return TapSound::None;
}

TapSound GWMsgBox_EventListener::eggExchangeOk_btnCallback() {
    const MsgBoxArgs args = closeBox();
    if (const auto* exchange = args.get<msgbox::EggExchange>())
        logic<GameLogic_ActiveEgg>().sendGetExchangeReq(exchange->listType, exchange->count);
    return TapSound::Click;
}

TapSound GWMsgBox_EventListener::cardtrainOK_btnCallback() {
    const MsgBoxArgs args = closeBox();
    if (const auto* offer = args.get<msgbox::CardTrainOffer>()) {
        // Position type 1 stands for the formation; any other value is taken as the card bag.
        const eHeroItemFieldType field =
            offer->card.positionType == 1 ? HERO_FIELD_COMBAT_CARD : HERO_FIELD_CARD;
        // The field and the index are merged into one number that tells formation and bag apart,
        // so a wrong field would point at another card. Only mode 1 sends true.
        logic<GameLogic_Hero>().sendCardTrainConfirmReq(
            Hero::convert2ItemUnifiedIndex(field, offer->card.index), offer->mode == 1);
    }
    return TapSound::Click;
}
