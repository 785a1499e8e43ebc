/*
 * Declares a VIP window that fills itself and moves its slider, and a listener whose callbacks
 * leave the window or move its list.
 */
#pragma once

#include "gamemain/ui/screen.h"

struct PrivilegeUnit;

struct GWPrepayVip_EventListener : ListenerOf<class GWindowPrepayVip> {
    void PrepayVip_btnRechargeCallback();
    void PrepayVip_btnCancelCallback();
    TapSound PrepayVip_SliderValueChangeCallback();
};

/// The player's VIP level, and what each level grants.
class GWindowPrepayVip : public Screen<GWPrepayVip_EventListener> {
public:
    GWindowPrepayVip();

private:
    void onLoad() override;
    void fill() override;
    void setVipInfo();
    void setVipPrivilege();
    static void setSubData(const NodeHandle& row, const PrivilegeUnit& privileges);
    // Runs on each scroll of the list, through the handler that onLoad sets.
    void scrollViewDidScroll();
};
