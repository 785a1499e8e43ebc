#pragma once

#include <vector>

#include "gamemain/ui/screen.h"
#include "gamemain/ui/timing.h"

struct ActiveUnit;
class RowList;

struct GWActiveList_EventListener : ListenerOf<class GWActive> {
    void btnGetAwardCallback(int activeId, int activeType);
    /// A tap on a row only sounds.
    void activeItemCallback() {}
};

/// The list of activities with the player's progress. No button leads here; data, such as the guide, can.
class GWActive : public Screen<GWActiveList_EventListener> {
public:
    GWActive();

    using Screen::open;
    bool open(GameScene* scene) override;

private:
    struct Countdown {
        LabelHandle text;
        int64_t endTime = 0;
    };

    void onLoad() override;
    void fill() override { resetScrollView(); }
    void onBeforeFrame() override;
    void resetScrollView();
    void addSVActiveRow(RowList& list, const ActiveUnit& unit);

    std::vector<Countdown> m_countdowns;
    SecondWatch m_second;
};
