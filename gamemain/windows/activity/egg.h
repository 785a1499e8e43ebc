#pragma once

#include "gamemain/logic/activity/egg_logic.h"
#include "gamemain/ui/screen.h"

struct GWActiveGeneral_EventListener : ListenerOf<class GWindowActiveEgg> {
    void btnHappyChristmas();
    void btnHappyNewYear();
    TapSound btnDuiHuan();
};

/// The two lists of eggs as two tabs, each with the number of its complete sets.
class GWindowActiveEgg : public Screen<GWActiveGeneral_EventListener> {
public:
    GWindowActiveEgg();

private:
    friend Listener;
    void onLoad() override;
    void fill() override { UpdateWindowContent(); }

    /// The screen changes when the answer refreshes it.
    void chooseTab(EggList list);
    void UpdateWindowContent() const;

    EggList mTab = EGG_LIST_CHRISTMAS;
};
