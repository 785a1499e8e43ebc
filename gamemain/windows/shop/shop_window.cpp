/*
 * Lists the goods of the chosen tab, or the chip offers on the chip tab, in rows built from one
 * shared template. Opening with a tab stores it, and the fill marks that tab and rebuilds the
 * list, asking the shop logic for data first unless it is a refresh. The template holds the
 * controls of both kinds of row, so each kind removes those of the other. Taps go to the listener,
 * which compares funds with the price before it opens the purchase window and limits how often an
 * exchange is requested.
 */
#include "gamemain/windows/shop/shop_window.h"

#include "gamemain/data/hero.h"
#include "gamemain/data/item_table.h"
#include "gamemain/data/shop_tables.h"
#include "gamemain/logic/shop/gold_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/msg_box.h"
#include "gamemain/ui/row_list.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/widgets/card_marks.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/award_cell.h"
#include "gamemain/windows/shop/price.h"

namespace {

enum Tag { kRecharge = 4000, kList = 5000, kRow = 10000 };
enum RowTag {
    kIcon = 100001,
    kName = 100002,
    kDescription = 100003,
    kPriceCaption = 100004,
    kPrice = 100006,
    kBuy = 100007,
    kChipsCaption = 100009,
    kChips = 100010,
    kExchange = 100011,
};
constexpr std::array kTabs{1000, 2000, 3000, 4000};
constexpr std::array kTabHighlights{1002, 2002, 3002, 4002};
constexpr CurrencyTags kCurrencies{100005, 100008, 100020, 100021, 100022};
// Lies before the first price type, so showCurrency finds no match and hides every currency
// picture.
constexpr int kNoCurrency = 0;

constexpr TextId kTooFewSouls{12028};

// Only the health refill has its description used as a format, filled with the VIP level and that
// level's limit. The level is an index into the limits: with 4 entries, levels 0 to 3 are filled
// in, and any other level gets the plain description, as do all other goods.
std::string describe(const ShopUnit& unit) {
    const auto* limits = ShopLimitTable::instance().getShopLimitByGoodsId(unit.id);
    const int vip = hero().getVip();
    if (unit.id != GoldShopData::kHealthRefill || !limits || vip < 0 || vip >= std::ssize(*limits))
        return unit.description;
    return formatText(unit.description, vip, (*limits)[vip]);
}

}  // namespace

void GWShop_EventListener::btnLayerChangeCallback(int tab) {
    if (tab != window().m_tab) windows().openWindow(PWN_SHOP, tab);
}

void GWShop_EventListener::btnPrepayCallback() {
    windows().openWindow(PWN_GOLD_RECHARGE);
}

// Funds equal to the price are enough. Otherwise the price type picks the answer: gold and money
// have message boxes of their own, and every other type ends in the tip about souls.
void GWShop_EventListener::btnBuyCallback(const GoldShopData& goods) {
    logInfo("----------id(%d),price(%d)------", goods.goodsId, goods.price);
    if (fundsFor(goods) >= goods.price)
        windows().openWindowWith<PWN_SHOP_BUY_TIP>(goods);
    else if (goods.priceType == PRICE_GOLD)
        MsgBox(MSGBOX_GOTO_GOLD_RECHARGE);
    else if (goods.priceType == PRICE_MONEY)
        MsgBox(MSGBOX_MONEY_NOT_ENOUGH);
    else
        ShowTip(kTooFewSouls);
}

void GWShop_EventListener::btnExchangeCallback(int goodsId) {
    // A tap that the throttle turns down is dropped: it is neither queued nor answered with a
    // message.
    if (m_exchanges.pass()) logic<GameLogic_Gold>().sendChipExchangeReq(goodsId);
}

GWindowShop::GWindowShop() : Screen({.name = "GWindowShop", .layout = "shop.layout.xml"}) {}

void GWindowShop::onLoad() {
    // A newly loaded list has no earlier position to keep, so the first fill starts at the top.
    m_listedTab.reset();
    detachTemplate(kRow);
    // The last tab shares its tag with the recharge button, which is found once the tabs have new ones.
    for (int tab = 0; tab < std::ssize(kTabs); ++tab)
        onTap(kTabs[tab], &Listener::btnLayerChangeCallback, tab)
            .setTag(tab)
            .setVisible(tab != SHOP_TAB_CHIPS);
    onTap(kRecharge, &Listener::btnPrepayCallback);
}

// The tab has to be stored before the window opens, because fill reads m_tab for the highlight and
// for the choice between goods and chips. Clearing m_listedTab makes the list start at the top
// even when the same tab is opened again.
bool GWindowShop::open(int tab, GameScene* scene) {
    m_tab = tab;
    m_listedTab.reset();
    return open(scene);
}

void GWindowShop::fill() {
    // A refresh sends no request, so an answer that refreshes this window cannot set off another
    // one from here.
    if (!isRefreshing()) logic<GameLogic_Gold>().askShopUnlessKnown();
    for (int tab = 0; tab < std::ssize(kTabHighlights); ++tab)
        node(kTabHighlights[tab]).setVisible(tab == m_tab);
    setShopList();
    windows().openWindow(PWN_HERO_BAR);
    windows().updateWindow(PWN_MAIN_BOTTOM);
}

void GWindowShop::setShopList() {
    RowList list(scrollView(kList));
    m_tab == SHOP_TAB_CHIPS ? addChips(list) : addGoods(list);
    // The exchange stores the tab just listed and returns the one before it. Listing tab 1 twice
    // in a row keeps the scroll position; coming from tab 0, or from an empty m_listedTab, goes to
    // the top.
    std::exchange(m_listedTab, m_tab) == m_tab ? list.keepPlace() : list.showTop();
}

void GWindowShop::addGoods(RowList& list) {
    const auto& onSale = logic<GameLogic_Gold>().getShopGoods();
    std::vector<GoldShopData> listed;
    for (const GoldShopData& goods : onSale) {
        logTrace("--------size = %d,m_GoodsID = %d,m_PriceType = %d,m_Price = %d,m_LastBuyTimes = %d------",
                 onSale.size(), goods.goodsId, goods.priceType, goods.price, goods.lastBuyTimes);
        // Goods without a record in the table are left out here, so that setSubData does not leave
        // a bare template row in the list.
        if (goods.tab() == m_tab && ShopGoodsTable::instance().getShopGoodById(goods.goodsId))
            listed.push_back(goods);
    }
    list.addRows(node(kRow), std::move(listed), std::bind_front(&GWindowShop::setSubData, this));
}

void GWindowShop::setSubData(const NodeHandle& row, const GoldShopData& goods) {
    logTrace("----------setSubData(%d,%d,%d,%d)---------", goods.goodsId, goods.priceType, goods.price,
             goods.lastBuyTimes);
    const ShopUnit* unit = ShopGoodsTable::instance().getShopGoodById(goods.goodsId);
    if (!unit) return;
    logTrace("----------pShopunit(%d,%s,%d,%s)---------", unit->id, unit->name, unit->itemId,
             unit->description);

    showItemIcon(row.node(kIcon), unit->itemId);
    row.label(kName).setText(unit->name);
    row.label(kDescription).setText(describe(*unit));
    showCurrency(row, kCurrencies, goods.priceType);
    row.label(kPrice).setNumber(goods.price);
    onTap(row.button(kBuy), &Listener::btnBuyCallback, goods);
    for (const int tag : {kChipsCaption, kChips, kExchange}) row.node(tag).remove();
}

void GWindowShop::addChips(RowList& list) {
    list.addRows(node(kRow), logic<GameLogic_Gold>().getShopChips(),
                 std::bind_front(&GWindowShop::setChipSubData, this));
}

void GWindowShop::setChipSubData(const NodeHandle& row, const sChipData& offer) {
    logTrace("----------setChipSubData(%d,%d,%d,%d)---------", offer.goodsId, offer.chipId, offer.curCount,
             offer.needCount);
    const NodeHandle icon = row.node(kIcon);
    showItemIcon(icon, offer.chipId);
    // The icon node is not taken to be a CardMarks; one of another type simply skips the star
    // setting.
    if (auto* marks = icon.as<CardMarks>()) marks->setCardStar(0);
    // Without an item record, the name and description keep the text of the template.
    if (const ItemProperty* chip = itemTable().getItemProperty(offer.chipId)) {
        row.label(kName).setText(chip->name);
        row.label(kDescription).setText(chip->description);
    }
    // The first number is counted in the player's inventory; the offer's own curCount is only
    // logged. With 3 chips held and 10 needed the label reads "3/10".
    row.label(kChips).setText(formatText("%d/%d", hero().countInvItem(offer.chipId), offer.needCount));
    onTap(row.button(kExchange), &Listener::btnExchangeCallback, offer.goodsId);
    showCurrency(row, kCurrencies, kNoCurrency);
    for (const int tag : {kPriceCaption, kPrice, kBuy}) row.node(tag).remove();
}
