/*
 * Shows the inn: three tabs of cards sorted by stars and a fourth where souls are exchanged.
 * open() decides whether the card list must be requested again, and fill() rebuilds the rows
 * unless m_listed proves that the present ones still match the tab and the list's update time.
 * Entries are plain numbers, card ids or offer positions depending on the tab, and showCard() or
 * showSoulOffer() turns one into a cell. Taps lead to the purchase window or to a message box that
 * asks about the exchange.
 */
#include "gamemain/windows/shop/kezhan.h"

#include <algorithm>
#include <numeric>

#include "gamemain/data/item_table.h"
#include "gamemain/data/shop_tables.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/msg_box_args.h"
#include "gamemain/ui/row_list.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/widgets/card_marks.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/award_cell.h"
#include "gamemain/windows/common/card_picture.h"
#include "gamemain/windows/common/star_strip.h"

namespace {

enum Tag {
    kFirstTab = 10000,
    kList = 10020,
    kFirstTabPicture = 100000,  ///< followed by that of the chosen tab
    kRow = 100200,
    kGetSouls = 100216,
    kFirstCardTarget = 10000000,  ///< plus the card id, for the guide
};
// Tab 2, for instance, has its plain picture at 100020 and its chosen one at 100021.
constexpr int kTagsPerTabPicture = 10;
constexpr std::array kSoulCounts{100211, 100213, 100215};
constexpr std::array kCells{100201, 100202};
/// A cell is its own background.
enum CellTag {
    kTapArea = 1,
    kIcon = 2,
    kName = 3,
    kSoulPicture = 4,
    kPrice = 5,
    kOwned = 6,
    kLevelNeeded = 7,
    kBuy = 8,
    kFirstStar = 10,
};
constexpr int kStarMarks = 6;

struct CardTab {
    int leastStars;
    int mostStars;
    int roleLevel;
};
// Star ranges include both ends. The last number is the role level that opens the tab: 40 for four
// stars, 55 for five and more.
constexpr std::array kCardTabs{CardTab{1, 3, 0}, CardTab{4, 4, 40}, CardTab{5, 9, 55}};
constexpr int kSoulTab = kCardTabs.size();
/// The event that only asks for the cards again.
constexpr CardShopEvent kReload{1};
/// A list with fewer rows is built anew at each refresh.
constexpr size_t kRowsWorthKeeping = 3;

/// The award sub-type of blue souls, as an offer names them.
constexpr int kFirstSoulKind = 7;

constexpr TextId kKindNames{3};  ///< plus an offer's kind
constexpr TextId kNeedsLevel{136};
constexpr TextId kTabOpensAt{173};
constexpr TextId kTooFewSouls{12028};

// Subtracting kFirstSoulKind from a kind that passes gives the soul grade, so kind 8 is grade 1.
bool isSoul(int kind) {
    return kind >= kFirstSoulKind && kind < kFirstSoulKind + Hero::kGrades;
}

// Picture numbers start at 1 and grades at 0: grade 1 uses tbwuhun2.png.
void showSoulPrice(const NodeHandle& cell, int64_t grade, int price) {
    showFittedPicture(cell.sprite(kSoulPicture),
                      formatText("%scommon/tbwuhun%d.png", WindowManager::getImagePath(), grade + 1));
    cell.label(kPrice).setNumber(price);
}

}  // namespace

void GWKezhan_EventListener::layBuyCardTagCallback(int tab) {
    const int level = kCardTabs[tab].roleLevel;
    // A player below the level gets the tip and stays on the present tab; at level 39 tab 1
    // refuses, at 40 it opens.
    if (hero().getRoleLevel() < level) return ShowTip(kTabOpensAt, level);
    window().selectTab(tab);
}

void GWKezhan_EventListener::layBuyMoneyTagCallback() {
    window().selectTab(kSoulTab);
}

void GWKezhan_EventListener::btnBuyCallback(int cardId) {
    windows().openWindow(PWN_KEZHAN_BUY_DETAIL, cardId);
}

void GWKezhan_EventListener::btnSellSoulCallback(int offerIndex) {
    logInfo("----------------idx[%d]----------------------", offerIndex);
    const SoulExchangeData* offer = SoulExchangeTable::instance().getSoulExchangeById(offerIndex);
    if (!offer) return;
    // The kind is tested first because the cast to a grade makes sense for souls alone. An offer
    // paid in something else ends with the same tip as too few souls.
    if (!isSoul(offer->paidKind) ||
        hero().getCardSoul(static_cast<eSoulGrade>(offer->paidKind - kFirstSoulKind)) < offer->paidCount)
        return ShowTip(kTooFewSouls);
    MsgBoxWith(MSGBOX_SOUL_EXCHANGE, {.detail = msgbox::SoulExchange{offer->paidKind, offer->paidCount,
                                                                     offer->givenKind, offer->givenCount}});
}

void GWKezhan_EventListener::btnGetSoulCallback() {
    window().close();
    windows().openWindow(PWN_JIUGUAN, 0);
}

void GWKezhan_EventListener::btnBackCallback() {
    window().close();
}

GWindowKezhan::GWindowKezhan() : Screen({.name = "GWindowKezhan", .layout = "kezhan.layout.xml"}) {}

void GWindowKezhan::onLoad() {
    // A newly loaded layout has no rows yet, so a leftover record would make fill() skip building
    // them.
    m_listed.reset();
    detachTemplate(kRow);
    for (int tab = 0; tab < kSoulTab; ++tab) onTap(kFirstTab + tab, &Listener::layBuyCardTagCallback, tab);
    onTap(kFirstTab + kSoulTab, &Listener::layBuyMoneyTagCallback);
    onTap(kGetSouls, &Listener::btnGetSoulCallback);
}

bool GWindowKezhan::open(int event, GameScene* scene) {
    auto& inn = logic<GameLogic_Hero>();
    // The record must be read here, before fill() exchanges it for an empty one.
    const bool outdated = getUserData() == kReload || getUserData() >= CARD_SHOP_LEVEL_CHANGED;
    if (event == kReload || outdated || inn.getShopCardListUpdateTime() == 0) {
        m_listed.reset();
        inn.sendShopCardListReq(true);
    }
    if (event == CARD_SHOP_PLAYER_CHANGED) m_listed.reset();
    // Opening starts on the first tab. If the rows belong to another tab, isListCurrent() notices
    // and fill() rebuilds them.
    m_tab = 0;
    return open(scene);
}

void GWindowKezhan::fill() {
    // The exchange stands on the left of the condition so that it runs at each fill and an event
    // is handled once. A change of player forces new rows even if the list looks current.
    if (std::exchange(getUserData(), {}) == CARD_SHOP_PLAYER_CHANGED || !isListCurrent()) resetScrollView();
    updateTagBtnList();
    updateSoulInfo();
}

bool GWindowKezhan::isListCurrent() const {
    // Lists of one or two rows fail this test on purpose and are rebuilt. The update time counts
    // on the soul tab too, though its offers come from a table.
    return m_listed && m_listed->tab == m_tab && m_listed->rows >= kRowsWorthKeeping &&
           m_listed->cardsUpdateTime == logic<GameLogic_Hero>().getShopCardListUpdateTime();
}

void GWindowKezhan::selectTab(int tab) {
    // Tapping the tab already shown changes nothing and keeps the scroll position.
    if (std::exchange(m_tab, tab) == tab) return;
    resetScrollView();
    updateTagBtnList();
}

void GWindowKezhan::updateTagBtnList() {
    for (int tab = 0; tab <= kSoulTab; ++tab) {
        const int plain = kFirstTabPicture + kTagsPerTabPicture * tab;
        node(plain).setVisible(tab != m_tab);
        node(plain + 1).setVisible(tab == m_tab);
    }
}

void GWindowKezhan::updateSoulInfo() {
    // The grade serves as the index into kSoulCounts, so that array must keep the order of the
    // grades.
    for (const eSoulGrade grade : {SOUL_BLUE, SOUL_PURPLE, SOUL_ORANGE})
        label(kSoulCounts[grade]).setNumber(hero().getCardSoul(grade));
}

std::vector<int> GWindowKezhan::entriesOfTab() const {
    std::vector<int> entries;
    if (m_tab == kSoulTab) {
        // A highest id of 5 gives the positions 0 to 4; showSoulOffer() removes the cell of a
        // position without an offer.
        entries.resize(SoulExchangeTable::instance().getMaxId());
        std::iota(entries.begin(), entries.end(), 0);
        return entries;
    }
    const auto& inn = logic<GameLogic_Hero>();
    for (int index = 0; index < inn.getShopCardCount(); ++index) {
        const int cardId = inn.getShopCardByIdx(index);
        // An id missing from the item table counts as 0 stars, below the lowest of every tab, and
        // is left out.
        const int stars = itemTable().hasItem(cardId) ? itemTable().getItemStar(cardId) : 0;
        if (stars >= kCardTabs[m_tab].leastStars && stars <= kCardTabs[m_tab].mostStars)
            entries.push_back(cardId);
    }
    return entries;
}

void GWindowKezhan::resetScrollView() {
    // The last entry comes first, at the top left.
    std::vector<int> entries = entriesOfTab();
    std::ranges::reverse(entries);
    // Rounds up for two cells a row: 5 entries give (5 + 1) / 2 = 3 rows. With another number of
    // cells the added 1 would have to change.
    const size_t rows = (entries.size() + 1) / kCells.size();
    const auto show = m_tab == kSoulTab ? &GWindowKezhan::showSoulOffer : &GWindowKezhan::showCard;

    const ScrollHandle view = scrollView(kList);
    RowList list(view);
    // entries is captured by value, so the callback does not depend on this function's local
    // vector. With 5 entries, row 2 starts at index 4; its first cell shows that entry and its
    // second is removed.
    list.addRowsByIndex(node(kRow), rows, [this, show, entries](const NodeHandle& row, size_t rowIndex) {
        size_t index = rowIndex * kCells.size();
        for (const int tag : kCells) {
            const NodeHandle cell = row.node(tag);
            index < entries.size() ? (this->*show)(cell, entries[index++]) : cell.remove();
        }
    });
    list.showTop();
    // Recorded together with the rows just built; isListCurrent() compares against these values at
    // the next fill.
    m_listed = Listed{m_tab, logic<GameLogic_Hero>().getShopCardListUpdateTime(), rows};
    logInfo(
        ".. GWindowKezhan::resetScrollView() scr height:%f viewSize:%f content offset:%f offset point(%f,%f)",
        list.height(), view.viewSize().height, view.topOffset(), view.offset().x, view.offset().y);
}

void GWindowKezhan::showCard(const NodeHandle& cell, int cardId) {
    const RoleCardProperty* card = itemTable().findCard(cardId);
    // A card without a definition does not count as too early, so it gets the normal background.
    const bool tooEarly = card && hero().getRoleLevel() < card->needLevel;
    const char* background = tooEarly ? "%skezhan/cardback1.png" : "%skezhan/cardback0.png";
    showFittedPicture(cell.asSprite(), formatText(background, WindowManager::getImagePath()));
    showItemIcon(cell.node(kIcon), cardId);
    cell.label(kName).setText(itemTable().getItemName(cardId));
    showStars(cell, kFirstStar, itemTable().getItemStar(cardId), kStarMarks);

    if (card) {
        if (auto* marks = cell.node(kIcon).as<CardMarks>()) marks->setWuxingValue(card->element);
        showSoulPrice(cell, card->soulGrade, card->soulPrice);
        cell.label(kLevelNeeded).setText(localized(kNeedsLevel, card->needLevel));
        // Ownership outranks level: an owned card reads as owned even if the player is below its
        // level.
        const int state = hero().isHaveCard(cardId) ? kOwned : tooEarly ? kLevelNeeded : kBuy;
        cell.showOnly(state, {kOwned, kLevelNeeded, kBuy});
    } else {
        for (const int tag : {kSoulPicture, kPrice, kOwned, kLevelNeeded, kBuy}) cell.node(tag).hide();
    }
    // Card 1234 becomes target 10001234, on both the tap area and the buy button. Retagging comes
    // last, since showOnly() and hide() above find the button by its old tag kBuy.
    onTap(cell.layer(kTapArea).setSwallowsTouches(false), &Listener::btnBuyCallback, cardId)
        .setTag(kFirstCardTarget + cardId);
    onTap(cell.button(kBuy), &Listener::btnBuyCallback, cardId).setTag(kFirstCardTarget + cardId);
}

void GWindowKezhan::showSoulOffer(const NodeHandle& cell, int offerIndex) {
    const SoulExchangeData* offer = SoulExchangeTable::instance().getSoulExchangeById(offerIndex);
    // Template cells are reused for offers and cards alike, and one with nothing to show is taken
    // out whole.
    if (!offer) return cell.remove();
    const int given = offer->givenKind;
    // Soul items follow one another by grade, so kind 8 shows kBlueSoul + 1. Other kinds show the
    // money icon.
    showItemIcon(cell.node(kIcon), isSoul(given) ? item::kBlueSoul + given - kFirstSoulKind : item::kMoney);
    cell.label(kName).setText(formatText("%d%s", offer->givenCount, localized(kKindNames + given)));
    // Widened before the subtraction, so that a very low kind cannot overflow an int.
    showSoulPrice(cell, int64_t{offer->paidKind} - kFirstSoulKind, offer->paidCount);
    showStars(cell, kFirstStar, 0, kStarMarks);
    for (const int tag : {kOwned, kLevelNeeded, kBuy}) cell.node(tag).hide();
    onTap(cell.layer(kTapArea).setSwallowsTouches(false), &Listener::btnSellSoulCallback, offerIndex);
}
