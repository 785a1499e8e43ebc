#pragma once

#include "gamemain/ui/screen.h"

struct GWShootActiveList_EventListener : ListenerOf<class GWindowShootActive> {
    void btnEnterCallback();
};

/// The way into the shooting game: its period, the free shots and the last winner.
class GWindowShootActive : public Screen<GWShootActiveList_EventListener> {
public:
    GWindowShootActive();

private:
    void onLoad() override;
    void fill() override;

    engine::Point m_infoPlace;
};

struct GWShootAwardExplain_EventListener : ListenerOf<class GWindowShootAwardExplain> {
    TapSound btnOkCallback();
};

/// What a shot can win.
class GWindowShootAwardExplain : public Screen<GWShootAwardExplain_EventListener> {
public:
    GWindowShootAwardExplain();

private:
    void onLoad() override;
    void fill() override;
};
