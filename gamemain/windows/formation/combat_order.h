#pragma once

#include "gamemain/ui/screen.h"

struct CombatCardGrid;

struct GWCombatOrder_EventListener : ListenerOf<class GWindowCombatOrder> {
    void btnPositionUpCallback(int slot);
    void btnPositionDownCallback(int slot);
    void btnOkCallback();
};

/// The formation's cards as rows, each of which can change places with its neighbour.
class GWindowCombatOrder : public Screen<GWCombatOrder_EventListener> {
public:
    GWindowCombatOrder();

private:
    friend Listener;
    void onLoad() override;
    void fill() override { updateHeroList(); }

    void updateHeroList();
    void setHeroUnit(const CombatCardGrid& grid, int slot);
    void bindArrows(const NodeHandle& row, int slot);

    NodeHandle m_rowTemplate;
};
