#pragma once

#include "gamemain/ui/screen.h"

struct GWKezhanBuyDetail_EventListener : ListenerOf<class GWindowKezhanBuyDetail> {
    TapSound btnBuyCallback();
    TapSound btnCancelCallback();
    TapSound btnDetailCallback();
};

/// Confirms the purchase of a card at the inn; its argument is the card's id. The game does not register it.
class GWindowKezhanBuyDetail : public Screen<GWKezhanBuyDetail_EventListener> {
public:
    GWindowKezhanBuyDetail();

private:
    friend Listener;
    void onLoad() override;
    void fill() override;
    int cardId() const { return openArgument(); }
};
