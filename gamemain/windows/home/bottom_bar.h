#pragma once

#include "gamemain/ui/screen.h"
#include "gamemain/ui/timing.h"

class GWMainBottom_EventListener : public UIEventListener {
public:
    void btnChangeLayCallback(int tabTag);

private:
    void openStory();

    Throttle m_storyTaps{600};
};

/// The six tabs of the main scene, with a marker under the one whose screen is open.
class GWindowMainBottom : public Screen<GWMainBottom_EventListener> {
public:
    GWindowMainBottom();

    bool update() override;

private:
    void onLoad() override;
    void placeMarker() const;
};
