#pragma once

#include "gamemain/ui/screen.h"
#include "gamemain/windows/common/inv_view.h"
#include "gamemain/windows/formation/equip_target.h"

struct GWindowChoiceCard_EventListener : ListenerOf<class GWindowChoiceCard> {
    void btnInvCardCallback(const ItemObject& card);
    void btnBackCallback();
};

/// Lists the card bag, and puts the tapped card into the slot that it is opened with.
class GWindowChoiceCard : public Screen<GWindowChoiceCard_EventListener, GWindowInvView> {
public:
    GWindowChoiceCard();

    using GameWindow::open;
    bool open(int slot, GameScene* scene) override;

private:
    friend Listener;
    void onLoad() override;
    void fill() override { resetInvScrollView(); }
    void registerGridEventTarget(const ButtonHandle& button, const ItemObject* item, int index) override;

    int m_slot = -1;
};

struct GWChoiceEquip_EventListener : ListenerOf<class GWindowChoiceEquip> {
    /// No piece stands for the take-off cell.
    void btnInvEquipCallback(const std::optional<GridEntry>& piece);
    void btnBackCallback();
};

/// Lists what fits an equipment place. It is opened with an `EquipTarget`'s number.
class GWindowChoiceEquip : public Screen<GWChoiceEquip_EventListener, GWindowInvView> {
public:
    GWindowChoiceEquip();

    using GameWindow::open;
    bool open(int target, GameScene* scene) override;

private:
    friend Listener;
    void onLoad() override;
    void fill() override;
    void registerGridEventTarget(const ButtonHandle& button, const ItemObject* item, int index) override;

    EquipTarget m_target{-1, -1};
};
