#pragma once

#include "gamemain/ui/screen.h"

struct CombatCardGrid;
struct RoleCardProperty;

struct GWCardInfo_EventListener : ListenerOf<class GWindowCardInfo> {
    TapSound btnSlotCallback(int slot);
    TapSound btnEquipCallback(int place);
    void btnCardDetailCallback();
};

/// The formation: its five slots, and the selected card with its values, skills and equipment.
class GWindowCardInfo : public Screen<GWCardInfo_EventListener> {
public:
    GWindowCardInfo();

    using GameWindow::open;
    /// Selects the slot; any other number keeps the selection.
    bool open(int slot, GameScene* scene) override;

private:
    friend Listener;
    void onLoad() override;
    void fill() override;

    const CombatCardGrid& selectedSlot() const;
    void showSelectedCard();
    void showElement(int element) const;
    void showValues(const CombatCardGrid& slot) const;
    void showSkills(const RoleCardProperty& card) const;
    void showUltimate(const RoleCardProperty& card) const;
    void showEquipment(bool hasCard) const;

    int mCurrCardIdx = 0;
    int mCurrEquipIdx = 0;
    engine::Color m_skillColour;
};
