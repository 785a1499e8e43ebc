/*
 * Draws a formation slot on its button and tells the player what opens a locked one. The number of
 * usable slots decides between the open and the locked frame, and a locked or empty slot goes
 * through the same clearing as a removed card.
 */
#include "gamemain/windows/common/formation_slots.h"

#include "gamemain/data/hero.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/widgets/card_button.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/award_cell.h"

namespace {

constexpr TextId kSlotOpensWithStory{163};
constexpr TextId kSlotOpensAtLevel{164};

constexpr int kSecondSlotChapter = 2;
constexpr int kSecondSlotScenario = 2;

}  // namespace

// Slot 1 opens with the story, slots from 2 on by role level: slot 3 reads `kSlotLevels[1]`, so
// the tip names level 25. Slot 0 and numbers out of range get an empty tip.
void explainLockedSlot(int slot) {
    if (slot == 1)
        ShowTip(kSlotOpensWithStory, kSecondSlotChapter, kSecondSlotScenario);
    else if (slot >= kFirstLevelSlot && slot < Hero::kFormationSlots)
        ShowTip(kSlotOpensAtLevel, kSlotLevels[static_cast<size_t>(slot - kFirstLevelSlot)]);
    else
        ShowTip("");
}

void showNoCard(const ButtonHandle& slotButton) {
    auto* button = slotButton.as<CardButton>();
    if (!button) return;
    button->setBackground(nullptr);
    button->setBackground(engine::NineSlice::fromFile("image/icon/card/tx_null.png"),
                          engine::ButtonState::Highlighted);
    button->setWuxingValue(0);
    button->setCardStar(0);
    button->setCardLev(0);
    button->setCardQuality(CardMarks::kNoQuality);
}

void showFormationSlot(const ButtonHandle& slotButton, int slot) {
    // Slots open in order: with 2 usable, slots 0 and 1 are open and slot 2 is locked.
    const bool locked = slot >= hero().getCombatCardUsableNum();
    slotButton.parent().asSprite().show().setPicture(
        WindowManager::getImagePath() + (locked ? "card/gridbacklock.png" : "card/gridback.png"));
    const ItemObject& card = hero().getCombatCardGrid(slot)->card;
    if (locked || card.isEmpty()) return showNoCard(slotButton);

    showItemIcon(slotButton, card.itemId);
    if (auto* marks = slotButton.as<CardButton>()) marks->setCardLev(card.getLevel());
}
