#pragma once

#include "gamemain/ui/screen.h"

struct GWPleaseWait_EventListener : UIEventListener {
    void layCallback();
};

/// Covers the game while the connection is being made again. A tap dismisses it only once that is done.
class GWindowPleaseWait : public Screen<GWPleaseWait_EventListener> {
public:
    GWindowPleaseWait();

private:
    void onLoad() override;
};
