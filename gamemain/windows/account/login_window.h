#pragma once

#include "gamemain/ui/screen.h"

struct GWLogin_EventListener : ListenerOf<class GWindowLogin> {
    void btnSelectServerCallback();
    void btnLoginCallback();
    void btnEnterGameCallback();
};

/// The title screen: the chosen server, the remembered account and the way in.
class GWindowLogin : public Screen<GWLogin_EventListener> {
public:
    GWindowLogin();

private:
    void onLoad() override;
    void fill() override;
};
