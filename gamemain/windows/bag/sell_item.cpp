/*
 * Asks for confirmation before a card, a piece of equipment or part of a stack is sold. The opener
 * hands over a copy of the entry, whose type decides the panels, the sell button and the request
 * that is sent. For a stack, the count field and the price are tied together: a change of the
 * count redraws the price. The entry is searched for in the hero's bags only when the sale is
 * confirmed.
 */
#include "gamemain/windows/bag/sell_item.h"

#include <array>

#include "gamemain/data/item_property.h"
#include "gamemain/data/l10n.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/windows/common/award_cell.h"

namespace {

enum Tag {
    kSellGoods = 1001,
    kSellCard = 1002,
    kCancel = 1003,
    kPricePanel = 1007,
    kPrice = 1008,
    kPriceCaption = 1010,
    kPicture = 1011,
    kName = 1012,
    kTitle = 1013,
    kCountPanel = 1014,
    kItemPanel = 1097,
    kCardPanel = 1098,
    kEquipPanel = 1099,
    kCount = 10142,
    kMinus = 10143,
    kPlus = 10144,
};
constexpr int kCardOrnaments[] = {1004, 1005, 1006};

constexpr TextId kSilver{9};
constexpr TextId kSellThisCard{20};
constexpr TextId kSellThisPiece{21};

constexpr int kZOrder = 10'000;

}  // namespace

// Both sell buttons end here. The record is read after close(), so closing must not reset it. A
// card goes out as a list holding one position, and a piece of equipment is sold with a count of
// 1, whatever the count field says.
void GWSellItem_EventListener::btnOKCallback() {
    window().close();
    const ItemObject& entry = window().getUserData();
    auto& heroLogic = logic<GameLogic_Hero>();
    if (entry.getType() == ITEM_TYPE_ROLE_CARD) {
        if (const int position = hero().findItem(HERO_FIELD_CARD, entry); position >= 0)
            heroLogic.sendSellCard(std::array{ResolveEntry{.index = position}});
    } else if (const int position = hero().findItem(HERO_FIELD_EQUIP, entry); position >= 0) {
        heroLogic.sendSellItem(HERO_FIELD_EQUIP, position, 1);
    } else {
        heroLogic.sendSellItem(HERO_FIELD_ITEM, hero().findItem(HERO_FIELD_ITEM, entry),
                               window().m_count.value());
    }
}

GWindowSellItem::GWindowSellItem()
    : Screen({.name = "GWindowSellItem", .layout = "sellitem.layout.xml", .zOrder = kZOrder, .modal = true}) {
}

// The record is stored first because the count field takes its limit from it. The count starts at
// the whole stack, so a stack of 30 opens with 30.
void GWindowSellItem::setUserData(const ItemObject& entry) {
    TakesRecord::setUserData(entry);
    m_count.set(entry.count);
}

void GWindowSellItem::onLoad() {
    // The limit is a function and not a number, because the field is attached at loading while the
    // entry changes with each opening.
    m_count.attach(textField(kCount), {.largest = [this] { return getUserData().count; },
                                       .onChange = [this] { showPrice(); },
                                       .fewer = button(kMinus),
                                       .more = button(kPlus)});
    onTap(kSellGoods, &Listener::btnOKCallback);
    onTap(kSellCard, &Listener::btnOKCallback);
    onTap(kCancel, [this] { close(); });
    onTap(kMinus, [this] { m_count.decrease(); });
    onTap(kPlus, [this] { m_count.increase(); });
}

void GWindowSellItem::fill() {
    const ItemObject& entry = getUserData();
    if (!entry.getProperty()) return;
    const eItemType kind = entry.getType();
    showPanels(kind);
    showItemIcon(node(kPicture), entry.itemId);
    label(kName).setText(entry.getProperty()->getName());
    // An entry of invalid type gets its panels, icon and name, but no title or price.
    if (kind == ITEM_TYPE_INVALID) return;
    label(kTitle).setText(localized(kind == ITEM_TYPE_ROLE_CARD ? kSellThisCard : kSellThisPiece));
    label(kPriceCaption).setText(localized(kSilver));
    m_count.showSteps();
    showPrice();
}

// What is neither a card nor equipment counts as a stack. Equipment gets kSellGoods, kEquipPanel
// and kTitle, while a stack gets kSellGoods, kItemPanel and kCountPanel, so a title and a count
// never appear together.
void GWindowSellItem::showPanels(eItemType kind) const {
    const bool isCard = kind == ITEM_TYPE_ROLE_CARD;
    const bool isStack = !isCard && kind != ITEM_TYPE_EQUIP;
    showOnly(isCard ? kSellCard : kSellGoods, {kSellCard, kSellGoods});
    showOnly(isCard ? kCardPanel : isStack ? kItemPanel : kEquipPanel, {kCardPanel, kItemPanel, kEquipPanel});
    showOnly(isStack ? kCountPanel : kTitle, {kCountPanel, kTitle});
    node(kPricePanel).setVisible(!isCard);
    if (isCard) return;
    for (const int tag : kCardOrnaments) optionalNode(tag).hide();
}

void GWindowSellItem::showPrice() const {
    const ItemObject& entry = getUserData();
    if (!entry.getProperty()) return;
    // The product needs 64 bits: 3,000 pieces at 1,000,000 make 3,000,000,000, which is more than
    // a 32-bit int holds. Other kinds are priced as one, whatever the count field holds.
    const int64_t count = entry.getType() == ITEM_TYPE_ETC ? m_count.value() : 1;
    label(kPrice).setNumber(count * entry.getProperty()->sellPrice);
}
