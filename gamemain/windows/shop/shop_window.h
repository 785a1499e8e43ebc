#pragma once

#include <optional>

#include "gamemain/logic/shop/shop_records.h"
#include "gamemain/ui/screen.h"
#include "gamemain/ui/timing.h"

class RowList;

class GWShop_EventListener : public ListenerOf<class GWindowShop> {
public:
    void btnLayerChangeCallback(int tab);
    void btnPrepayCallback();
    /// Also what the buy buttons of other screens do.
    static void btnBuyCallback(const GoldShopData& goods);
    void btnExchangeCallback(int goodsId);

private:
    static constexpr uint32_t kExchangePauseMs = 799;
    Throttle m_exchanges{kExchangePauseMs};
};

/// The mall. Its argument is a `ShopTab`; without one it shows the tab that it showed last.
class GWindowShop : public Screen<GWShop_EventListener> {
public:
    GWindowShop();
    using Screen::open;
    bool open(int tab, GameScene* scene) override;

private:
    friend Listener;
    void onLoad() override;
    void fill() override;

    void setShopList();
    void addGoods(RowList& list);
    void setSubData(const NodeHandle& row, const GoldShopData& goods);
    void addChips(RowList& list);
    void setChipSubData(const NodeHandle& row, const sChipData& offer);

    int m_tab = SHOP_TAB_SUPPLIES;
    /// The tab whose scroll position a refresh keeps.
    std::optional<int> m_listedTab;
};
