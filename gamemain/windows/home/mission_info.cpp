/*
 * Shows the current chapter's costs and awards next to three animated bars. Loading replaces each
 * bar's layout picture by a progress bar built from it, and the handles of those bars are kept for
 * later fills. A fill finds the chapter from the hero's mission progress, writes the labels and
 * lets the bars run to their new values. Progress and experience can start over, so they go
 * through runOnTo(); health moves directly.
 */
#include "gamemain/windows/home/mission_info.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/scene/progress_bar.h"
#include "gamemain/data/hero.h"
#include "gamemain/data/level_tables.h"
#include "gamemain/data/mission_tables.h"
#include "gamemain/data/saturate.h"
#include "gamemain/logic/mission/mission_logic.h"
#include "gamemain/windows/home/navigation.h"
#include "gamemain/windows/mission/chapter_award.h"
#include "gamemain/windows/mission/do_next.h"

namespace {

enum Tag {
    kTitle = 1000,
    kAwardPicture = 2000,
    kAwardText = 2001,
    kContinue = 3000,
    kEnergy = 3001,
    kScenarioExp = 3002,
    kScenarioMoney = 3003,
    kScenarioBar = 30040,
    kScenarioText = 30041,
    kExperienceBar = 30050,
    kExperienceText = 30051,
    kHealthBar = 30060,
    kHealthText = 30061,
};

constexpr TextId kChapterTitle{1};
constexpr float kBarSeconds = 0.5f;
constexpr float kFull = engine::ProgressBar::kFull;

// The divisor is at least 1, so a whole of 0 cannot divide by zero. A part of 3 in a whole of 10
// gives 0.3 of kFull.
float percentOf(int64_t part, int64_t whole) {
    return static_cast<float>(part) * kFull / static_cast<float>(std::max<int64_t>(whole, 1));
}

/// A bar that must go back has started over: it fills up first.
void runOnTo(const NodeHandle& handle, float target) {
    const auto* bar = handle.as<engine::ProgressBar>();
    if (!bar) return;
    // An earlier run may still be under way; left alone, it would move the bar together with the
    // new one. The comparison below therefore starts from wherever the bar stopped. A bar at 80
    // percent with a target of 20 runs to full, then from 0 to 20, half a second for each part.
    handle.stopActions();
    if (target < bar->percentage())
        handle.run(engine::sequence(engine::progressTo(kBarSeconds, kFull),
                                    engine::progressFromTo(kBarSeconds, 0, target)));
    else
        handle.run(engine::progressTo(kBarSeconds, target));
}

}  // namespace

GWindowMainMissionInfo::GWindowMainMissionInfo()
    : GameWindow({.name = "GWindowMainMissionInfo",
                  .layout = "mainmissioninfo.layout.xml",
                  .zOrder = kHomeZOrder,
                  .touchPriorityBase = kBehindScreensTouchBase}) {}

void GWindowMainMissionInfo::onLoad() {
    // Hands the continue button to the window that handles the next step; no tap is bound to it
    // here.
    windows().setWindowUserData<PWN_MISSION_DO_NEXT>(button(kContinue));
    m_scenarioBar = wrapInProgressBar(kScenarioBar);
    m_experienceBar = wrapInProgressBar(kExperienceBar);
    m_healthBar = wrapInProgressBar(kHealthBar);
}

// Hides the layout picture and adds a progress bar made from it to the same parent. Anchor,
// position and z-order are copied, so the bar appears exactly where the layout put the picture.
// Without a sprite under the tag, the result is an empty handle.
NodeHandle GWindowMainMissionInfo::wrapInProgressBar(int pictureTag) const {
    const SpriteHandle handle = sprite(pictureTag).hide();
    auto* picture = handle.as<engine::Sprite>();
    if (!picture) return {};
    auto bar = std::make_shared<engine::ProgressBar>(engine::shared(*picture));
    bar->setAnchor(picture->anchor());
    bar->setIgnoreAnchor(picture->ignoresAnchor());
    bar->setPosition(picture->position());
    return handle.parent().add(std::move(bar), picture->zOrder());
}

void GWindowMainMissionInfo::fill() {
    // While the combat window is open, labels and bars keep their old values; a fill after it has
    // closed animates the whole change.
    if (!windows().isOpenWindow(PWN_COMBAT)) updateWindowContent();
}

void GWindowMainMissionInfo::updateWindowContent() const {
    const MissionProperty* chapter = logic<GameLogic_Mission>().findChapter(hero().getMissionPassChapterNo());
    if (!chapter) return;
    label(kTitle).setText(localized(kChapterTitle, chapter->id, chapter->name));
    showExtraAward(*chapter);
    label(kEnergy).setNumber(chapter->scenarioEnergy(hero().getMissionPassScenarioNo()));
    label(kScenarioExp).setNumber(chapter->scenarioExp);
    label(kScenarioMoney).setNumber(chapter->scenarioMoney);
    showScenarios();
    showExperience();
    showHealth();
}

void GWindowMainMissionInfo::showExtraAward(const MissionProperty& chapter) const {
    const std::optional<ChapterAward> award = ChapterAward::of(chapter);
    // A chapter without an extra award leaves the award's text and icon as they are.
    if (!award) return;
    label(kAwardText).setText(award->text());
    award->showIcon(sprite(kAwardPicture));
}

void GWindowMainMissionInfo::showScenarios() const {
    // The scenario number includes the one being played, which counts only once its current step
    // is reached. At number 4 that makes 3 passed before and 4 after, and the clamp keeps number 0
    // from giving -1.
    const int unfinished = logic<GameLogic_Mission>().isReachCurrStepServ() ? 0 : 1;
    const int64_t passed = std::clamp<int64_t>(int64_t{hero().getMissionPassScenarioNo()} - unfinished, 0,
                                               MissionProperty::kScenarios);
    label(kScenarioText).setText(formatText("%d%%", passed * 100 / MissionProperty::kScenarios));
    runOnTo(m_scenarioBar, percentOf(passed, MissionProperty::kScenarios));
}

void GWindowMainMissionInfo::showExperience() const {
    const PlayerExpTable& levels = PlayerExpTable::instance();
    const int level = hero().getRoleLevel();
    // The addition is done in 64 bits and then saturated, so the highest int cannot overflow. The
    // minimum of 1 keeps the division below valid and the clamp's bounds in order.
    const int64_t need = std::max(levels.getNeedExp(saturate(int64_t{level} + 1)), 1);
    // At least 1 is shown as gained, so the bar is not quite empty at a level's start. With a need
    // of 500, that 1 still reads as 0% because the division truncates; 250 reads as 50%.
    const int64_t have =
        std::clamp<int64_t>(int64_t{hero().getExp()} - levels.getNeedTotalExp(level), 1, need);
    label(kExperienceText).setText(formatText("%d%%", have * 100 / need));
    runOnTo(m_experienceBar, percentOf(have, need));
}

void GWindowMainMissionInfo::showHealth() const {
    const int most = hero().getHealthMax();
    const int health = std::min(hero().getHealth(), most);
    label(kHealthText).setText(formatText("%d/%d", health, most));
    // The text tells the true health, but the bar keeps a sliver: 0 of 200 reads 0/200 while the
    // bar runs to 1/200. Lost health is no fresh start, so the bar runs straight back.
    m_healthBar.stopActions().run(engine::progressTo(kBarSeconds, percentOf(std::max(health, 1), most)));
}
