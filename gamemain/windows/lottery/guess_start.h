#pragma once

#include "gamemain/ui/screen.h"

struct GWGuessStart_EventListener : ListenerOf<class GWindowGuessStart> {
    void btnStartCallback();
};

/// The guessing game's page under the activity bar. Opened with any argument, it asks for the guesses left.
class GWindowGuessStart : public Screen<GWGuessStart_EventListener> {
public:
    GWindowGuessStart();

    bool open(GameScene* scene) override;
    bool open(int argument, GameScene* scene) override;

private:
    void onLoad() override;
    void fill() override;
};
