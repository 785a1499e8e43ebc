#pragma once

#include "gamemain/ui/screen.h"

struct GWActiveDoubleOne_EventListener : ListenerOf<class GWindowActiveDoubleOne> {
    void btnJoinCallback();
};

/// Explains the festival of extra experience, and leads back to the story.
class GWindowActiveDoubleOne : public Screen<GWActiveDoubleOne_EventListener> {
public:
    GWindowActiveDoubleOne();

    using Screen::open;
    bool open(int argument, GameScene* scene) override;

private:
    void onLoad() override;
};
