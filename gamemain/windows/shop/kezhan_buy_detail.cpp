/*
 * Shows one card of the inn with its basic values and lets the player buy it, look at its details
 * or cancel. The card id is the window's open argument, from which fill() looks up the definition
 * and picks one of three states: owned, level needed or on sale. For the details a sample card is
 * made from the definition, as the player need not own one.
 */
#include "gamemain/windows/shop/kezhan_buy_detail.h"

#include "gamemain/data/item_table.h"
#include "gamemain/data/l10n.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/award_cell.h"
#include "gamemain/windows/common/item_records.h"
#include "gamemain/windows/common/star_strip.h"

namespace {

enum Tag {
    kPicture = 1000,
    kBuy = 1001,
    kDetail = 1002,
    kCancel = 1005,
    kOwned = 10010,
    kLevelNeeded = 10020,
    kName = 10030,
    kLife = 10031,
    kAttack = 10032,
    kDefence = 10033,
    kDescription = 10036,
    kFirstStar = 100350,
};
constexpr TextId kNeedsLevel{136};
/// In place of the card's unified index.
constexpr int kNotOwned = -1;

// Builds a single level 1 card from the table values. It gets a client-generated id, since no
// owned card stands behind it.
ItemObject sampleOf(const RoleCardProperty& definition) {
    ItemObject card;
    card.itemId = definition.itemId;
    card.count = 1;
    card.instanceId = ItemObject::generateClientUID();
    // Some fields are named differently in the definition: element fills nature, dodge fills out,
    // tenacity fills renXing and pierce fills poji.
    card.setCardAttrEx({.nature = definition.element,
                        .level = 1,
                        .life = definition.life,
                        .attack = definition.attack,
                        .defence = definition.defence,
                        .inbornLife = definition.inbornLife,
                        .inbornAttack = definition.inbornAttack,
                        .inbornDefence = definition.inbornDefence,
                        .openChance = definition.openChance,
                        .hit = definition.hit,
                        .out = definition.dodge,
                        .crit = definition.crit,
                        .renXing = definition.tenacity,
                        .parry = definition.parry,
                        .poji = definition.pierce});
    return card;
}

}  // namespace

TapSound GWKezhanBuyDetail_EventListener::btnBuyCallback() {
    // The window closes once the request has been sent; if sending reports failure it stays open.
    if (logic<GameLogic_Hero>().sendBuyCardReq(window().cardId())) window().close();
    return TapSound::None;
}

TapSound GWKezhanBuyDetail_EventListener::btnCancelCallback() {
    // During a guide step cancel and details do nothing, which keeps the window open for the
    // guide; buying still works.
    if (logic<GameLogic_Guide>().isOnGuideStep()) return TapSound::None;
    window().close();
    return TapSound::Click;
}

TapSound GWKezhanBuyDetail_EventListener::btnDetailCallback() {
    if (logic<GameLogic_Guide>().isOnGuideStep()) return TapSound::None;
    window().close();
    // cardId() is read after close(), so closing must leave the open argument in place. For an
    // unknown card the window closes and nothing else opens.
    if (const RoleCardProperty* card = itemTable().findCard(window().cardId()))
        windows().openWindowWith<PWN_CARD_DETAIL>(sampleOf(*card), kNotOwned);
    return TapSound::Click;
}

GWindowKezhanBuyDetail::GWindowKezhanBuyDetail()
    : Screen({.name = "GWindowKezhanBuyDetail", .layout = "buycardconfirm.layout.xml", .modal = true}) {}

void GWindowKezhanBuyDetail::onLoad() {
    onTap(kBuy, &Listener::btnBuyCallback);
    onTap(kCancel, &Listener::btnCancelCallback);
    onTap(kDetail, &Listener::btnDetailCallback);
}

void GWindowKezhanBuyDetail::fill() {
    const RoleCardProperty* card = itemTable().findCard(cardId());
    // Without a definition there is nothing to show, and the controls stay as they are.
    if (!card) return;
    const int level = hero().getRoleLevel();
    // With a preview level of 30 and a needed level of 40, levels 30 to 39 show the level notice
    // and 40 shows the buy button.
    const bool announced = level >= card->previewLevel && level < card->needLevel;
    // Ownership is tested first, so an owned card shows neither the notice nor the buy button.
    showOnly(hero().isHaveCard(cardId()) ? kOwned
             : announced                 ? kLevelNeeded
                                         : kBuy,
             {kOwned, kLevelNeeded, kBuy});
    label(kLevelNeeded).setText(localized(kNeedsLevel, card->needLevel));

    showItemIcon(node(kPicture), cardId());
    label(kName).setText(card->name);
    label(kLife).setNumber(card->life);
    label(kAttack).setNumber(card->attack);
    label(kDefence).setNumber(card->defence);
    showStars(*this, kFirstStar, card->star);
    label(kDescription).setText(card->description);
}
