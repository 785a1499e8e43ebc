/*
 * Pops up a single received item, with one window each for cards, equipment and other things. The
 * item's id arrives as the opening argument; each fill looks it up through awarded(), returns
 * early if the kind does not suit, and otherwise calls showBasics before adding its own figures.
 * Closing by either button also informs the mission logic.
 */
#include "gamemain/windows/awards/award_popups.h"

#include "gamemain/data/item_table.h"
#include "gamemain/logic/mission/mission_logic.h"
#include "gamemain/ui/widgets/card_sprite.h"
#include "gamemain/windows/common/award_cell.h"
#include "gamemain/windows/common/card_picture.h"
#include "gamemain/windows/common/star_strip.h"

namespace {

enum Tag {
    kIcon = 1000,
    kOk = 1001,
    kClose = 1002,
    kName = 10030,
    kDescription = 10036,
    kFirstStar = 100350,

    // These belong to the card layout, and the group below to the equipment layout, which is why
    // kCardLife and kMainValue can share 10034.
    kCardLife = 10034,
    kCardAttack = 10037,
    kCardDefence = 10038,

    kLifeMarker = 10031,
    kAttackMarker = 10032,
    kDefenceMarker = 10033,
    kUltimateMarker = 10043,
    kMainValue = 10034,
};

// The defaults mean no main attribute: 0 is none of the marker tags, and the value is empty.
struct MainAttribute {
    int marker = 0;
    std::string value = {};
};

MainAttribute mainAttributeOf(const ItemProperty& item) {
    const EquipProperty* piece = item.castEquip();
    // Checked before front(), which is undefined on an empty list. Items that are not equipment
    // end here too.
    if (!piece || piece->baseAttributes.empty()) return {};
    const std::string value = std::to_string(piece->baseAttributes.front().value);
    // Only the first base attribute counts, and only the ultimate is a percentage: a value of 12
    // reads "12%" there and "12" elsewhere.
    switch (piece->baseAttributes.front().type) {
    case ATTRIBUTE_LIFE: return {kLifeMarker, value};
    case ATTRIBUTE_ATTACK: return {kAttackMarker, value};
    case ATTRIBUTE_DEFENCE: return {kDefenceMarker, value};
    case ATTRIBUTE_ULTIMATE: return {kUltimateMarker, value + "%"};
    default: return {};
    }
}

}  // namespace

void AwardPopup::onLoad() {
    for (const int tag : {kOk, kClose}) {
        onTap(tag, [this] {
            // The window is already closed when the mission logic hears of it.
            close();
            logic<GameLogic_Mission>().onAwardWindowClose();
        });
    }
}

const ItemProperty* AwardPopup::awarded() const {
    return itemTable().hasItem(openArgument()) ? itemTable().getItemProperty(openArgument()) : nullptr;
}

void AwardPopup::showBasics(const ItemProperty& item) {
    if (item.castRoleCard()) {
        showFittedPicture(sprite(kIcon), itemTable().getItemIconFilePath(item.itemId));
        with<CardSprite>(kIcon, [&](CardSprite& icon) { icon.setCardStar(item.star); });
    } else {
        showItemIcon(node(kIcon), item.itemId);
    }
    label(kName).setText(item.name);
    showStars(*this, kFirstStar, item.star);
    label(kDescription).setText(item.description);
}

void GWindowAwardCard::fill() {
    const RoleCardProperty* card = awarded() ? awarded()->castRoleCard() : nullptr;
    if (!card) return;
    showBasics(*card);
    label(kCardLife).setNumber(card->life);
    label(kCardAttack).setNumber(card->attack);
    label(kCardDefence).setNumber(card->defence);
}

void GWindowAwardEquip::fill() {
    const ItemProperty* item = awarded();
    // Cards are turned away, but anything else may pass: a book without base attributes shows its
    // basics, no marker and an empty value.
    if (!item || item->castRoleCard()) return;
    showBasics(*item);
    const MainAttribute attribute = mainAttributeOf(*item);
    showOnly(attribute.marker, {kLifeMarker, kAttackMarker, kDefenceMarker, kUltimateMarker});
    label(kMainValue).setText(attribute.value);
}

void GWindowAwardItem::fill() {
    if (const ItemProperty* item = awarded(); item && item->castEtc()) showBasics(*item);
}
