/*
 * Lists the cards of which the hero has souls, one row each, with buttons to exchange the souls
 * for the card or to sell them. On opening, the screen asks for the souls unless they are known,
 * then builds its rows from what the promotion logic holds at that moment. The card id is bound to
 * each row's buttons and is all that the listener receives.
 */
#include "gamemain/windows/quality/card_soul.h"

#include <algorithm>

#include "gamemain/data/item_table.h"
#include "gamemain/logic/quality/quality_logic.h"
#include "gamemain/ui/msg_box.h"
#include "gamemain/ui/row_list.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/star_strip.h"
#include "gamemain/windows/quality/card_parts.h"

namespace {

enum Tag {
    kList = 1000,
    kRow = 10000,
    kName = 100002,
    kSouls = 100004,
    kBuyCard = 100005,
    kSellSouls = 100006,
    kLife = 100010,
    kAttack = 100011,
    kDefence = 100012,
    kCardPlace = 1000011,
    kFirstStar = 1000030,
};

constexpr TextId kSoulCount{518};
constexpr TextId kSellQuestion{519};

GameLogic_PromoteQuality& souls() {
    return logic<GameLogic_PromoteQuality>();
}

/// The highest id first.
std::vector<int> cardsWithSouls() {
    std::vector<int> cards;
    // The walk keeps its place inside the logic object and ends at id 0, so a second walk must not
    // start within this loop. Cards missing from the item table are left out, which fillRow relies
    // on.
    for (int id = souls().getFirstCardSoulID(); id != 0; id = souls().getNextCardSoulID())
        if (souls().getSoulCount(id) > 0 && itemTable().findCard(id)) cards.push_back(id);
    std::ranges::reverse(cards);
    return cards;
}

}  // namespace

void GWCardSoul_EventListener::btnBuyCardCallback(int cardId) {
    souls().sendExchangeHeroReq(cardId);
}

void GWCardSoul_EventListener::btnSellSoulsCallback(int cardId) {
    // Nothing is sold here. The box shows the soul count at the time of the tap and carries the
    // card id along.
    MsgBox(MSGBOX_EXCHANGE_ZAOYI, localized(kSellQuestion, souls().getSoulCount(cardId)), cardId);
}

GWindowCardSoul::GWindowCardSoul() : Screen({.name = "GWindowCardSoul", .layout = "cardsoul.layout.xml"}) {}

void GWindowCardSoul::onLoad() {
    scrollView(kList).setVertical();
    detachTemplate(kRow);
}

void GWindowCardSoul::fill() {
    // Asked for on opening only, so that a refresh does not set off another request.
    if (!isRefreshing()) souls().askSoulsUnlessKnown();
    RowList list(scrollView(kList));
    list.addRows(node(kRow), cardsWithSouls(), std::bind_front(&GWindowCardSoul::fillRow, this));
    list.showTop();
}

void GWindowCardSoul::fillRow(const NodeHandle& row, int cardId) {
    // Dereferenced without a test, because cardsWithSouls lets only cards through that findCard
    // knows.
    const RoleCardProperty& card = *itemTable().findCard(cardId);
    showCollectedCard(row.node(kCardPlace), cardId, hero().isHaveCard(cardId));
    row.label(kName).setText(card.name);
    showStars(row, kFirstStar, card.star);
    row.label(kSouls).setText(localized(kSoulCount, souls().getSoulCount(cardId)));
    row.label(kLife).setNumber(card.life);
    row.label(kAttack).setNumber(card.attack);
    row.label(kDefence).setNumber(card.defence);
    onTap(row.button(kBuyCard), &Listener::btnBuyCardCallback, cardId);
    onTap(row.button(kSellSouls), &Listener::btnSellSoulsCallback, cardId);
}
