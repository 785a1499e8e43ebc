/*
 * Runs the dialog that asks how many of one shop good to buy. The record handed over at opening
 * supplies the goods id, price, currency and limit, and m_count holds the chosen number, with
 * largest() as its upper bound. The minus, plus and largest buttons change that number; buying
 * sends it with the goods id and the use-after-buy flag, then closes without waiting for a reply.
 */
#include "gamemain/windows/shop/buy_tip.h"

#include <algorithm>

#include "gamemain/data/item_ids.h"
#include "gamemain/data/shop_tables.h"
#include "gamemain/logic/shop/gold_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/windows/common/award_cell.h"
#include "gamemain/windows/shop/price.h"

namespace {

enum Tag {
    kIcon = 1000,
    kName = 1001,
    kPrice = 1002,
    kMinus = 1004,
    kCount = 1006,
    kPlus = 1007,
    kLargest = 1008,
    kLimitLine = 1009,
    kBuy = 1010,
    kCancel = 1011,
    kLimit = 10092,
};
constexpr CurrencyTags kCurrencies{1003, 1012, 1013, 1014, 1015};

}  // namespace

TapSound GShopBuyTip_EventListener::btnNumSubCallback() {
    window().m_count.decrease();
    return TapSound::None;
}

TapSound GShopBuyTip_EventListener::btnNumAddCallback() {
    window().m_count.increase();
    return TapSound::None;
}

TapSound GShopBuyTip_EventListener::btnNumMaxCallback() {
    window().m_count.setLargest();
    return TapSound::None;
}

TapSound GShopBuyTip_EventListener::btnBuyCallback() {
    GWindowShopBuyTip& dialog = window();
    logic<GameLogic_Gold>().sendShopBuyGoodsReq(dialog.getUserData().goodsId, dialog.m_count.value(),
                                                dialog.m_useAfterBuy);
    dialog.close();
    return TapSound::None;
}

TapSound GShopBuyTip_EventListener::btnCancelCallback() {
    window().close();
    return TapSound::None;
}

GWindowShopBuyTip::GWindowShopBuyTip()
    : Screen({.name = "GWindowShopBuyTip", .layout = "shopbuytip.layout.xml", .modal = true}) {}

void GWindowShopBuyTip::onLoad() {
    // The bound is passed as a callback rather than a number, so it can follow the current funds
    // and record.
    m_count.attach(textField(kCount), {.largest = [this] { return largest(); }});
    onTap(kMinus, &Listener::btnNumSubCallback);
    onTap(kPlus, &Listener::btnNumAddCallback);
    onTap(kLargest, &Listener::btnNumMaxCallback);
    onTap(kBuy, &Listener::btnBuyCallback);
    onTap(kCancel, &Listener::btnCancelCallback);
}

bool GWindowShopBuyTip::open(int mode, GameScene* scene) {
    const bool opened = open(scene);
    // Set after open(scene), because fill() clears the flag and would wipe an earlier value.
    m_useAfterBuy = opened && mode == BUY_AND_USE;
    return opened;
}

void GWindowShopBuyTip::fill() {
    const GoldShopData& goods = getUserData();
    logInfo("GWindowShopBuyTip : id(%d),price(%d)", goods.goodsId, goods.price);
    m_useAfterBuy = false;

    const ShopUnit* unit = ShopGoodsTable::instance().getShopGoodById(goods.goodsId);
    // Goods missing from the table get the empty icon and a blank name, while the price still
    // comes from the record.
    showItemIcon(node(kIcon), unit ? unit->itemId : item::kNone);
    label(kName).setText(unit ? unit->name : "");
    showCurrency(*this, kCurrencies, goods.priceType);
    label(kPrice).setNumber(goods.price);
    node(kLimitLine).setVisible(goods.isLimited());
    label(kLimit).setNumber(goods.lastBuyTimes);
    // Starts at 1, or at 0 when largest() is 0 because nothing can be bought.
    m_count.set(std::min(largest(), 1));
}

int GWindowShopBuyTip::largest() const {
    return largestCount(getUserData(), fundsFor(getUserData()));
}
