#pragma once

#include "gamemain/ui/screen.h"
#include "gamemain/windows/common/count_field.h"
#include "gamemain/windows/common/item_records.h"

struct GWSellItem_EventListener : ListenerOf<class GWindowSellItem> {
    void btnOKCallback();
};
using GWindowSellItem_TextFieldListener = CountField;

/// Sells a card, a piece, or some of a stack. An entry that has changed since it was handed over is not sold.
class GWindowSellItem : public Screen<GWSellItem_EventListener>, public TakesRecord<ItemObject> {
public:
    GWindowSellItem();
    void setUserData(const ItemObject& entry) override;

private:
    friend Listener;
    void onLoad() override;
    void fill() override;
    void showPanels(eItemType kind) const;
    void showPrice() const;

    GWindowSellItem_TextFieldListener m_count;
};
