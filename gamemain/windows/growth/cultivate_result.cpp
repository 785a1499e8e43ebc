/*
 * Shows what a card gained from feeding, inheritance, a quality rise or a break, and then leads on
 * to the window that fits. `open` stores the mode, and `updateHeroInfo` resets the playback, fills
 * the labels and hands rows, title and any experience gain to `m_playback`. The mode decides where
 * the old and new values come from, which block is visible and where a tap goes. The card is the
 * window's user data, so without one the titles and rows stay hidden.
 */
#include "gamemain/windows/growth/cultivate_result.h"

#include "gamemain/data/force_level.h"
#include "gamemain/data/l10n.h"
#include "gamemain/data/level_tables.h"
#include "gamemain/data/saturate.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/logic/quality/inner_force_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/widgets/card_marks.h"
#include "gamemain/ui/widgets/layer_event.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/card_picture.h"

namespace {

// The title tags must stay consecutive, because `updateHeroInfo` loops from the first to the last.
enum Tag {
    kLevelUpTitle = 1000,
    kGrowthTitle = 1001,
    kInheritTitle = 1002,
    kBreakTitle = 1003,
    kQualityTitle = 1004,
    kGainBlock = 5000,
    kInheritBlock = 6000,
    kQualityBlock = 7000,
    kPicture = 10000,
    kGain = 10002,
    kLevelCaption = 10003,
    kBarTrack = 10005,
    kNewLevel = 60001,
    kOldQuality = 70001,
    kNewQuality = 70003,
};

// The tags of one value's line: the whole row, the old value, the arrow and the new value. `text`
// is the wording around the old value.
struct ValueRow {
    int row;
    int before;
    int arrow;
    int after;
    TextId text;
};
/// Life, attack and defence.
constexpr std::array kRows{ValueRow{2000, 10008, 10009, 10010, {148}},
                           ValueRow{3000, 10012, 10013, 10014, {149}},
                           ValueRow{4000, 10016, 10017, 10018, {150}}};

constexpr TextId kExpGained{151}, kLevelNow{165}, kForceReached{2210}, kForceInherited{2217};
constexpr int kOpenCultivateAfresh = 3;

// Both arrays follow the order of `kRows`, as `showValues` uses one index for all three.
struct ValueChange {
    std::array<int, kRows.size()> before;
    std::array<int, kRows.size()> after;
};

// Works for any two types with these three members, which lets card attributes and the values of
// the logic classes share it.
ValueChange changeBetween(const auto& before, const auto& after) {
    return {{before.life, before.attack, before.defence}, {after.life, after.attack, after.defence}};
}

// A break and an inner force inheritance bring their own pair of values. The other modes compare
// the card as it was saved before the change with the card as it is now.
ValueChange changeOf(const ItemObject& card, int mode) {
    if (mode == CULTIVATE_RESULT_LIELI_BREAK) {
        const UpgrateData data = logic<GameLogic_LieliXiuLian>().getUpgrateDataByID(card.itemId);
        return changeBetween(data.before, data.after);
    }
    if (mode == CULTIVATE_RESULT_LIELI_INHERIT) {
        const auto& inheritance = logic<GameLogic_LieliInherit>();
        return changeBetween(inheritance.valuesBefore(), inheritance.valuesAfter());
    }
    return changeBetween(logic<GameLogic_Hero>().getIntensifyPreData().getCardAttrEx(), card.getCardAttrEx());
}

LevelProgress progressOf(const CardAttributes& card) {
    const CardExpTable& levels = CardExpTable::instance();
    // The progress needs the total for the current level and the cost of the next one. The sum is
    // made in 64 bits and then saturated, so the highest possible level cannot overflow.
    return LevelProgress::of(card.level, card.exp, levels.getNeedTotalExp(card.level),
                             levels.getNeedExp(saturate(int64_t{card.level} + 1)));
}

GrowthPlayback::Gain gainOf(const CardAttributes& before, const CardAttributes& after) {
    const LevelProgress from = progressOf(before), to = progressOf(after);
    logInfo("------------GWindowCultivateResult::222(%d,%d,%d)-----------", from.level, from.exp, from.span);
    logInfo("------------GWindowCultivateResult::333(%d,%d,%d)-----------", to.level, to.exp, to.span);
    return {from, to};
}

// One stored inner level is split into a stage and a step, both of which the text takes.
std::string forceText(TextId text, const CardAttributes& card) {
    return localized(text, force_level::stageOf(card.innerLevel), force_level::stepOf(card.innerLevel));
}

// Guards the file name made by `qualityPicture`, which does not check the number itself.
bool hasPicture(int quality) {
    return quality >= 0 && quality <= CardMarks::kBestQuality;
}

std::string qualityPicture(int quality) {
    return formatText("%scultivate/%s%d.png", WindowManager::getImagePath(), "quality", quality);
}

}  // namespace

void GWindowCultivateResult_EventListener::btnContinueCallback() {
    window().close();
    // The mode is read after `close`, so the window object has to outlive its closing.
    switch (window().m_mode) {
    case CULTIVATE_RESULT_FEED_CARD: windows().openWindow(PWN_CULTIVATE, kOpenCultivateAfresh); break;
    case CULTIVATE_RESULT_HERO_INHERIT: windows().openWindow(PWN_INHERIT); break;
    case CULTIVATE_RESULT_LIELI_INHERIT: windows().openWindow(PWN_LEILI_INHERIT); break;
    // A break ends here, and so does a quality rise when the button is used: the window is only
    // refreshed, not opened.
    default: windows().updateWindow(PWN_LEILI_XIULIN); break;
    }
}

TapSound GWindowCultivateResult_EventListener::btnLayerEventCallback() {
    const int mode = window().m_mode;
    // While the playback cannot continue yet, a tap only skips it; leaving takes another tap.
    if (!window().m_playback.canContinue()) {
        window().m_playback.skip();
    } else if (mode == CULTIVATE_RESULT_QUALITY_UP || mode == CULTIVATE_RESULT_LIELI_INHERIT) {
        // After these two, a tap leads elsewhere than the button.
        window().close();
        windows().openWindow(mode == CULTIVATE_RESULT_QUALITY_UP ? PWN_QUALITY : PWN_INHERIT);
    } else {
        btnContinueCallback();
    }
    return TapSound::None;
}

GWindowCultivateResult::GWindowCultivateResult()
    : Screen({.name = "GWindowCultivateResult", .layout = "cultivateresult.layout.xml", .zOrder = 10'000}) {}

void GWindowCultivateResult::onLoad() {
    m_playback.attach(*this, node(kPicture));
    onTap(GrowthPlayback::kContinue, &Listener::btnContinueCallback);
    onEvent(GrowthPlayback::kTapLayer, LAYER_EVENT_TOUCH_DOWN, &Listener::btnLayerEventCallback);
}

bool GWindowCultivateResult::open(int mode, GameScene* scene) {
    // The mode is stored only after a successful opening, so a failed one keeps the old mode. The
    // contents are then filled by hand, as they depend on it.
    if (!GameWindow::open(scene)) return false;
    m_mode = mode;
    updateHeroInfo();
    return true;
}

void GWindowCultivateResult::updateHeroInfo() {
    // The playback is reset before the nodes are prepared, so a run still going from the last
    // result does not carry on over them.
    m_playback.reset();
    for (int title = kLevelUpTitle; title <= kQualityTitle; ++title) node(title).setScale(0);
    GrowthPlayback::Show show;
    for (const ValueRow& values : kRows) show.rows.push_back(node(values.row).hide());
    // The same window is used again, and a break hides this block, so it is shown anew each time.
    showLevelBlock(true);
    const ItemObject* card = getUserData().find();
    if (!card) return;

    const CardAttributes& before = logic<GameLogic_Hero>().getIntensifyPreData().getCardAttrEx();
    showCardPicture(sprite(kPicture), card->itemId);
    showValues(*card);
    // `showBlock` fills the block for the mode and returns the tag of its title, the one of the
    // five that the playback receives.
    show.title = node(showBlock(before, card->getCardAttrEx()));
    // Only feeding hands over a gain in experience. The bar is shown here because an earlier break
    // may have hidden it.
    if (m_mode == CULTIVATE_RESULT_FEED_CARD) {
        m_playback.bar().show();
        show.gain = gainOf(before, card->getCardAttrEx());
    }
    m_playback.play(std::move(show));
}

void GWindowCultivateResult::showValues(const ItemObject& card) const {
    const ValueChange change = changeOf(card, m_mode);
    for (size_t index = 0; index < kRows.size(); ++index) {
        // An attack going from 12 to 15 shows both numbers with the arrow; an unchanged 12 shows
        // the first label alone.
        const bool changed = change.before[index] != change.after[index];
        label(kRows[index].before).setText(localized(kRows[index].text, change.before[index]));
        // "Attack 12 -> 12" would claim a change: a value that stays is shown once.
        node(kRows[index].arrow).setVisible(changed);
        label(kRows[index].after).setNumber(change.after[index]).setVisible(changed);
    }
}

// Leaves exactly one of the three blocks visible and returns the title's tag, without showing the
// title itself.
int GWindowCultivateResult::showBlock(const CardAttributes& before, const CardAttributes& after) const {
    const auto choose = [this](int block) { showOnly(block, {kGainBlock, kInheritBlock, kQualityBlock}); };
    switch (m_mode) {
    case CULTIVATE_RESULT_LIELI_BREAK:
        choose(kGainBlock);
        showLevelBlock(false);
        m_playback.bar().hide();
        label(kGain).setText(forceText(kForceReached, after));
        return kBreakTitle;
    case CULTIVATE_RESULT_QUALITY_UP:
        choose(kQualityBlock);
        // Both qualities must have a picture, so that the old and new sprites change together or
        // not at all.
        if (hasPicture(before.quality) && hasPicture(after.quality)) {
            sprite(kOldQuality).setPicture(qualityPicture(before.quality));
            sprite(kNewQuality).setPicture(qualityPicture(after.quality));
        }
        return kQualityTitle;
    case CULTIVATE_RESULT_HERO_INHERIT:
        choose(kInheritBlock);
        label(kNewLevel).setText(localized(kLevelNow, after.level));
        return kInheritTitle;
    case CULTIVATE_RESULT_LIELI_INHERIT:
        choose(kInheritBlock);
        label(kNewLevel).setText(forceText(kForceInherited, after));
        return kInheritTitle;
    default:
        logInfo("updateHeroInfo : %d", m_mode);
        choose(kGainBlock);
        // Widening the first operand makes the subtraction 64-bit, so distant values cannot
        // overflow. From 1200 to 1500 the text says 300.
        label(kGain).setText(localized(kExpGained, int64_t{after.exp} - before.exp));
        // Feeding that raises the level, say from 4 to 5, gets the level-up title; experience
        // within the same level gets the growth title.
        return after.level > before.level ? kLevelUpTitle : kGrowthTitle;
    }
}

void GWindowCultivateResult::showLevelBlock(bool shown) const {
    // The array's type is spelled out because the tags do not share one type, and a bare braced
    // list could not deduce it.
    for (const int tag : std::array<int, 3>{kLevelCaption, GrowthPlayback::kLevel, kBarTrack})
        node(tag).setVisible(shown);
}
