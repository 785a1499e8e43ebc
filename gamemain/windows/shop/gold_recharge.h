/*
 * Declares the window that lists gold packages and the listener that handles its taps.
 */
#pragma once

#include "gamemain/logic/shop/shop_records.h"
#include "gamemain/ui/screen.h"

struct GWindowGoldRecharge_EventListener : ListenerOf<class GWindowGoldRecharge> {
    TapSound btnButtonCallback();
    TapSound rechargeItemCallback(const GoldRechargeData& package);
};

/// The packages of gold. The result of a payment closes it.
class GWindowGoldRecharge : public Screen<GWindowGoldRecharge_EventListener> {
public:
    GWindowGoldRecharge();

private:
    void onLoad() override;
    void fill() override;
    void setGoldRechargeColumn();
    // evenRow picks the row's background; it comes from the package's index in the full list, not
    // its place on screen.
    void setSubData(const NodeHandle& row, const GoldRechargeData& package, bool evenRow);
};
