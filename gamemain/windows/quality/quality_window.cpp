/*
 * Lists the cards of one star rank, four to a row, with the souls held and needed for each. fill
 * gathers formation cards, then bag cards, then cards the player lacks; each group is sorted
 * within itself, so the groups stay in that order. A cell's button carries the card's id and place
 * to btnRequestCallback, where the place decides between a raise and an exchange. The rank has to
 * be set before the list is built, which is why open stores it first.
 */
#include "gamemain/windows/quality/quality_window.h"

#include <algorithm>
#include <tuple>

#include "gamemain/data/card_tables.h"
#include "gamemain/data/item_table.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/logic/quality/quality_logic.h"
#include "gamemain/ui/row_list.h"
#include "gamemain/ui/text_colour.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/quality/card_parts.h"

namespace {

enum Tag {
    kList = 30,
    kRow = 301,
    kCell = 3011,
    kName = 30112,
    kSouls = 30114,
    kRaise = 30115,
    kExchange = 30116,
    kCardPlace = 301111,
    kFormationMark = 301112,
};

constexpr TextId kBestQualityReached{12146};
constexpr size_t kCellsPerRow = 4;
constexpr int kSoulsForCard = 2;
constexpr float kFormationMarkScale = 0.65f;
constexpr engine::Color kEnoughGreen{0, 255, 0};

// Six stars have tab 20 and highlight 202; one star has tab 25 and highlight 252.
int tabOf(int stars) {
    return 26 - stars;
}

int highlightOf(int stars) {
    return tabOf(stars) * 10 + 2;
}

void raiseQuality(const StoredItem& entry, const ItemObject& card) {
    if (card.getCardAttrEx().quality >= CardMarks::kBestQuality) return ShowTip(kBestQualityReached);
    // The hero logic gets the card as it stands, and the result window its place, before the
    // request goes out, so both are set when an answer comes.
    logic<GameLogic_Hero>().setIntensifyPreData(card);
    windows().setWindowUserData<PWN_CULTIVATE_RESULT>(entry);
    logic<GameLogic_PromoteQuality>().sendQualityUpReq(entry.inLineup(), entry.place.position);
}

}  // namespace

void GWQuality_EventListener::btnStarTabCallback(int stars) {
    windows().openWindow(PWN_QUALITY, stars);
}

void GWQuality_EventListener::btnRequestCallback(int cardId, std::optional<ItemPlace> place) {
    if (!place) {
        logic<GameLogic_PromoteQuality>().sendExchangeHeroReq(cardId);
        return;
    }
    const StoredItem entry{*place, cardId};
    // The button was bound when its cell was filled, and the card may have gone from that place
    // since. Then the list is refreshed and nothing is sent.
    if (const ItemObject* card = entry.find())
        raiseQuality(entry, *card);
    else
        window().update();
}

GWindowQuality::GWindowQuality() : Screen({.name = "GWindowQuality", .layout = "quality.layout.xml"}) {}

bool GWindowQuality::open(int stars, GameScene* scene) {
    m_stars = stars;
    return open(scene);
}

void GWindowQuality::onLoad() {
    scrollView(kList).setVertical();
    detachTemplate(kCell);
    detachTemplate(kRow);
    for (int stars = 1; stars <= kMostStars; ++stars)
        onTap(tabOf(stars), &Listener::btnStarTabCallback, stars);
}

void GWindowQuality::fill() {
    for (int stars = 1; stars <= kMostStars; ++stars) node(highlightOf(stars)).setVisible(stars == m_stars);
    if (itemTable().getQualityCount() <= 0) return;

    Units units;
    addOwned(units, HERO_FIELD_COMBAT_CARD, Hero::kFormationSlots);
    addOwned(units, HERO_FIELD_CARD, Hero::kBagSize);
    addLacking(units);

    // Rounds up: nine cards make (9 + 3) / 4 = 3 rows, of four, four and one.
    std::vector<Units> rows((units.size() + kCellsPerRow - 1) / kCellsPerRow);
    for (size_t index = 0; index < units.size(); ++index) rows[index / kCellsPerRow].push_back(units[index]);
    RowList list(scrollView(kList));
    list.addRows(node(kRow), std::move(rows), std::bind_front(&GWindowQuality::fillRow, this), 0.f);
    list.showTop();
}

void GWindowQuality::addOwned(Units& units, eHeroItemFieldType field, int places) const {
    // An index rather than an iterator, because push_back may reallocate. Only the entries added
    // after it are sorted below.
    const auto first = std::ssize(units);
    for (const StoredItem& entry : cardsIn(field, places)) {
        const RoleCardProperty* definition = itemTable().findCard(entry.itemId);
        if (!definition || definition->star != m_stars) continue;
        const CardAttributes& card = entry.find()->getCardAttrEx();
        units.push_back({entry.itemId, entry.place, card.quality, card.level, definition->group});
    }
    std::stable_sort(units.begin() + first, units.end(), [](const sQualityUnit& a, const sQualityUnit& b) {
        // Quality and level fall while the group rises: quality 3 at level 10 comes before quality
        // 3 at level 8, and both before quality 2 at level 40.
        return std::tie(b.quality, b.level, a.group) < std::tie(a.quality, a.level, b.group);
    });
}

void GWindowQuality::addLacking(Units& units) const {
    const auto first = std::ssize(units);
    for (int index = 0; index < itemTable().getRoleCardListSize(); ++index) {
        const RoleCardProperty* card = itemTable().getCardPropertyByIndex(index);
        if (card && card->itemId != item::kNone && card->star == m_stars &&
            card->qualityValue <= RoleCardProperty::kQualityListLimit && !hero().isHaveCard(card->itemId))
            units.push_back({.id = card->itemId, .group = card->group});
    }
    // These units all keep the default quality and level, so the group alone decides.
    std::stable_sort(units.begin() + first, units.end(),
                     [](const sQualityUnit& a, const sQualityUnit& b) { return a.group < b.group; });
}

void GWindowQuality::fillRow(const NodeHandle& row, const Units& units) {
    const NodeHandle model = node(kCell);
    for (size_t column = 0; column < units.size(); ++column)
        fillCell(row.addCopy(model).setX(static_cast<float>(column) * model.size().width), units[column]);
}

void GWindowQuality::fillCell(const NodeHandle& cell, const sQualityUnit& unit) {
    const bool owned = unit.place.has_value();
    showCollectedCard(cell.node(kCardPlace), unit.id, owned, unit.quality);
    cell.node(kFormationMark)
        .setVisible(owned && unit.place->field == HERO_FIELD_COMBAT_CARD)
        .setScale(kFormationMarkScale)
        .setZOrder(1);
    cell.label(kName).setText(itemTable().getItemName(unit.id));

    const auto& souls = logic<GameLogic_PromoteQuality>();
    // Souls for all uses count towards each card as well: 3 of its own and 4 of those make 7,
    // which against a need of 10 gives a red "7/10" and a disabled button.
    const int64_t have = int64_t{souls.getSoulCount(unit.id)} + souls.getSoulAllUseCount();
    const int need = owned ? QualityTable::instance().getQualityByStarAndQuality(
                                 itemTable().getItemStar(unit.id), unit.quality + 1)
                           : kSoulsForCard;
    // A need below one is shown as two dashes. The button then stays enabled, and raiseQuality
    // answers a card at its best quality with a tip.
    cell.label(kSouls)
        .setText(need < 1 ? formatText("%d/--", have) : formatText("%d/%d", have, need))
        .setColor(have < need ? kSignalRed : kEnoughGreen);

    const int request = owned ? kRaise : kExchange;
    cell.showOnly(request, {kRaise, kExchange});
    onTap(cell.button(request).setEnabled(have >= need), &Listener::btnRequestCallback, unit.id, unit.place);
}
