#pragma once

#include "gamemain/ui/screen.h"

struct GWFightChallenge_EventListener : ListenerOf<class GWindowFightChallenge> {
    void btnAttackCallback();
};

/// The trial's next opponent. An opening with an argument asks the server who that is.
class GWindowFightChallenge : public Screen<GWFightChallenge_EventListener> {
public:
    GWindowFightChallenge();
    bool open(GameScene* scene) override;
    bool open(int argument, GameScene* scene) override;

private:
    friend Listener;
    void onLoad() override;
    void showOpponent() const;

    NodeHandle m_attack;
};
