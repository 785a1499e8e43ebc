#pragma once

#include "gamemain/ui/screen.h"

struct GWBossGetAward_EventListener : ListenerOf<class GWindowBossGetAward> {
    void btnOkCallback();
};

/// Explains what the world boss's fighters can win.
class GWindowBossGetAward : public Screen<GWBossGetAward_EventListener> {
public:
    GWindowBossGetAward();

private:
    void onLoad() override;
    void fill() override;
};
