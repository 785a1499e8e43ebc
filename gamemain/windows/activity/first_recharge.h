#pragma once

#include "gamemain/ui/screen.h"

struct GWFirstRecharge_EventListener : ListenerOf<class GWindowFirstRecharge> {
    void btnRechargeCallback();
    void btnGetAwardCallback();
};

/// The award for the first recharge.
class GWindowFirstRecharge : public Screen<GWFirstRecharge_EventListener> {
public:
    GWindowFirstRecharge();

    using Screen::open;
    /// Asks for the awards while there are none.
    bool open(GameScene* scene) override;
    /// Asks for nothing: it may follow an answer without awards.
    bool update() override;

private:
    void onLoad() override;
    void fill() override;
};
