/*
 * Lets the player pick books from the bag and feed them to the book the window was opened with.
 * The grid and its picks come from the base class; the listener changes the picks and has
 * `updateBookInfo` recount price and experience after each change. For the request the picks are
 * turned into bag positions. The fed book is looked up afresh through its index wherever it is
 * needed, since the bag can change while the window is open.
 */
#include "gamemain/windows/book/upgrade.h"

#include "gamemain/data/item_table.h"
#include "gamemain/logic/book/book_feeding.h"
#include "gamemain/logic/book/book_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/shared/misc_utils.h"
#include "gamemain/ui/tips.h"
#include "gamemain/windows/bag/bag_leads.h"
#include "gamemain/windows/common/award_cell.h"
#include "gamemain/windows/common/star_strip.h"

namespace {

enum Tag {
    kIcon = 10010,
    kName = 10011,
    kLevel = 10012,
    kNeededExp = 10014,
    kPrice = 10015,
    kMaterialExp = 10016,
    kSilver = 10017,
    kComposeTip = 10022,
    kShopTip = 10023,
    kFirstStar = 100130,
    kUpgrade = 100241,
};

constexpr TextId kMostPicked{269};
constexpr TextId kNothingPicked{270};

/// In heights of the grid's header.
constexpr float kRoomBelowGrid = 2.0f / 3;

int starOf(const ItemObject& item) {
    return itemTable().getItemStar(item.itemId);
}

}  // namespace

void GWBookUpgrade_EventListener::btnEquipImageCallback(int index) {
    // A refused toggle means that the limit of picks is reached. The figures are shown again
    // either way.
    if (!window().togglePick(index)) ShowTip(kMostPicked);
    window().updateBookInfo();
}

void GWBookUpgrade_EventListener::btnSelectAllCallback(int star) {
    GWindowBookUpgrade& grid = window();
    const bool picks = !grid.isSectionMarked(star);
    for (const GridEntry& entry : grid.entriesOf(star))
        if (grid.isPicked(entry.index) != picks) grid.togglePick(entry.index);
    grid.markSection(star, picks);
    grid.updateBookInfo();
    // The results of the toggles are not looked at, so the count tells whether the limit was
    // reached, even when the section fitted exactly.
    if (picks && grid.pickedCount() >= GWindowSelectView::kMostPicks) ShowTip(kMostPicked);
}

// Picks that are empty or no longer found in the bag are logged and left out; the rest are still
// sent. The tip appears when nothing remains, which covers an empty selection too.
void GWBookUpgrade_EventListener::btnUpgradeCallback() {
    std::vector<int> positions;
    for (const ItemObject& picked : window().pickedItems()) {
        if (picked.isEmpty())
            logInfo("select invalid book in inv");
        else if (const int position = hero().findItem(HERO_FIELD_BOOK, picked); position < 0)
            logInfo("can not find book : %d in inv", picked.itemId);
        else
            positions.push_back(position);
    }
    if (positions.empty()) return ShowTip(kNothingPicked);
    logic<GameLogic_Book>().sendUpgradeBookReq(window().openArgument(), positions);
    // Redraws right after sending, without waiting for the answer.
    window().update();
}

GWindowBookUpgrade::GWindowBookUpgrade()
    : Screen({.name = "GWindowBookUpgrade", .layout = "mijiupgrade.layout.xml"}) {
    setInvType(HERO_FIELD_BOOK);
    setCombatVisible(false);
}

void GWindowBookUpgrade::onLoad() {
    loadGrid();
    // A header 60 high leaves 40.
    setStartHeight(headerTemplate().size().height * kRoomBelowGrid);
    // Taken out of the layout here, to serve `makeEmptyRows` when the grid has nothing to show.
    for (const int tip : {kComposeTip, kShopTip}) detachTemplate(tip);
    onTap(kUpgrade, &Listener::btnUpgradeCallback);
}

void GWindowBookUpgrade::fill() {
    needResetView();
    resetInvScrollView(GridScroll::KeepPlace);
    updateBookInfo();
}

void GWindowBookUpgrade::registerGridEventTarget(const ButtonHandle& cell, const ItemObject*, int index) {
    onClick(cell, &Listener::btnEquipImageCallback, index);
}

void GWindowBookUpgrade::registerStarEventTarget(const LayerHandle& area) {
    // The tag of the area carries the star of its section.
    onClick(area, &Listener::btnSelectAllCallback, area.tag());
}

// Keeps the fed book out of the grid, so that it cannot be picked as its own food. The instance
// decides and not `itemId`, so further copies of the same book can stay. Without a fed book
// nothing is held back.
bool GWindowBookUpgrade::canInsertItemToList(const ItemObject& item, int, int) const {
    const ItemObject* fed = book();
    return !fed || !fed->isSameInstance(item);
}

GWindowBookUpgrade::Rows GWindowBookUpgrade::makeEmptyRows() {
    const auto leavingBag = [](void (*lead)()) {
        // The inner lambda copies `lead`, because it runs at the tap, long after the outer call
        // has returned. The bag window is closed before the lead opens the way elsewhere.
        return [lead] {
            windows().closeWindow(PWN_INV_BOOK);
            lead();
        };
    };
    return {makeTipRow(kComposeTip, leavingBag(leadToComposing)),
            makeTipRow(kShopTip, leavingBag(leadToShop))};
}

// An index that finds nothing and one that finds an empty slot are treated alike. The pointer is
// meant for use at once, not for keeping.
const ItemObject* GWindowBookUpgrade::book() const {
    const ItemObject* entry = hero().getItemByUnifiedIdx(openArgument());
    return entry && !entry->isEmpty() ? entry : nullptr;
}

void GWindowBookUpgrade::updateBookInfo() const {
    const ItemObject* fed = book();
    // Without a book the labels keep what they last showed.
    if (!fed) return;
    showItemIcon(node(kIcon), fed->itemId);
    label(kName).setText(itemTable().getItemName(fed->itemId));
    label(kLevel).setText(formatText("Lv %d", fed->getEquipAttrEx().level));
    showStars(*this, kFirstStar, starOf(*fed));
    label(kNeededExp).setNumber(calcUpgradeNeedExp(*fed));
    label(kPrice).setNumber(calcUpgradeNeedMoney(starOf(*fed)));
    label(kMaterialExp).setNumber(calcUpgradeMaterialExp());
    label(kSilver).setText(MiscUtils::printMoneyString(hero().getMoney()));
}

// What the next level still takes: its own need plus the total for the current level, less the
// experience gathered. With 100, 250 and 290 that leaves 60. The first term is widened so that the
// sum is made in 64 bits.
int64_t GWindowBookUpgrade::calcUpgradeNeedExp(const ItemObject& fed) {
    return int64_t{GameLogic_Book::calcBookUpgradeNeedExp(fed)} +
           GameLogic_Book::calcBookUpgradeCurrLevTotalExp(fed) - fed.getEquipAttrEx().exp;
}

// The price of a pick depends on both stars, that of the fed book and its own, so it is worked out
// per pick.
int64_t GWindowBookUpgrade::calcUpgradeNeedMoney(int star) const {
    int64_t price = 0;
    for (const ItemObject& picked : pickedItems()) price += bookFeedPrice(star, starOf(picked));
    return price;
}

// Experience a picked book has gathered itself goes into its worth, beside its star.
int64_t GWindowBookUpgrade::calcUpgradeMaterialExp() const {
    int64_t exp = 0;
    for (const ItemObject& picked : pickedItems())
        exp += bookFeedExp(starOf(picked), picked.getEquipAttrEx().exp);
    return exp;
}
