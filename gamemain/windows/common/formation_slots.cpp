#include "gamemain/windows/common/formation_slots.h"

#include "gamemain/data/hero.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/widgets/card_button.h"

namespace {

constexpr TextId kSlotOpensWithStory{163};
constexpr TextId kSlotOpensAtLevel{164};

constexpr int kSecondSlotChapter = 2;
constexpr int kSecondSlotScenario = 2;

}  // namespace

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
