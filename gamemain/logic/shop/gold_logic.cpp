/*
 * Fetches and keeps the recharge packages, the mall's goods and the chip offers, and carries out
 * purchases, chip exchanges and the order numbers that payments wait for. Each list is rebuilt
 * whole from its answer, after which the screen that shows it is refreshed. A purchase or an
 * exchange shows or uses what it gave and then asks for its list again, because the kept counts
 * are out of date. Two refusals have handlers of their own, as each leaves something to undo: a
 * pending payment, or soul tips held back in `GameLogic_PromoteQuality`.
 */
#include "gamemain/logic/shop/gold_logic.h"

#include <algorithm>
#include <array>
#include <utility>

#include "gamemain/account/account_platform.h"
#include "gamemain/data/hero.h"
#include "gamemain/data/item_table.h"
#include "gamemain/data/shop_tables.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/logic/quality/quality_logic.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/awards.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/server_errors.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/shop.h"

namespace {

/// The currencies that a purchase lists beside its items, as their pseudo-items. Ingots and points, which
/// other award lists show, are not among them.
constexpr std::array kPurchasedCurrencies{item::kMoney, item::kExperience, item::kBlueSoul, item::kPurpleSoul,
                                          item::kOrangeSoul};

// Keeps the order of the awards, on which `handShopBuyGoodsRep` relies when it uses the first.
// What is neither an item nor a listed currency is left out, so the result can be empty.
AwardList listPurchase(std::span<const qk::CAward> awards) {
    AwardList bought;
    for (const qk::CAward& award : awards) {
        logInfo("GameLogic_Gold::handShopBuyGoodsRep type:%d subtype:%d,id:%d,count:%d", award.m_Type,
                award.m_SubType, award.m_ItemID, award.m_ItemCount);
        const qkCAwardDataMap parsed = MiscUtils::parseQKCAward(award, false);
        const qkCAwardDataMap shown = MiscUtils::convertRoleAttr2ItemNo(parsed);
        // Asked of `parsed`, not of `shown`: the conversion gives currencies an item id too, and
        // they could no longer be told from real items.
        const bool isItem = parsed.itemId != item::kNone;
        if (isItem || std::ranges::find(kPurchasedCurrencies, shown.itemId) != kPurchasedCurrencies.end())
            bought.push_back({shown.itemId, shown.itemCount});
    }
    return bought;
}

// Converts in the same way as `listPurchase`, so a currency is named by its pseudo-item.
int itemOf(const qk::CAward& award) {
    return MiscUtils::convertRoleAttr2ItemNo(MiscUtils::parseQKCAward(award, false)).itemId;
}

/// The item that goods give, as their purchase's answer names it.
int64_t itemOfGoods(int goodsId) {
    // Goods missing from the table leave the item open, so the purchase is still sent, without a
    // particular item to match.
    const ShopUnit* unit = ShopGoodsTable::instance().getShopGoodById(goodsId);
    return unit ? unit->itemId : Asked::kAnySubject;
}

/// False when the item cannot be used or is not in the bag. A refill is only offered, by its prompt.
bool useAtOnce(int itemId) {
    const EtcProperty* definition = itemTable().findEtc(itemId);
    // Position 0 is a valid place; a negative one means that the item is not there. The bag must
    // therefore hold the bought item before this runs, or the caller falls back to showing it.
    const int position = hero().findFirstItem(HERO_FIELD_ITEM, itemId);
    if (!definition || !definition->usable || position < 0) return false;

    // The two refills return true as well, though nothing is used yet: their prompt takes the
    // place of the award window.
    if (itemId == item::kHealthRefill) {
        windows().openWindow(PWN_NEED_HEALTH_TIP, REFILL_HEALTH);
    } else if (itemId == item::kStaminaRefill) {
        windows().openWindow(PWN_NEED_HEALTH_TIP, REFILL_STAMINA);
    } else {
        // Uses one piece whatever number was bought: of 5 bought, 4 stay in the bag.
        logic<GameLogic_Hero>().sendUseItem(position, 1);
    }
    return true;
}

}  // namespace

GameLogic_Gold::GameLogic_Gold() {
    using Self = GameLogic_Gold;
    PacketDispatcher& net = dispatcher();
    net.registerAnswerHandler(this, &Self::handleGetGoldRechargeData, {.refresh = true});
    net.registerAnswerHandler(this, &Self::handGetRechargeGoldNumRep, {.refresh = true});
    // An order number makes an order, for money: the payment waits for it as long as it stands, and the
    // player sees that he waits, with the way out that a long wait offers.
    net.registerAnswerHandler(this, &Self::recvNewPayOrderIdAns, {.holds = holding::kMoney});
    net.registerAnswerHandler(this, &Self::handGetShopGoodsRep, {.refresh = true});
    // A purchase's answer names what it gave, so that a relayed copy of the last one is not taken for the
    // next.
    net.registerAnswerHandler(this, &Self::handShopBuyGoodsRep, {.holds = holding::kAwards},
                              std::function([](const qk::CAnsBuyItem& answer) -> int64_t {
                                  // The first award stands for the whole purchase and is compared
                                  // with the item that `itemOfGoods` gave at the sending. An
                                  // answer without awards names no item.
                                  return answer.m_Awards.empty() ? Asked::kAnySubject
                                                                 : itemOf(answer.m_Awards[0]);
                              }));
    net.registerAnswerHandler(this, &Self::handGetChipListRep, {.refresh = true});
    net.registerAnswerHandler(this, &Self::handChipExchangeRep, {.holds = holding::kAwards});
    // Both refusals need more than a message: the first must drop the waiting payment, the second
    // must end the delay of the soul tips.
    net.registerErrorMsgHandler(qk::kMsgGetOrderNumber, this, &Self::recvNewPayOrderIdErr);
    net.registerErrorMsgHandler(qk::kMsgChipExchange, this, &Self::handChipExchangeErr);
    logInfo("---------------------------------------------");
    logInfo("GameLogic_GoldRecharge init..ok");
}

// Recharging

bool GameLogic_Gold::sendGetGoldRechargeData() {
    return dispatcher().sendMsg(qk::CReqGetRechargeForm{});
}

void GameLogic_Gold::handleGetGoldRechargeData(const qk::CAnsGetRechargeForm& answer) {
    logInfo("handleGetGoldRechargeData . total:%d", answer.m_RechargeForm.size());
    mRechargeList.clear();
    for (const qk::CRecharge& package : answer.m_RechargeForm)
        mRechargeList.push_back({package.m_RechargeMoney, package.m_Gold, package.m_Rebate});
    // Refreshed without packages, the screen would ask again, and so on for ever.
    if (!mRechargeList.empty()) windows().updateWindow(PWN_GOLD_RECHARGE);
}

bool GameLogic_Gold::sendGetRechargeGoldNumReq() {
    logInfo("---------------sendGetRechargeGoldNumReq()-----------------");
    return dispatcher().sendMsg(qk::CReqGetGlodNum{});
}

void GameLogic_Gold::handGetRechargeGoldNumRep(const qk::CAnsGetGlodNum& answer) {
    logInfo("----------------handGetRechargeGoldNumRep(%d)-----------------", answer.m_Recharge);
    // Stored before the refresh, so that the VIP screen finds the new total.
    hero().setRecharge(answer.m_Recharge);
    windows().updateWindow(PWN_PREPAY_VIP);
}

bool GameLogic_Gold::sendNewPayOrderIdReq(int pay) {
    return dispatcher().sendMsg(qk::CReqGetOrderNumber{.m_Pay = pay});
}

// The payment is already waiting in `accountPlatform()`. This either resumes it with the order
// number or drops it, so that it does not go on waiting for a number that will not come.
void GameLogic_Gold::recvNewPayOrderIdAns(const qk::CAnsGetOrderNumber& answer) {
    // A refusal told here, and not by the error answer, is no order number.
    if (answer.m_Result != 0) {
        logWarn("recvNewPayOrderIdAns refused: %d", answer.m_Result);
        accountPlatform().dropPendingPayment();
        return showServerError(answer.m_Result);
    }
    accountPlatform().doPayment_impl(answer.m_OrderNumber);
}

// Does the same as a non-zero result in the answer; keep the two alike.
void GameLogic_Gold::recvNewPayOrderIdErr(const qk::CErrorAns& refusal) {
    accountPlatform().dropPendingPayment();
    showServerError(refusal.m_stResult.iResultID);
}

// The mall

bool GameLogic_Gold::sendGetShopGoodsReq() {
    logInfo("---------------sendGetShopGoodsReq()-----------------");
    return dispatcher().sendMsg(qk::CReqGetMallInfo{});
}

// The two lists are checked apart, so only the missing one is requested. The flags are set by the
// answers, not here, so a request that was lost is repeated when the shop next opens.
void GameLogic_Gold::askShopUnlessKnown() {
    if (!mGoodsKnown) dispatcher().sendMsg(qk::CReqGetMallInfo{}, {.atOnce = true});
    if (!mChipsKnown) dispatcher().sendMsg(qk::CReqGetChipExchangeList{}, {.atOnce = true});
}

void GameLogic_Gold::handGetShopGoodsRep(const qk::CAnsGetMallInfo& answer) {
    logInfo("----------------handGetShopGoodsRep(%d)-----------------", answer.m_MallInfo.size());
    mShopGoods.clear();
    // A flag of its own, because an empty list can also be a complete answer; testing the list for
    // emptiness would ask again each time.
    mGoodsKnown = true;
    for (const qk::CGoodsData& goods : answer.m_MallInfo) {
        logInfo(
            "----------------handGetShopGoodsRep(m_GoodsID = %d,m_PriceType = %d,m_Price = %d,"
            "m_LastBuyTimes = %d)-----------------",
            goods.m_GoodsID, goods.m_PriceType, goods.m_Price, goods.m_LastBuyTimes);
        mShopGoods.push_back({goods.m_GoodsID, goods.m_PriceType, goods.m_Price, goods.m_LastBuyTimes});
    }
    windows().updateWindow(PWN_SHOP);
}

const GoldShopData* GameLogic_Gold::getShopGoodByGoodsId(int goodsId) const {
    // Searches by the goods' id and gives a pointer into the vector itself, so it must not be kept
    // across the next goods answer.
    const auto found = std::ranges::find(mShopGoods, goodsId, &GoldShopData::goodsId);
    return found == mShopGoods.end() ? nullptr : &*found;
}

bool GameLogic_Gold::sendShopBuyGoodsReq(int goodsId, int count, bool useAfterBuy) {
    logInfo("---------------sendShopBuyGoodsReq(%d,%d)-----------------", goodsId, count);
    // One flag serves for the latest purchase, and each request overwrites it, so a value left by
    // a sending that failed does not reach the next purchase.
    mUseAfterBuy = useAfterBuy;
    // The goods' id differs in kind from the item's id: the message carries the first, while the
    // subject is the item, which is what the answer names.
    return dispatcher().sendMsg(qk::CReqBuyItem{.m_ItemID = goodsId, .m_Count = count},
                                {.subject = itemOfGoods(goodsId)});
}

void GameLogic_Gold::handShopBuyGoodsRep(const qk::CAnsBuyItem& answer) {
    logInfo("----------------handGetShopGoodsRep(%d)-----------------", answer.m_Awards.size());
    const AwardList bought = listPurchase(answer.m_Awards);
    // The exchange stands first so that the flag is cleared even when nothing was listed; behind
    // `!bought.empty()` it would be skipped then. Only the first entry is tried. If it cannot be
    // used, `used` is false and the award window opens as for a normal purchase.
    const bool used = std::exchange(mUseAfterBuy, false) && !bought.empty() && useAtOnce(bought[0].itemId);
    if (!used) windows().openWindowWith<PWN_COMBAT_WIN>(bought);
    // The kept goods still carry the buying times from before this purchase.
    sendGetShopGoodsReq();
}

// Chips

bool GameLogic_Gold::sendGetChipListReq() {
    logInfo("---------------sendGetChipListReq()-----------------");
    return dispatcher().sendMsg(qk::CReqGetChipExchangeList{});
}

void GameLogic_Gold::handGetChipListRep(const qk::CAnsGetChipExchangeList& answer) {
    logInfo("----------------handGetChipListRep(%d)-----------------", answer.m_List.size());
    mShopChips.clear();
    // Set even when entries are rejected below, so a list with bad offers is not requested at
    // every opening.
    mChipsKnown = true;
    for (const qk::CMallChipExchangeItem& offer : answer.m_List) {
        // An offer needs both ids above 0. One with goods 12 and chip 0 is logged and left out,
        // while the rest of the list stays usable.
        if (offer.m_GoodsID > 0 && offer.m_ChipID > 0) {
            mShopChips.push_back({offer.m_ChipID, offer.m_GoodsID, offer.m_CurCount, offer.m_NeedCount});
        } else {
            logError(
                "----------------handGetChipListRep:error data(goodid = %d,chipid = %d)-----------------",
                offer.m_GoodsID, offer.m_ChipID);
        }
    }
    windows().updateWindow(PWN_SHOP);
}

bool GameLogic_Gold::sendChipExchangeReq(int goodsId) {
    logInfo("---------------sendChipExchangeReq(goodid = %d)-----------------", goodsId);
    // The delay starts only once the request is out. Had the sending failed, neither an answer nor
    // a refusal would come to end it, and later gains would be held back without a tip.
    if (!dispatcher().sendMsg(qk::CReqChipExchange{.m_ItemID = goodsId})) return false;
    logic<GameLogic_PromoteQuality>().setDelaySoulTip(true);
    return true;
}

// No award list will come, so gains held back so far are announced now and later ones at once.
void GameLogic_Gold::handChipExchangeErr(const qk::CErrorAns& refusal) {
    logic<GameLogic_PromoteQuality>().endSoulTipDelay();
    showServerError(refusal.m_stResult.iResultID);
}

// The delay is not ended here, because the award list is what announces the held gains. The chip
// list is asked for again, as the exchange has changed the counts it holds.
void GameLogic_Gold::handChipExchangeRep(const qk::CAnsChipExchange& answer) {
    logInfo("----------------handChipExchangeRep(%d)-----------------", answer.m_Awards.size());
    MiscUtils::showQKCAwardListDetail(answer.m_Awards);
    sendGetChipListReq();
}

// Clearing both flags makes the shop ask for both lists again. `mUseAfterBuy` goes too, so that a
// purchase left unanswered does not have a later item used.
void GameLogic_Gold::onEnterGameScene() {
    mRechargeList.clear();
    mShopGoods.clear();
    mShopChips.clear();
    mGoodsKnown = false;
    mChipsKnown = false;
    mUseAfterBuy = false;
    mNeedUpdate = false;
}
