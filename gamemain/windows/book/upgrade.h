#pragma once

#include "gamemain/ui/screen.h"
#include "gamemain/windows/common/select_view.h"

struct GWBookUpgrade_EventListener : ListenerOf<class GWindowBookUpgrade> {
    void btnEquipImageCallback(int index);
    void btnSelectAllCallback(int star);
    void btnUpgradeCallback();
};

/// Feeds books of the bag to one book, worn or not. It is opened with that book's unified index.
class GWindowBookUpgrade : public Screen<GWBookUpgrade_EventListener, GWindowSelectView> {
public:
    GWindowBookUpgrade();

private:
    friend Listener;
    void onLoad() override;
    void fill() override;
    void registerGridEventTarget(const ButtonHandle& cell, const ItemObject* item, int index) override;
    void registerStarEventTarget(const LayerHandle& area) override;
    bool canInsertItemToList(const ItemObject& item, int star, int position) const override;
    Rows makeEmptyRows() override;

    /// Null when the index names nothing any more.
    const ItemObject* book() const;
    void updateBookInfo() const;
    static int64_t calcUpgradeNeedExp(const ItemObject& fed);
    int64_t calcUpgradeNeedMoney(int star) const;
    int64_t calcUpgradeMaterialExp() const;
};
