/*
 * Runs the four bags on one shared class; the subclasses supply the layout, the field of the
 * hero's items and the tips for an empty grid. Tabs close this bag and open another. Tapping a
 * cell looks the entry up again in the hero's data and opens its detail window at the position
 * found. If the bag is empty, makeEmptyRows turns the tips into rows that lead to where such items
 * are obtained.
 */
#include "gamemain/windows/bag/bags.h"

#include <optional>
#include <utility>

#include "gamemain/shared/logger.h"
#include "gamemain/ui/tips.h"
#include "gamemain/windows/bag/bag_leads.h"
#include "gamemain/windows/common/item_records.h"

namespace {

enum Tag { kTalismanTab = 10004, kFirstTip = 10022, kBookShopTip = 10023, kEquipShopTip = 10024 };

struct BagTab {
    int tag;
    eHeroItemFieldType field;
    WindowId window;
};
constexpr BagTab kTabs[] = {{10000, HERO_FIELD_CARD, PWN_INV_CARD},
                            {10001, HERO_FIELD_EQUIP, PWN_INV_EQUIP},
                            {10002, HERO_FIELD_ITEM, PWN_INV_ITEM},
                            {10003, HERO_FIELD_BOOK, PWN_INV_BOOK}};

constexpr TextId kNotOpenYet{160};
constexpr int32_t kNotFromFormation = -1;

/// The unified index of an entry that lies in its bag or in the formation.
std::optional<int> locate(const ItemObject& item, eHeroItemFieldType bag, eHeroItemFieldType inUse) {
    // The bag is searched before the formation, and the field goes into the unified index because
    // a position alone would not tell the two apart.
    for (const eHeroItemFieldType field : {bag, inUse}) {
        if (const int position = hero().findItem(field, item); position >= 0)
            return Hero::convert2ItemUnifiedIndex(field, position);
    }
    return std::nullopt;
}

void leadToInn() {
    windows().openWindow(PWN_KEZHAN);
}

}  // namespace

void GWBag_EventListener::btnTabCallback(WindowId bag) {
    window().close();
    windows().openWindow(bag);
}

void GWBag_EventListener::btnCardImageCallback(const ItemObject& card) {
    // The position is looked up at the tap, not when the cell was made, so a card that has since
    // left both places opens nothing.
    if (const auto place = locate(card, HERO_FIELD_CARD, HERO_FIELD_COMBAT_CARD))
        windows().openWindow(PWN_CARD_DETAIL, *place);
}

void GWBag_EventListener::btnEquipImageCallback(const ItemObject& piece, int index) {
    // Serves equipment and books alike: invType() names the bag to search, and both share the
    // equipment field of the formation.
    if (const auto place = locate(piece, window().invType(), HERO_FIELD_COMBAT_EQUIP))
        windows().openWindowWith<PWN_EQUIP_DETAIL>(kNotFromFormation, *place);
    else if (window().invType() == HERO_FIELD_EQUIP)
        logInfo("btnEquipImageCallback no pos : %d lev ; %d", index, piece.getLevel());
}

void GWBag_EventListener::btnItemImageCallback(const ItemObject& stack) {
    // Stacks are sought in the bag alone, so the plain position is passed without a unified index.
    if (const int position = hero().findItem(HERO_FIELD_ITEM, stack); position >= 0)
        windows().openWindowWith<PWN_ITEM_DETAIL>(position, stack.itemId);
}

GWindowBag::GWindowBag(const WindowInfo& info, eHeroItemFieldType field, std::vector<Tip> tips)
    : Screen(info), m_tips(std::move(tips)) {
    setInvType(field);
    // The item bag is left out, in line with its tap callback, the one that does not search the
    // formation.
    if (field != HERO_FIELD_ITEM) showEquiped();
}

void GWindowBag::onLoad() {
    loadGrid();
    for (const Tip& tip : m_tips) detachTemplate(tip.templateTag);
    for (const BagTab& tab : kTabs) {
        // The bag's own tab gets no handler, so tapping it does not close and reopen the window.
        if (tab.field != invType()) onTap(tab.tag, &Listener::btnTabCallback, tab.window);
    }
    onTap(kTalismanTab, [] { ShowTip(kNotOpenYet); });
}

void GWindowBag::fill() {
    resetInvScrollView(GridScroll::KeepPlace);
}

// Each branch dereferences the item, so a cell must come with an entry.
void GWindowBag::registerGridEventTarget(const ButtonHandle& cell, const ItemObject* item, int index) {
    if (invType() == HERO_FIELD_CARD)
        onClick(cell, &Listener::btnCardImageCallback, *item);
    else if (invType() == HERO_FIELD_ITEM)
        onClick(cell.setTag(item->itemId), &Listener::btnItemImageCallback, *item);
    else
        onClick(cell, &Listener::btnEquipImageCallback, *item, index);
}

GWindowBag::Rows GWindowBag::makeEmptyRows() {
    Rows rows;
    for (const Tip& tip : m_tips) {
        // The lambda holds its own copy of the tip and closes the bag before leading on, so the
        // target opens after the bag is gone. The item bag has no tips and returns no rows.
        rows.push_back(makeTipRow(tip.templateTag, [this, tip] {
            close();
            tip.lead();
        }));
    }
    return rows;
}

GWindowInvCard::GWindowInvCard()
    : GWindowBag({.name = "GWindowInvCard", .layout = "invcard.layout.xml"}, HERO_FIELD_CARD,
                 {{kFirstTip, leadToInn}}) {}

void GWindowInvCard::fill() {
    GWindowBag::fill();
    // Refilling the card bag also refreshes the main bottom bar, which the other bags do not do.
    windows().updateWindow(PWN_MAIN_BOTTOM);
}

// Tips count from the lowest up, so the story's tip lies below the shop's.
GWindowInvEquip::GWindowInvEquip()
    : GWindowBag({.name = "GWindowInvEquip", .layout = "invequip.layout.xml"}, HERO_FIELD_EQUIP,
                 {{kFirstTip, leadToStory}, {kEquipShopTip, leadToShop}}) {}

GWindowInvItem::GWindowInvItem()
    : GWindowBag({.name = "GWindowInvItem", .layout = "invitem.layout.xml"}, HERO_FIELD_ITEM, {}) {}

GWindowInvBook::GWindowInvBook()
    : GWindowBag({.name = "GWindowInvBook", .layout = "invbook.layout.xml"}, HERO_FIELD_BOOK,
                 {{kFirstTip, leadToComposing}, {kBookShopTip, leadToShop}}) {}
