#pragma once

#include <optional>

#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/logic/hero/stored_item.h"
#include "gamemain/ui/screen.h"
#include "gamemain/windows/common/count_field.h"
#include "gamemain/windows/common/item_records.h"
#include "gamemain/windows/common/main_bars.h"

struct GWIntensify_EventListener : ListenerOf<class GWindowIntensify> {
    void btnItmeExpandCallback(const StoredItem& piece);
    void btnTabCallback();
    void btnTypeSelectCallback(eVitalityType grade);
    void btnNumSubCallback();
    TapSound btnNumAddCallback();
    TapSound btnNumMaxCallback();
    void btnIntensifyCallback();
};

/// Lists the player's equipment. Under the selected piece a panel slides out, which spends stones on it, or
/// sells some when there are none. A plain refresh changes nothing.
class GWindowIntensify : public Screen<GWIntensify_EventListener, MenuScreen>,
                         public TakesRecord<ItemObject> {
public:
    /// What an opening brings up to date.
    enum Mode { kList = 0, kPanel = 1, kListAndPanel = 2, kAfresh = kOpenIntensifyAfresh };

    GWindowIntensify();
    using Screen::open;
    bool open(int mode, GameScene* scene) override;
    /// Selects the piece that this is a copy of, if the player still has it.
    void setUserData(const ItemObject& piece) override;

private:
    friend Listener;
    struct ListedPiece;
    using GWindowIntensify_TextFieldListener = CountField;

    void onLoad() override;

    /// With `expand`, the panel opens under the selected row.
    void updateHeroList(bool expand);
    void setSubData(const NodeHandle& row, const ListedPiece& listed);
    void openExpandByItem(float rowY);

    void updateExpandLayer();
    void showStonePanel();
    void showBuyPanel();
    void showCost();

    const ItemObject* selectedPiece() const { return m_selected ? m_selected->find() : nullptr; }
    MaxUse maxUse() const { return GameLogic_Hero::getIntensifyMaxUseNum(selectedPiece(), m_iSelectUseType); }
    void explainLimit() const;

    std::optional<StoredItem> m_selected;
    eVitalityType m_iSelectUseType = VITALITY_LITTLE;
    bool m_playerChoseGrade = false;
    /// What the player last asked for; the field shows less while less can be used.
    int m_wantedCount = 1;
    GWindowIntensify_TextFieldListener m_count;
    NodeHandle m_panel;
    /// While the panel slides out, its buttons take no tap.
    bool m_panelSliding = false;
    std::vector<NodeHandle> m_offers;
};
