#pragma once

#include "gamemain/ui/screen.h"
#include "gamemain/ui/timing.h"

struct GWNeedHealthTip_EventListener : ListenerOf<class GWindowNeedHealthTip> {
    void btnBuyCallback();
    void btnUseCallback();
    void btnCloseCallback();
};

/// Counts down to the next point of health or stamina, and offers a refill. Its argument is a `RefillMode`.
class GWindowNeedHealthTip : public Screen<GWNeedHealthTip_EventListener> {
public:
    GWindowNeedHealthTip();
    using Screen::open;
    bool open(int mode, GameScene* scene) override;

private:
    friend Listener;
    struct Refill;

    void onLoad() override;
    void fill() override;
    void onBeforeFrame() override;
    void updateRecovertyTime();
    const Refill& refill() const;

    bool m_forHealth = true;
    SecondWatch m_second;
};
