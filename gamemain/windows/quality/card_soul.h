#pragma once

#include "gamemain/ui/screen.h"
#include "gamemain/windows/common/main_bars.h"

struct GWCardSoul_EventListener : UIEventListener {
    void btnBuyCardCallback(int cardId);
    void btnSellSoulsCallback(int cardId);
};

/// Lists the cards of which the player has souls, to buy the card with them or to sell them.
class GWindowCardSoul : public Screen<GWCardSoul_EventListener, MenuScreen> {
public:
    GWindowCardSoul();

private:
    void onLoad() override;
    void fill() override;
    void fillRow(const NodeHandle& row, int cardId);
};
