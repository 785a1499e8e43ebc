#pragma once

#include <vector>

#include "gamemain/ui/screen.h"
#include "gamemain/windows/common/inv_view.h"

struct GWBag_EventListener : ListenerOf<class GWindowBag> {
    void btnTabCallback(WindowId bag);
    void btnCardImageCallback(const ItemObject& card);
    void btnEquipImageCallback(const ItemObject& piece, int index);
    void btnItemImageCallback(const ItemObject& stack);
};
using GWInvCard_EventListener = GWBag_EventListener;
using GWInvEquip_EventListener = GWBag_EventListener;
using GWInvItem_EventListener = GWBag_EventListener;
using GWInvBook_EventListener = GWBag_EventListener;

/// One of the four bags: its grid under the tabs that lead to the others.
class GWindowBag : public Screen<GWBag_EventListener, GWindowInvView> {
protected:
    /// A row that an empty bag shows: where it leads once the bag has closed.
    struct Tip {
        int templateTag;
        void (*lead)();
    };

    /// The tips are given from the lowest up.
    GWindowBag(const WindowInfo& info, eHeroItemFieldType field, std::vector<Tip> tips);
    void fill() override;

private:
    friend Listener;
    void onLoad() override;
    void registerGridEventTarget(const ButtonHandle& cell, const ItemObject* item, int index) override;
    Rows makeEmptyRows() override;

    std::vector<Tip> m_tips;
};

class GWindowInvCard : public GWindowBag {
public:
    GWindowInvCard();

private:
    void fill() override;
};

struct GWindowInvEquip : GWindowBag {
    GWindowInvEquip();
};

struct GWindowInvItem : GWindowBag {
    GWindowInvItem();
};

struct GWindowInvBook : GWindowBag {
    GWindowInvBook();
};
