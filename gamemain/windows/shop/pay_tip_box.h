#pragma once

#include "gamemain/logic/shop/shop_records.h"
#include "gamemain/ui/screen.h"

struct GWPayTipBox_EventListener : ListenerOf<class GWindowPayTipBox> {
    void RechargeGold_btnCallback();
    void btnOkCallback();
};

/// Confirms a package of gold and hands its payment to the channel.
class GWindowPayTipBox : public Screen<GWPayTipBox_EventListener>, public TakesRecord<GoldRechargeData> {
public:
    GWindowPayTipBox();
    using Screen::open;
    bool open(GameScene* scene) override;

private:
    void onLoad() override;
    void fill() override;
};
