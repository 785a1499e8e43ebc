#pragma once

#include "gamemain/ui/screen.h"

struct GWMainTopBar_EventListener : ListenerOf<class GWindowMainTopBar> {
    /// Shows or hides the improve menu.
    void btnTiShengCallback();
    /// Hears every tap on the bar, after the button that was tapped.
    void btnClickedOutSideCallback();
    TapSound btnMasterCallback();
    void btnMessagesCallback();
};

/// The strip of feature buttons above the home page, with the improve menu.
class GWindowMainTopBar : public Screen<GWMainTopBar_EventListener> {
public:
    GWindowMainTopBar();

private:
    friend Listener;
    void onLoad() override;
    void fill() override;
    void bindStrip();
    void bindMenu();
    void scrollBy(float distance) const;
    void hideMenu();

    float m_menuY = 0;
    bool m_menuShown = false;
    bool m_toggledByThisTap = false;
};
