#pragma once

#include "gamemain/ui/screen.h"
#include "gamemain/windows/common/main_bars.h"

struct SeatItem;

struct GWindowSeat_EventListener : ListenerOf<class GWindowSeat> {
    TapSound btnTabCallback(int tab);
    void btnRobCallback(int seat);
    TapSound btnGiveUpCallback();
};

/// The hundred seats that players rob from each other, on four tabs.
class GWindowSeat : public Screen<GWindowSeat_EventListener, MenuScreen> {
public:
    GWindowSeat();

    using Screen::open;
    /// Asks for the table.
    bool open(int argument, GameScene* scene) override;

private:
    friend Listener;
    void onLoad() override;
    void fill() override;

    void updateSeatList();
    void fillOccupiedRow(const NodeHandle& row, const SeatItem& seat, int index);

    int m_tab = 0;
};
