/*
 * Shows the formation's cards, has the selected one trained and reports how that went. A tap on
 * train or break through merely sends a request with the slot; the outcome is read from
 * GameLogic_LieliXiuLian by handleUpgrateResult when the content is updated. updateWindowContent
 * settles the slot first, since both the result and the values on show belong to the card in
 * m_slot. Selecting another slot redraws just the marks and the values, through showSelection.
 */
#include "gamemain/windows/quality/force_training.h"

#include "engine/actions/actions.h"
#include "gamemain/logic/quality/inner_force_logic.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/formation_slots.h"
#include "gamemain/windows/quality/card_parts.h"
#include "gamemain/windows/quality/force_texts.h"

namespace {

enum Tag {
    kHighCloud = 101,
    kMiddleCloud = 102,
    kLowCloud = 103,
    kTrain = 700,
    kBreakThrough = 800,
    kSuccess = 900,
    kInherit = 4005,
    kLevel = 5001,
    kValues = 5002,
    kFirstUnlitDot = 6001,
    kFirstLitDot = 6011,
    kNextStep = 7000,
    kPerfected = 8000,
    kSuccessGlow = 9000,
    kSuccessWord = 9001,
    kSuccessTapArea = 10000,
    kFirstSlot = 40000,
    kFirstSelectionMark = 40001,
    kCost = 70014,
    kNeededLevel = 70017,
};
/// By `kForceAttributes`.
constexpr std::array kGainLabels{70004, 70007, 70010};
/// From one slot's tags to the next one's.
constexpr int kSlotStride = 10;

constexpr TextId kOwnValues{2201}, kCostText{2205}, kNeededLevelText{2206};
constexpr TextId kTrainingFailed{2207}, kTooWeakToGive{2214};
constexpr engine::Color kNextStepBrown{129, 81, 28};
constexpr int kPerfectLevel = 9 * force_level::kPerStage;
constexpr float kSuccessSeconds = 2;

// The move is relative, so the cloud is first stopped and put back at its start; otherwise a
// second opening would add a drift to the one still running.
void drift(const NodeHandle& cloud, engine::Point start, float distance, float seconds) {
    const engine::Action across = engine::moveBy(seconds, {distance, 0});
    cloud.stopActions().setPosition(start).run(forever(sequence(across, reverse(across))));
}

}  // namespace

TapSound GWindowLeiliXiuLin_EventListener::btnHeroClickedCallback(int slot) {
    if (slot >= hero().getCombatCardUsableNum()) {
        explainLockedSlot(slot);
        return TapSound::None;
    }
    if (hero().getCombatCardGrid(slot)->card.isEmpty()) return TapSound::None;
    window().m_slot = slot;
    window().showSelection();
    return TapSound::Click;
}

TapSound GWindowLeiliXiuLin_EventListener::btnCongJieClickedCallback() {
    return cultivate(m_trainingPresses);
}

TapSound GWindowLeiliXiuLin_EventListener::btnBreakThroughClickedCallback() {
    return cultivate(m_breakThroughPresses);
}

TapSound GWindowLeiliXiuLin_EventListener::cultivate(Throttle& presses) {
    // Both buttons send the same request and differ only in their throttle. A press that the
    // throttle refuses is dropped without a message.
    if (presses.pass()) logic<GameLogic_LieliXiuLian>().sendUpgrageReq(window().m_slot);
    return TapSound::None;
}

void GWindowLeiliXiuLin_EventListener::btnChuanChenClickedCallback() {
    const ItemObject& card = window().selectedCard();
    // This is the same bound that GWindowLeiliInherit sets for its sources, so a card that passes
    // here also qualifies for that list.
    if (card.getCardAttrEx().innerLevel < force_level::kLeastToGive) return ShowTip(kTooWeakToGive);
    const StoredItem source{{HERO_FIELD_COMBAT_CARD, window().m_slot}, card.itemId};
    windows().openWindowWith<PWN_LEILI_INHERIT>(source, -1);
}

GWindowLeiliXiuLin::GWindowLeiliXiuLin()
    : Screen({.name = "GWindowLeiliXiuLin", .layout = "lielixiulin.layout.xml"}) {}

void GWindowLeiliXiuLin::onLoad() {
    // Slot 2, for example, has its button at tag 40020 and its selection mark at 40021.
    for (int slot = 0; slot < Hero::kFormationSlots; ++slot)
        onTap(kFirstSlot + kSlotStride * slot, &Listener::btnHeroClickedCallback, slot);
    onTap(kTrain, &Listener::btnCongJieClickedCallback);
    onTap(kBreakThrough, &Listener::btnBreakThroughClickedCallback);
    onTap(kInherit, &Listener::btnChuanChenClickedCallback);
    onTap(kSuccessTapArea, [this] {
        node(kSuccess).hide();
        return TapSound::None;
    });
    node(kSuccess).hide();
    for (const int tag : kGainLabels) node(tag).setColor(kNextStepBrown);
    for (const int tag : {kCost, kNeededLevel}) node(tag).setColor(kNextStepBrown);
}

bool GWindowLeiliXiuLin::open(GameScene* scene) {
    // First, because the success layer takes touches only if it shows when the screen opens.
    updateWindowContent();
    if (!GameWindow::open(scene)) return false;
    windows().openWindow(PWN_HERO_BAR);
    windows().updateWindow(PWN_MAIN_BOTTOM);
    runClound();
    return true;
}

const ItemObject& GWindowLeiliXiuLin::selectedCard() const {
    return hero().getCombatCardGrid(m_slot)->card;
}

void GWindowLeiliXiuLin::updateWindowContent() {
    for (int slot = 0; slot < Hero::kFormationSlots; ++slot)
        showFormationSlot(button(kFirstSlot + kSlotStride * slot), slot);
    // A selected slot without a card gives way to the first usable formation card. With no such
    // cards m_slot stays as it is.
    if (const auto cards = usableFormationCards(); selectedCard().isEmpty() && !cards.empty())
        m_slot = cards.front().place.position;
    handleUpgrateResult();
    showSelection();
}

void GWindowLeiliXiuLin::handleUpgrateResult() const {
    auto& cultivation = logic<GameLogic_LieliXiuLian>();
    if (cultivation.getUpgrateStatus()) return;
    // Marked as seen before anything is shown, so one answer gives one tip or one effect, however
    // often the content is updated.
    cultivation.setUpgrateStatus(true);
    // When the answer was about another card, the selected one has no result, and the effect plays.
    if (cultivation.getUpgrateDataByID(selectedCard().itemId).upResult == 0) return ShowTip(kTrainingFailed);

    const NodeHandle success = node(kSuccess).show();
    // Stopping the earlier run also drops its closing call, which would hide the layer in the
    // middle of the new effect. The glow's sequence is what ends the display: ten blinks in two
    // seconds, then the whole layer is hidden.
    node(kSuccessGlow).stopActions().run(sequence(engine::blink(kSuccessSeconds, 10), engine::call([success] {
                                                      success.hide();
                                                  })));
    node(kSuccessWord).stopActions().run(engine::blink(kSuccessSeconds, 5));
}

void GWindowLeiliXiuLin::showSelection() const {
    for (int slot = 0; slot < Hero::kFormationSlots; ++slot)
        node(kFirstSelectionMark + kSlotStride * slot).setVisible(slot == m_slot);
    setCurrLevel(selectedCard());
}

void GWindowLeiliXiuLin::setCurrLevel(const ItemObject& card) const {
    const int level = card.getCardAttrEx().innerLevel;
    const bool perfected = level == kPerfectLevel;
    const int64_t step = force_level::stepOf(level);
    for (int dot = 0; dot < force_level::kLastStep; ++dot) {
        // At step 3, dots 0 to 2 are lit. The perfect level lights all of them, whatever its step.
        const bool lit = perfected || dot < step;
        node(kFirstLitDot + dot).setVisible(lit);
        node(kFirstUnlitDot + dot).setVisible(!lit);
    }
    label(kLevel).setText(forceLevelText(level));
    label(kValues).setText(
        localized(kOwnValues, card.getCardLife(), card.getCardAttack(), card.getCardDefence()));
    showNextStep(card);
    showOnly(perfected ? kPerfected : kNextStep, {kPerfected, kNextStep});
    node(kTrain).setVisible(!perfected && step != force_level::kLastStep);
    node(kBreakThrough).setVisible(step == force_level::kLastStep);
}

void GWindowLeiliXiuLin::showNextStep(const ItemObject& card) const {
    const int level = card.getCardAttrEx().innerLevel;
    const LieliXiuLian_Property* present = LieliXiuLianTable::instance().getCurrLieLiXiuLian(level);
    const LieliXiuLian_Property* next = LieliXiuLianTable::instance().getNextLieLiXiuLian(level);
    // With no next row there is nothing to announce, and the labels keep their former text.
    if (!next) return;
    for (size_t index = 0; index < kForceAttributes.size(); ++index) {
        const auto& [text, own, bonus] = kForceAttributes[index];
        // The table's bonuses are totals, so the gain is a difference: 120 now and 150 next give
        // 30. Without a present row the whole 150 is the gain.
        const int64_t gain = int64_t{next->*bonus} - (present ? present->*bonus : 0);
        label(kGainLabels[index]).setText(localized(text, gain, (card.*own)()));
    }
    label(kCost).setText(localized(kCostText, next->moneyCost));
    label(kNeededLevel).setText(localized(kNeededLevelText, next->needCardLevel));
}

void GWindowLeiliXiuLin::runClound() const {
    const float screen = GameStage::getCurrStandardScreenSize().width;
    const float cloud = node(kHighCloud).size().width;
    // One cloud's width is added on either side, so a drift begins and ends outside the screen.
    // With a screen of 640 and a cloud of 200, the path is 1040 long, from -200 to 840; the middle
    // cloud takes it the other way.
    const float across = screen + 2 * cloud;
    drift(node(kHighCloud), {-cloud, 750}, across, 40);
    drift(node(kMiddleCloud), {screen + cloud, 400}, -across, 50);
    drift(node(kLowCloud), {-cloud, 100}, across, 40);
}
