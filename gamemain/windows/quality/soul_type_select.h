#pragma once

#include "gamemain/data/hero.h"
#include "gamemain/ui/screen.h"

struct GWSoulTypeSelect_EventListener : ListenerOf<class GWindowSoulTypeSelect> {
    TapSound btnSoulCallback(eSoulGrade kind);
    TapSound btnOkCallback();
    TapSound btnCancelCallback();
};

/// Chooses the kind of soul to play for in the tavern. The game does not register it.
class GWindowSoulTypeSelect : public Screen<GWSoulTypeSelect_EventListener> {
public:
    GWindowSoulTypeSelect();

private:
    friend Listener;
    void onLoad() override;
    void fill() override;
    void markChoice() const;

    eSoulGrade m_chosen = SOUL_BLUE;
};
