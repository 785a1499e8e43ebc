#pragma once

#include <array>
#include <vector>

#include "gamemain/ui/screen.h"
#include "gamemain/windows/common/star_grid.h"

// The game registers neither of the forge's screens.

/// A grid of the item definitions of one kind that the role's level allows, five to a row.
class GWindowItemView : public StarGridWindow {
public:
    void setItemType(eItemType kind) { m_kind = kind; }
    /// Rebuilds the grid if a reset is requested.
    void resetItemScrollView();

protected:
    explicit GWindowItemView(const WindowInfo& info);
    virtual void registerGridEventTarget(const ButtonHandle& cell, int itemId) = 0;

private:
    void fillHeader(const NodeHandle& header, int star) override;
    void buildPlace(const NodeHandle& row, int column, int star, size_t place) override;

    eItemType m_kind = ITEM_TYPE_ROLE_CARD;
    std::array<std::vector<int>, Hero::kStarGroups> m_itemIds;
};

struct GWForgeEquipList_EventListener : UIEventListener {
    void btnEquipImageCallback(int itemId);
};

/// The equipment that can be forged.
class GWindowForgeEquipList : public Screen<GWForgeEquipList_EventListener, GWindowItemView> {
public:
    GWindowForgeEquipList();

private:
    void onLoad() override;
    void fill() override;
    void registerGridEventTarget(const ButtonHandle& cell, int itemId) override;

    int m_listedLevel = 0;
};

struct GWForgeMake_EventListener : UIEventListener {
    void btnMakeCallback() { playButtonClickSound(); }
    void btnBackCallback() { playButtonClickSound(); }
    void btnExploreCallback() { playButtonClickSound(); }
};

/// Is opened with the item to forge, and silences the music while it is open. It has no layout, so it never
/// opens.
class GWindowForgeMake : public Screen<GWForgeMake_EventListener> {
public:
    GWindowForgeMake() : Screen({.name = "GWindowForgeMake"}) {}
    using Screen::open;
    bool open(GameScene* scene) override;
    bool close() override;
    bool checkForgeRequire() const { return true; }
};
