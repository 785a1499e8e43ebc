/*
 * Drives three modal popups: one for a stack in the item bag, one for a piece of equipment or a
 * book, and a page of explanations. The detail popups draw themselves in fill(), and their
 * listeners act on the entry and mostly hand over to another window. The stack is looked up afresh
 * from its position and id, while the piece is copied at the opening and looked up again before it
 * is sold, taken off or upgraded. Callbacks go on reading the window after close(), so closing
 * must leave its record and argument intact.
 */
#include "gamemain/windows/bag/details.h"

#include "gamemain/data/item_table.h"
#include "gamemain/logic/arena/arena_logic.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/msg_box.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/widgets/card_sprite.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/attribute_icon.h"
#include "gamemain/windows/common/award_cell.h"
#include "gamemain/windows/common/star_strip.h"

namespace {

// kUse and kIntensify can share 1005 because each is looked up in a different layout.
enum Tag {
    kCloseInfo = 200,
    kPicture = 1000,
    kSell = 1001,
    kCancel = 1002,
    kUse = 1005,
    kIntensify = 1005,
    kCompose = 1006,
    kUpgrade = 1007,
    kTakeOff = 1008,
    kName = 10030,
    kFirstAttributeIcon = 10031,
    kDescription = 10036,
    kFirstAttributeValue = 10040,
    kFirstStar = 100350,
};

constexpr TextId kAskSkipRanks{320};
constexpr TextId kCannotBeSold{19};
constexpr TextId kTakeItOffFirst{22};

constexpr int kAttributeRows = 4;

// Both detail popups draw through this, so their layouts must agree on the tags for the picture,
// name, description and stars.
void showDefinition(const NodeLookup& popup, const ItemProperty& definition, int itemId) {
    showItemIcon(popup.node(kPicture), itemId);
    popup.label(kName).setText(definition.name);
    popup.label(kDescription).setText(definition.description);
    showStars(popup, kFirstStar, definition.star);
}

// A sell price of 0 marks what cannot be sold. The entry must have a definition, since its
// property is dereferenced here.
bool isSellable(const ItemObject& entry) {
    return entry.getProperty()->sellPrice != 0;
}

// The bag is closed only once the other screen has opened, so a refused opening leaves the player
// where they were.
void leaveItemBagFor(WindowId screen, int mode) {
    if (windows().openWindow(screen, mode)) windows().closeWindow(PWN_INV_ITEM);
}

void offerSkippingRanks() {
    windows().closeAllFullScreenWindow();
    windows().openWindow(PWN_ARENA);
    if (arena().mBuyChallengeCost >= 1)
        MsgBox(MSGBOX_ARENA_SKIP_RANK, localized(kAskSkipRanks, arena().mSkipRankCost));
}

}  // namespace

// The item

void GWItemDetail_EventListener::btnSellCallback() {
    window().close();
    const ItemObject* stack = window().shown().find();
    if (!stack) return;
    if (isSellable(*stack))
        windows().openWindowWith<PWN_SELL_ITEM>(*stack);
    else
        ShowTip(kCannotBeSold);
}

// Pills and stones lead to the screens that consume them, and a refill is used at once, one at a
// time, without asking. An id with no case of its own goes to the confirmation window, which
// expects a unified index and not the bare bag position.
void GWItemDetail_EventListener::btnUseCallback() {
    window().close();
    const StoredItem stack = window().shown();
    if (!stack.find()) return;
    switch (stack.itemId) {
    case item::kLittlePill:
    case item::kNormalPill:
    case item::kGreatPill: leaveItemBagFor(PWN_CARD_TRAIN, kOpenCardTrainWithList); break;
    case item::kLittleStone:
    case item::kNormalStone:
    case item::kGreatStone: leaveItemBagFor(PWN_INTENSIFY, kOpenIntensifyAfresh); break;
    case item::kHealthRefill:
    case item::kStaminaRefill: logic<GameLogic_Hero>().sendUseItem(stack.place.position, 1); break;
    case item::kArenaSkipRank: offerSkippingRanks(); break;
    default:
        windows().openWindow(PWN_USE_ITEM_CONFIRM,
                             Hero::convert2ItemUnifiedIndex(HERO_FIELD_ITEM, stack.place.position));
    }
}

void GWItemDetail_EventListener::btnComposeCallback() {
    window().close();
    const int bookId = BookComposeIndexTable::instance().findFragmentIndex(window().shown().itemId);
    logInfo("----------btnComposeCallback:bookid = %d-----------", bookId);
    windows().openWindow(PWN_BOOK_COMPOSE, bookId);
}

GWindowItemDetail::GWindowItemDetail()
    : Screen({.name = "GWindowItemDetail", .layout = "itemdetail.layout.xml", .modal = true}) {
    // -1 is no position in the bag. It stands until an opener hands over a real one.
    getUserData() = -1;
}

void GWindowItemDetail::onLoad() {
    onTap(kCancel, [this] { close(); });
    onTap(kUse, &Listener::btnUseCallback);
    onTap(kCompose, &Listener::btnComposeCallback).hide();
    // The x from the layout is kept because fill() may centre the button, and the next stack may
    // need it back at the side.
    m_sellButtonX = onTap(kSell, &Listener::btnSellCallback).position().x;
}

// The window is reused for one stack after another, so both the visibility and the sell button's
// place are set each time. An id without a definition leaves the nodes untouched.
void GWindowItemDetail::fill() {
    const EtcProperty* definition = itemTable().findEtc(shown().itemId);
    if (!definition) return;
    showDefinition(*this, *definition, shown().itemId);

    // Being usable wins over being a book fragment, so the use and compose buttons are never shown
    // together.
    const bool composes = !definition->usable && definition->isBookFragment();
    node(kUse).setVisible(definition->usable);
    node(kCompose).setVisible(composes);
    const NodeHandle sell = node(kSell);
    // Centres the button when it stands alone: in a parent 600 wide, a button 120 wide gets x =
    // (600 - 120) / 2 = 240.
    const float middle = (sell.parent().size().width - sell.size().width) / 2;
    sell.setX(definition->usable || composes ? m_sellButtonX : middle);
}

// The piece or book

void GWEquipDetail_EventListener::btnSellCallback() {
    if (window().m_inUse) return ShowTip(kTakeItOffFirst);
    if (!isSellable(window().m_piece)) return ShowTip(kCannotBeSold);
    window().close();
    if (const ItemObject* piece = window().m_shown.find()) windows().openWindowWith<PWN_SELL_ITEM>(*piece);
}

// Hands over the copy made at the opening, without looking the piece up again. Returning
// TapSound::None leaves this tap without the button's own sound.
TapSound GWEquipDetail_EventListener::btnIntensifyCallback() {
    window().close();
    windows().openWindowWith<PWN_INTENSIFY>(window().m_piece, kOpenIntensifyAfresh);
    return TapSound::None;
}

// The worn pieces lie in one flat list, kEquipSlots to each formation slot. If kEquipSlots were 4,
// position 9 would split into formation slot 2 and equipment slot 1. A request that cannot be sent
// keeps the popup open, while a piece that is no longer found just closes it.
void GWEquipDetail_EventListener::btnChangeEquipCallback() {
    if (!window().m_inUse) return;
    const ItemObject* piece = window().m_shown.find();
    const int position = piece ? hero().findItem(HERO_FIELD_COMBAT_EQUIP, *piece) : -1;
    if (position >= 0 &&
        !logic<GameLogic_Hero>().sendEquipCombatEquip(position / Hero::kEquipSlots,
                                                      position % Hero::kEquipSlots, GameLogic_Hero::kTakeOff))
        return;
    window().close();
}

// The upgrade screen gets the same unified index that this popup was opened with.
void GWEquipDetail_EventListener::btnUpgradeCallback() {
    window().close();
    if (!window().m_shown.find()) return;
    windows().closeAllFullScreenWindow();
    windows().openWindow(PWN_BOOK_UPGRADE, window().openArgument());
}

GWindowEquipDetail::GWindowEquipDetail()
    : Screen({.name = "GWindowEquipDetail", .layout = "equipdetail.layout.xml", .modal = true}) {
    getUserData() = -1;
}

// An index without an entry is refused before a field is touched. The fields are set ahead of
// Screen::open() because fill() draws from them. m_inUse is not updated while the popup is open.
bool GWindowEquipDetail::open(int unifiedIndex, GameScene* scene) {
    const ItemObject* piece = hero().getItemByUnifiedIdx(unifiedIndex);
    if (!piece || piece->isEmpty()) return false;
    m_shown = {Hero::convert2ItemTypeIndex(unifiedIndex), piece->itemId};
    m_piece = *piece;
    m_inUse = hero().isCombatItem(*piece);
    logInfo("-------------m_iChoiceArg[%d]--------------", getUserData());
    return Screen::open(unifiedIndex, scene);
}

void GWindowEquipDetail::onLoad() {
    onTap(kCancel, [this] { close(); });
    onTap(kSell, &Listener::btnSellCallback);
    onTap(kIntensify, &Listener::btnIntensifyCallback);
    onTap(kUpgrade, &Listener::btnUpgradeCallback);
    onTap(kTakeOff, &Listener::btnChangeEquipCallback);
}

void GWindowEquipDetail::fill() {
    const EquipProperty* definition = itemTable().findEquip(m_piece.itemId);
    if (!definition) return;
    showDefinition(*this, *definition, m_piece.itemId);
    with<CardSprite>(kPicture, [this](CardSprite& picture) { picture.setCardLev(m_piece.getLevel()); });
    showAttributes();
    showOnly(definition->isBook() ? kUpgrade : kIntensify, {kUpgrade, kIntensify});
    // Offers selling only for a piece that was not worn at the opening, the same condition that
    // btnSellCallback() tests.
    showOnly(m_inUse ? kTakeOff : kSell, {kTakeOff, kSell});
}

// Packs the non-zero attributes into the rows from the top and drops those beyond the fourth. With
// the values 0, 50, 0, 20, row 0 shows type 1, row 1 shows type 3, and rows 2 and 3 are cleared.
void GWindowEquipDetail::showAttributes() const {
    const EquipAttributes& attributes = m_piece.getEquipAttrEx();
    int row = 0;
    for (int type = 0; type < kAttributeTypeCount && row < kAttributeRows; ++type) {
        const int value = attributes.values[type];
        if (value == 0) continue;
        sprite(kFirstAttributeIcon + row).setPicture(attributeIconPath(type)).show();
        label(kFirstAttributeValue + row)
            .setText(bonusAmountText({type, value, attributes.valueKinds[type]}));
        ++row;
    }
    // The rows left over may still show the previous piece, so they have to be emptied.
    for (; row < kAttributeRows; ++row) {
        node(kFirstAttributeIcon + row).hide();
        label(kFirstAttributeValue + row).setText("");
    }
}

// The explanations

GWindowDetailInfo::GWindowDetailInfo()
    : Screen({.name = "GWindowDetailInfo", .layout = "detailinfo.layout.xml", .modal = true}) {}

void GWindowDetailInfo::onLoad() {
    onTap(kCloseInfo, [this] { close(); });
}
