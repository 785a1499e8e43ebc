#pragma once

#include "gamemain/logic/shop/shop_records.h"
#include "gamemain/ui/screen.h"
#include "gamemain/windows/common/count_field.h"

struct GShopBuyTip_EventListener : ListenerOf<class GWindowShopBuyTip> {
    TapSound btnNumSubCallback();
    TapSound btnNumAddCallback();
    TapSound btnNumMaxCallback();
    TapSound btnBuyCallback();
    TapSound btnCancelCallback();
};

/// Asks how many of some goods to buy, and buys them. Its argument is a `BuyMode`.
class GWindowShopBuyTip : public Screen<GShopBuyTip_EventListener>, public TakesRecord<GoldShopData> {
public:
    GWindowShopBuyTip();
    using Screen::open;
    bool open(int mode, GameScene* scene) override;

private:
    friend Listener;
    void onLoad() override;
    void fill() override;
    int largest() const;

    CountField m_count;
    bool m_useAfterBuy = false;
};
