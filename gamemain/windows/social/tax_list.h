#pragma once

#include <vector>

#include "gamemain/logic/social/social_records.h"
#include "gamemain/ui/screen.h"
#include "gamemain/ui/timing.h"

struct GWTax_EventListener : UIEventListener {
    void mainCollectCallback();
    void goldCollectCallback();
    void slaveItemCallback(uint64_t slaveUid);
    // The layout has no button for these two.
    TapSound getAllTaxCallback();
    void btnBackCallback();
};

/// An owner's page: the main tax, the day's worships, and the slaves with their teach countdowns. The game
/// does not register it; under `PWN_TAX` it would open the way to the main tax and to worship.
class GWindowTax : public Screen<GWTax_EventListener> {
public:
    GWindowTax();

    using Screen::open;
    bool open(GameScene* scene) override;

private:
    struct Countdown {
        LabelHandle label;
        int64_t end = 0;
    };

    void onLoad() override;
    void fill() override;
    void onBeforeFrame() override;
    void showMainTax();
    void fillRow(const NodeHandle& row, const SlaveUnit& slave, int index);

    std::vector<Countdown> m_countdowns;
    SecondWatch m_second;
};
