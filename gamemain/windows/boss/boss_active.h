#pragma once

#include "gamemain/ui/screen.h"

struct GWBossActiveList_EventListener : UIEventListener {
    void btnEnterCallback();
    void btnGetAwardCallback();
};

/// The world boss's page under the activity bar. It opens the event when its countdown runs out.
class GWindowBossActive : public Screen<GWBossActiveList_EventListener> {
public:
    GWindowBossActive();

private:
    void onLoad() override;
    void fill() override;
    void onBeforeFrame() override;
    void updatecontent();
};
