/*
 * Two bag views from which a tap fills a place in the formation, one for cards and one for
 * equipment and books. `open` stores the destination, the grid binds its cells through
 * `registerGridEventTarget`, and the tap handler looks up the item's position and sends the
 * request. If the request is not sent, the picker stays open; otherwise it closes, and the
 * equipment picker goes on to the card window.
 */
#include "gamemain/windows/formation/pickers.h"

#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/window_manager.h"

namespace {

enum Tag { kBack = 10001 };

}  // namespace

void GWindowChoiceCard_EventListener::btnInvCardCallback(const ItemObject& card) {
    // The position is looked up at the tap, not when the grid is drawn. A card that is no longer
    // in the bag gives a negative one, and the picker closes without sending.
    const int position = hero().findItem(HERO_FIELD_CARD, card);
    // A pick that cannot go out yet leaves the picker for another.
    if (position >= 0 && !logic<GameLogic_Hero>().sendEquipCombatCard(window().m_slot, position)) return;
    window().close();
}

void GWindowChoiceCard_EventListener::btnBackCallback() {
    window().close();
}

GWindowChoiceCard::GWindowChoiceCard()
    : Screen({.name = "GWindowChoiceCard", .layout = "choicecard.layout.xml"}) {
    setInvType(HERO_FIELD_CARD);
    setCombatVisible(false);
}

bool GWindowChoiceCard::open(int slot, GameScene* scene) {
    logInfo(".. GWindowChoiceCard destpos:%d", slot);
    m_slot = slot;
    return GameWindow::open(slot, scene);
}

void GWindowChoiceCard::onLoad() {
    loadGrid();
    onTap(kBack, &Listener::btnBackCallback);
}

void GWindowChoiceCard::registerGridEventTarget(const ButtonHandle& button, const ItemObject* item, int) {
    logInfo("GWindowChoiceCard::registerGridEventTarget settag:%d", button.tag());
    onClick(button, &Listener::btnInvCardCallback, *item);
}

void GWChoiceEquip_EventListener::btnInvEquipCallback(const std::optional<GridEntry>& piece) {
    const EquipTarget target = window().m_target;
    // An empty `piece` sends `kTakeOff` in place of a position. The test below therefore asks for
    // `piece` too, so that this value is not mistaken for a failed search.
    const int position = piece ? hero().findItem(window().invType(), piece->item) : GameLogic_Hero::kTakeOff;
    if (piece && position < 0) {
        logInfo("GWChoiceEquip_EventListener::btnInvEquipCallback invlid pos %d:%d", piece->star(),
                piece->index % GridEntry::kPositionsPerStar);
    } else if (!logic<GameLogic_Hero>().sendEquipCombatEquip(target.slot, target.place, position)) {
        return;
    }
    window().close();
    // The slot goes along so that the card window selects the card whose equipment was just
    // handled.
    windows().openWindow(PWN_CARD_INFO, target.slot);
    logInfo(".open cardinfo :%d", target.slot);
}

void GWChoiceEquip_EventListener::btnBackCallback() {
    window().close();
}

GWindowChoiceEquip::GWindowChoiceEquip()
    : Screen({.name = "GWindowChoiceEquip", .layout = "choiceequip.layout.xml"}) {
    setInvType(HERO_FIELD_EQUIP);
    setCombatVisible(false);
}

bool GWindowChoiceEquip::open(int target, GameScene* scene) {
    logInfo(".. GWindowChoiceEquip destpos:%d", target);
    // Number 203 becomes slot 2 and place 3, which lists books; 201 lists equipment.
    m_target = EquipTarget::fromNumber(target);
    setInvType(m_target.place == EquipTarget::kBookPlace ? HERO_FIELD_BOOK : HERO_FIELD_EQUIP);
    // The place is added to the first kind, so the kinds' numbers must run in the order of the
    // places.
    setFilterEquipSubType(EQUIP_KIND_CHARM + m_target.place);
    return GameWindow::open(target, scene);
}

void GWindowChoiceEquip::onLoad() {
    loadGrid();
    onTap(kBack, &Listener::btnBackCallback);
}

void GWindowChoiceEquip::fill() {
    const ItemObject* worn = hero().getCombatEquip(m_target.slot, m_target.place);
    // Taking off is offered only when the place holds something. The requests come before the
    // reset so that they are set when it runs.
    if (worn && !worn->isEmpty()) needRemoveBtn();
    needResetView();
    resetInvScrollView();
}

void GWindowChoiceEquip::registerGridEventTarget(const ButtonHandle& button, const ItemObject* item,
                                                 int index) {
    logInfo("..GWindowChoiceCard::registerGridEventTarget tag:%d", button.tag());
    // A cell without an item is bound to an empty optional, which the handler reads as taking off.
    onClick(button, &Listener::btnInvEquipCallback,
            item ? std::optional(GridEntry{*item, index}) : std::nullopt);
}
