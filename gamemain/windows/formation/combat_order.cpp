/*
 * Shows each held formation card as a row whose arrows ask the hero logic to swap it with the
 * neighbouring slot. A fill removes the old rows and copies the template again, and the handlers
 * only send the request without touching the rows. The rows are bound to slot numbers, so they
 * have to be rebuilt after the order changes.
 */
#include "gamemain/windows/formation/combat_order.h"

#include "gamemain/data/item_table.h"
#include "gamemain/data/l10n.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/ui/placeholder.h"
#include "gamemain/ui/widgets/card_sprite.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/award_cell.h"

namespace {

enum Tag {
    kRows = 1000,
    kOk = 2000,
    kRow = 10000,
    kIcon = 10002,
    kName = 10003,
    kDown = 10007,
    kUp = 10008,
    kFirstUpButton = 30000,
    kElement = 100041,
    kLevel = 100042,
    kPower = 100052,
    kFirstStrike = 100062,
};

constexpr int kZOrder = 10000;
constexpr int kElements = 3;
/// From one row to the next, in row heights.
constexpr float kRowPitch = 1.05f;

// Null counts as no card; `bindArrows` depends on this when it looks past a slot.
bool holdsCard(const CombatCardGrid* grid) {
    return grid && !grid->card.isEmpty();
}

}  // namespace

void GWCombatOrder_EventListener::btnPositionUpCallback(int slot) {
    // The slot before exists because `bindArrows` hides this arrow on slot 0.
    logic<GameLogic_Hero>().sendSwapCombatCardPos(slot, slot - 1);
}

void GWCombatOrder_EventListener::btnPositionDownCallback(int slot) {
    logic<GameLogic_Hero>().sendSwapCombatCardPos(slot, slot + 1);
}

void GWCombatOrder_EventListener::btnOkCallback() {
    window().close();
}

GWindowCombatOrder::GWindowCombatOrder()
    : Screen({.name = "GWindowCombatOrder", .layout = "combatorder.layout.xml", .zOrder = kZOrder}) {}

void GWindowCombatOrder::onLoad() {
    // Taken out of the layout once and kept, because `updateHeroList` empties the row container
    // each time.
    m_rowTemplate = detachTemplate(kRow);
    onTap(kOk, &Listener::btnOkCallback);
}

void GWindowCombatOrder::updateHeroList() {
    node(kRows).removeAllChildren();
    for (int slot = 0; slot < Hero::kFormationSlots; ++slot) {
        const CombatCardGrid* grid = hero().getCombatCardGrid(slot);
        if (holdsCard(grid)) setHeroUnit(*grid, slot);
    }
}

void GWindowCombatOrder::setHeroUnit(const CombatCardGrid& grid, int slot) {
    const NodeHandle row = node(kRows).addCopy(m_rowTemplate);
    // The offset follows the slot and not the number of rows so far, so an empty slot leaves a
    // gap. With a height of 100, slot 2 sits 210 below the template's place.
    row.setY(row.position().y - static_cast<float>(slot) * row.size().height * kRowPitch);

    const ItemObject& card = grid.card;
    showItemIcon(replaceNode(row.node(kIcon), std::make_shared<CardSprite>()), card.itemId);
    row.label(kName).setText(itemTable().getItemName(card.itemId));
    row.label(kLevel).setText(formatText("Lv%d", card.getLevel()));
    row.label(kPower).setNumber(grid.swordEx);
    row.label(kFirstStrike).setNumber(grid.earlyEx);
    // Only elements 1 to 3 have a picture; for others the template's own icon must not show.
    if (const int element = card.getCardAttrEx().nature; element >= 1 && element <= kElements)
        row.sprite(kElement).setPicture(WindowManager::getImagePath() +
                                        formatText("vstable/shuxing%d.png", element));
    else
        row.node(kElement).hide();
    bindArrows(row, slot);
}

void GWindowCombatOrder::bindArrows(const NodeHandle& row, int slot) {
    // A card changes places only with a card: a move to an empty slot is no swap.
    onTap(row.button(kUp), &Listener::btnPositionUpCallback, slot)
        .setTag(kFirstUpButton + slot)
        .setVisible(slot > 0 && holdsCard(hero().getCombatCardGrid(slot - 1)));
    // For the last slot this asks for the one after the formation, where a null grid hides the
    // arrow. The down button's tag is the bare slot, while the up button's starts at 30000, which
    // keeps the two apart.
    onTap(row.button(kDown), &Listener::btnPositionDownCallback, slot)
        .setTag(slot)
        .setVisible(holdsCard(hero().getCombatCardGrid(slot + 1)));
}
