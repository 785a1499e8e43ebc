#pragma once

#include "gamemain/ui/screen.h"
#include "gamemain/windows/common/item_records.h"
#include "gamemain/windows/common/select_view.h"

struct GWResolve_EventListener : ListenerOf<class GWindowResolve> {
    void btnEquipImageCallback(int index);
    void btnSelectAllCallback(int star);
    void btnResolveCallback();
    void btnSkipCallback();
    void btnInnTipCallback();
};

/// Picks equipment to break down or cards to sell. It is opened with `HERO_FIELD_EQUIP` or `HERO_FIELD_CARD`.
class GWindowResolve : public Screen<GWResolve_EventListener, GWindowSelectView> {
public:
    GWindowResolve();
    using Screen::open;
    bool open(int field, GameScene* scene) override;
    /// The entry is picked once, by the first refresh that lists it.
    void setUserData(const ItemObject& picked) override;

private:
    friend Listener;
    void onLoad() override;
    void fill() override;
    void registerGridEventTarget(const ButtonHandle& cell, const ItemObject* item, int index) override;
    void registerStarEventTarget(const LayerHandle& area) override;
    Rows makeEmptyRows() override;

    bool resolvesEquipment() const { return invType() == HERO_FIELD_EQUIP; }
    void pickHandedEntry();
    engine::NodePtr makeExplanationRow() const;

    ItemObject m_handedEntry;
};

/// The stones that the last resolve gave.
class GWindowResolveResult : public Screen<> {
public:
    GWindowResolveResult();

private:
    void onLoad() override;
    void fill() override;
};
