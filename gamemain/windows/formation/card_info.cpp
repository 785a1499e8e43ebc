/*
 * Draws the formation's slots and, for the selected one, the card's picture, values, skills,
 * ultimate and equipment. `fill` redraws the slots, moves the selection off an empty slot when
 * another holds a card, and ends in `showSelectedCard`, which a tap on a usable slot also calls.
 * The drawing helpers read the selection from `mCurrCardIdx`, so it has to be set before they run.
 * Empty slots and places lead to a picker, while worn equipment and the picture of a held card
 * lead to a detail window.
 */
#include "gamemain/windows/formation/card_info.h"

#include "gamemain/data/hero.h"
#include "gamemain/data/item_table.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/text_colour.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/widgets/card_button.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/award_cell.h"
#include "gamemain/windows/common/card_picture.h"
#include "gamemain/windows/common/formation_slots.h"
#include "gamemain/windows/common/item_records.h"
#include "gamemain/windows/formation/card_skills.h"
#include "gamemain/windows/formation/equip_target.h"

namespace {

// The tags match nodes of the layout. Slots and equipment places repeat every `kStride` tags, so
// slot 2 has its button at 40020 and its selection mark at 40021; stars, skills and ultimate marks
// follow each other by 1.
enum Tag {
    kFirstUltimateMark = 202,
    kPicture = 1000,
    kName = 2000,
    kLevel = 2001,
    kPictureButton = 3000,
    kPower = 3001,
    kElementIcon = 3002,
    kFirstStrike = 3003,
    kLife = 3004,
    kAttack = 3005,
    kDefence = 3006,
    kElementName = 3009,
    kTrainingPoints = 3012,
    kOrder = 4005,
    kFirstStar = 10010,
    kFirstPlace = 20050,
    kUltimateText = 30007,
    kFirstSkill = 30080,
    kFirstSlot = 40000,
    kFirstSelectionMark = 40001,
};
/// From one slot's or equipment place's tags to the next one's.
constexpr int kStride = 10;

constexpr TextId kPlaceNotOpen{160};
constexpr int kBookLevel = 12;
constexpr int kElements = 3;
constexpr int kUltimateMarks = 3;
constexpr int kStarMarks = 10;
/// A card's stars are counted backwards from this mark.
constexpr int kLastShownStar = 5;

// The slot must be one that has a grid, because the pointer is dereferenced without a check.
bool holdsCard(int slot) {
    return !hero().getCombatCardGrid(slot)->card.isEmpty();
}

}  // namespace

TapSound GWCardInfo_EventListener::btnSlotCallback(int slot) {
    // With 3 usable slots, 0 to 2 pass and 3 is answered with the explanation instead of being
    // selected.
    if (slot >= hero().getCombatCardUsableNum()) {
        explainLockedSlot(slot);
        return TapSound::None;
    }
    // The index changes first, since `showSelectedCard` reads it. For an empty slot the panel is
    // therefore already cleared when the picker opens.
    window().mCurrCardIdx = slot;
    window().showSelectedCard();
    if (!holdsCard(slot)) windows().openWindow(PWN_CHOICE_CARD, slot);
    return TapSound::Click;
}

TapSound GWCardInfo_EventListener::btnEquipCallback(int place) {
    if (place > EquipTarget::kBookPlace) {
        ShowTip(kPlaceNotOpen);
        return TapSound::None;
    }
    // Only the book place has a level gate; the places before it are open at once.
    if (place == EquipTarget::kBookPlace && !passesLevelGate(kBookLevel)) return TapSound::None;

    window().mCurrEquipIdx = place;
    // The other windows get slot and place as one number: slot 2 and place 1 travel as 201.
    const EquipTarget target{window().mCurrCardIdx, window().mCurrEquipIdx};
    logInfo("-----------------mCurrCardIdx[%d],mCurrEquipIdx[%d]------------", target.slot, target.place);
    if (hero().getCombatEquip(target.slot, place)->itemId > 0) {
        // The unified index counts equipment through all slots in one run, `kEquipSlots` to a
        // slot, so this position differs from the target's number.
        const int position = target.slot * Hero::kEquipSlots + place;
        windows().openWindowWith<PWN_EQUIP_DETAIL>(
            target.number(), Hero::convert2ItemUnifiedIndex(HERO_FIELD_COMBAT_EQUIP, position));
    } else {
        windows().openWindow(PWN_CHOICE_EQUIP, target.number());
    }
    return TapSound::Click;
}

void GWCardInfo_EventListener::btnCardDetailCallback() {
    const int slot = window().mCurrCardIdx;
    if (holdsCard(slot))
        windows().openWindow(PWN_CARD_DETAIL, Hero::convert2ItemUnifiedIndex(HERO_FIELD_COMBAT_CARD, slot));
    else  // An empty slot's place is filled, as a tap on the slot does.
        windows().openWindow(PWN_CHOICE_CARD, slot);
}

GWindowCardInfo::GWindowCardInfo() : Screen({.name = "GWindowCardInfo", .layout = "cardinfo.layout.xml"}) {}

bool GWindowCardInfo::open(int slot, GameScene* scene) {
    // Stored before the base call, so any drawing during the opening already uses the new slot.
    if (slot >= 0 && slot < Hero::kFormationSlots) mCurrCardIdx = slot;
    return GameWindow::open(slot, scene);
}

void GWindowCardInfo::onLoad() {
    for (int slot = 0; slot < Hero::kFormationSlots; ++slot)
        onTap(kFirstSlot + kStride * slot, &Listener::btnSlotCallback, slot);
    for (int place = 0; place < Hero::kEquipSlots; ++place)
        onTap(kFirstPlace + kStride * place, &Listener::btnEquipCallback, place);
    onTap(kPictureButton, &Listener::btnCardDetailCallback);
    onTap(kOrder, [] { windows().openWindow(PWN_COMBAT_ORDER); });
    // Taken from the layout before `showSkills` recolours the labels; read later, it could pick up
    // the red of an active skill as the plain colour.
    m_skillColour = colourOf(label(kFirstSkill));
}

void GWindowCardInfo::fill() {
    logInfo("usableNum = %d ----------------------------", hero().getCombatCardUsableNum());
    for (int slot = 0; slot < Hero::kFormationSlots; ++slot) {
        showFormationSlot(button(kFirstSlot + kStride * slot), slot);
        // Once the selection holds a card the test fails, so the first filled slot wins: with slot
        // 3 selected but empty and cards in 1 and 2, it moves to 1. With no cards at all it stays.
        if (!holdsCard(mCurrCardIdx) && holdsCard(slot)) mCurrCardIdx = slot;
    }
    logInfo("-------------- mCurrCardIdx = %d----------------", mCurrCardIdx);
    showSelectedCard();
    windows().updateWindow(PWN_MAIN_BOTTOM);
}

const CombatCardGrid& GWindowCardInfo::selectedSlot() const {
    return *hero().getCombatCardGrid(mCurrCardIdx);
}

void GWindowCardInfo::showSelectedCard() {
    const ItemObject& card = selectedSlot().card;
    // A card whose id the table lacks is treated like an empty slot from here on, except for the
    // selection mark, which asks only whether the slot is empty.
    const RoleCardProperty* definition = card.isEmpty() ? nullptr : itemTable().findCard(card.itemId);
    const bool hasCard = definition != nullptr;
    mCurrEquipIdx = 0;

    for (int slot = 0; slot < Hero::kFormationSlots; ++slot)
        node(kFirstSelectionMark + kStride * slot).setVisible(slot == mCurrCardIdx && !card.isEmpty());
    // All marks go off first, because `showUltimate` only switches one on and would leave the
    // previous card's mark standing.
    for (int mark = 0; mark < kUltimateMarks; ++mark) node(kFirstUltimateMark + mark).hide();
    for (const int tag :
         {kName, kPower, kLife, kAttack, kDefence, kFirstStrike, kTrainingPoints, kUltimateText})
        node(tag).setVisible(hasCard);
    for (int skill = 0; skill < kShownSkills; ++skill) node(kFirstSkill + skill).setVisible(hasCard);
    // Marks fill from 5 downwards: 3 stars show marks 5, 4 and 3, which are tags 10015 to 10013.
    // Marks above 5 stay hidden.
    for (int mark = 0; mark < kStarMarks; ++mark)
        node(kFirstStar + mark)
            .setVisible(hasCard && mark <= kLastShownStar && kLastShownStar - mark < definition->star);
    label(kLevel).hide().setNumber(card.getLevel());
    // The picture is loaded only for a known card, and it stays hidden if loading reports failure.
    sprite(kPicture).setVisible(hasCard && showCardPicture(sprite(kPicture), card.itemId));
    showElement(hasCard ? card.getCardAttrEx().nature : 0);
    showEquipment(hasCard);
    // The steps below dereference `definition`, so they must stay behind this return; those above
    // also have to clear the panel for an empty slot.
    if (!hasCard) return;

    label(kName).setText(definition->name);
    showValues(selectedSlot());
    showSkills(*definition);
    showUltimate(*definition);
    logic<GameLogic_Guide>().reportCardInfoCurrCardIdx(mCurrCardIdx);
}

void GWindowCardInfo::showElement(int element) const {
    // Elements 1 to 3 have pictures, so 2 loads shuxing02.png. Other numbers, such as the 0 passed
    // for no card, hide both sprites.
    const bool known = element >= 1 && element <= kElements;
    const SpriteHandle icon = sprite(kElementIcon).setVisible(known);
    const SpriteHandle name = sprite(kElementName).setVisible(known);
    if (!known) return;
    icon.setPicture(formatText("image/common/shuxing%02d.png", element));
    name.setPicture(formatText("image/common/zishuxing%02d.png", element));
}

void GWindowCardInfo::showValues(const CombatCardGrid& slot) const {
    label(kPower).setNumber(slot.swordEx);
    label(kLife).setNumber(slot.lifeEx);
    label(kAttack).setNumber(slot.attackEx);
    label(kDefence).setNumber(slot.defenceEx);
    label(kFirstStrike).setNumber(slot.earlyEx);
    label(kTrainingPoints).setNumber(slot.card.getCardAttrEx().version4Value);
}

void GWindowCardInfo::showSkills(const RoleCardProperty& card) const {
    for (int index = 0; index < kShownSkills; ++index) {
        const SkillLine skill = SkillLine::of(card.skillIds[index], &selectedSlot(), m_skillColour);
        label(kFirstSkill + index).setText(skill.name).setColor(skill.colour);
    }
}

void GWindowCardInfo::showUltimate(const RoleCardProperty& card) const {
    const bool hasUltimate = !card.ultimateName.empty();
    label(kUltimateText).setText("").setVisible(!hasUltimate);
    // Group 1 to 3 selects tag 202 to 204; a group outside that range shows no mark.
    if (hasUltimate && card.group >= 1 && card.group <= kUltimateMarks)
        node(kFirstUltimateMark + card.group - 1).show();
}

void GWindowCardInfo::showEquipment(bool hasCard) const {
    for (int place = 0; place < Hero::kEquipSlots; ++place) {
        const ItemObject& piece = *hero().getCombatEquip(mCurrCardIdx, place);
        // Without a known card the places are drawn empty, even if the slot still has equipment.
        const bool worn = hasCard && !piece.isEmpty();
        const ButtonHandle icon = button(kFirstPlace + kStride * place).show();
        icon.setPicture(worn ? itemTable().getItemIconFilePath(piece.itemId)
                             : "image/icon/equip/zb_null.png");
        // The marks exist only on a `CardButton`. Writing 0 for an empty place wipes the level and
        // stars left by the card shown before.
        if (auto* marks = icon.as<CardButton>()) {
            marks->setEquipLev(worn ? piece.getLevel() : 0);
            marks->setCardStar(worn ? itemTable().getItemStar(piece.itemId) : 0);
        }
    }
}
