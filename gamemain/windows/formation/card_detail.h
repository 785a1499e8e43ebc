#pragma once

#include "gamemain/ui/screen.h"
#include "gamemain/windows/common/item_records.h"

struct RoleCardProperty;

struct GWCardDetail_EventListener : ListenerOf<class GWindowCardDetail> {
    void btnGrowthCallback();
    void btnInheritCallback();
    void btnResolveCallback();
    void btnReplaceCallback();
};

/// One card with its values and skills. A refresh shows the same again: the card is read when it opens.
class GWindowCardDetail : public Screen<GWCardDetail_EventListener>, public TakesRecord<ItemObject> {
public:
    GWindowCardDetail();

    using GameWindow::open;
    /// Shows the player's card at this unified index with what can be done to it; below 0, the record.
    bool open(int index, GameScene* scene) override;

private:
    friend Listener;
    void onLoad() override;

    const ItemObject& card() const { return getUserData(); }
    void showCard(bool withActions);
    void showValues(const CombatCardGrid& values) const;
    void showSkills(const RoleCardProperty& definition, const CombatCardGrid* slot) const;
    void showActions(bool withActions) const;

    /// The card's slot in the formation, or -1.
    int m_slot = -1;
};
