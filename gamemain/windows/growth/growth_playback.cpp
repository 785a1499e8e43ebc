/*
 * Plays the show of a growth result: the title pops up, a bar fills level by level, rows appear
 * one after another and the continue button comes last. The layout's nodes must be attached before
 * a show is played. Playing starts two separate action chains, one on the title for the entrance
 * and one on the bar for the gain and the rows. Skipping stops both chains and writes the end
 * state straight into the nodes.
 */
#include "gamemain/windows/growth/growth_playback.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/actions/animate.h"
#include "engine/scene/progress_bar.h"
#include "gamemain/data/saturate.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/animation/animation_mgr.h"

using engine::Action;
using engine::ProgressBar;

namespace {

enum Tag { kEffect = 10001, kBarPicture = 10006, kFlash = 10028 };
constexpr const char* kEffectFile = "cultivate_proup.ani.xml";

constexpr float kFullBarSeconds = 0.6f;
constexpr float kShortestStretchSeconds = 0.3f;
constexpr float kFlashSeconds = 0.05f;
constexpr float kSecondsPerRow = 1;
constexpr float kGuardSeconds = 0.5f;
constexpr float kHopSeconds = 0.3f;
constexpr float kHopHeight = 100;

// A missing node yields an empty action, the same value that `play` passes when there is no gain,
// so sequences can be put together alike in both cases.
Action onNode(const NodeRef& target, Action action) {
    return target ? engine::on(*target.get(), std::move(action)) : Action();
}

// A full bar takes 0.6 seconds, and less than half a bar still takes 0.3: from 0.2 to 0.4 would be
// 0.12 seconds and is raised to 0.3.
Action stretch(float from, float to) {
    return engine::progressFromTo(std::max(kShortestStretchSeconds, (to - from) * kFullBarSeconds),
                                  from * ProgressBar::kFull, to * ProgressBar::kFull);
}

// The bar takes over the picture's sprite, anchor, depth and position, so it lies exactly where
// the hidden picture was. Without a sprite the handle stays empty.
NodeHandle replaceByBar(const SpriteHandle& picture) {
    auto* source = picture.hide().as<engine::Sprite>();
    if (!source) return {};
    auto bar =
        std::make_shared<ProgressBar>(std::static_pointer_cast<engine::Sprite>(engine::shared(*source)));
    bar->setAnchor(source->anchor());
    bar->setIgnoreAnchor(source->ignoresAnchor());
    return picture.parent().add(std::move(bar), source->zOrder()).setPosition(picture.position());
}

void showShare(const NodeRef& bar, float share) {
    if (auto* progress = bar.as<ProgressBar>()) progress->setPercentage(share * ProgressBar::kFull);
}

}  // namespace

// The span is at least 1, so `share` cannot divide by zero, and the difference is taken in 64
// bits. With 250 experience, a level start of 200 and a need of 100, the result is 50 of 100; 180
// gives 0 and 350 gives 100.
LevelProgress LevelProgress::of(int level, int exp, int levelStart, int need) {
    const int span = std::max(need, 1);
    const int64_t within = std::clamp<int64_t>(int64_t{exp} - levelStart, 0, span);
    return {level, static_cast<int>(within), span};
}

// Position and frame are noted here as the state of rest that `stop` restores, so the figure must
// not be in mid-hop when this is called.
void GrowthPlayback::attach(const NodeLookup& screen, const NodeHandle& figure) {
    m_figure = figure;
    m_figureHome = figure.position();
    m_effect = screen.sprite(kEffect);
    if (const auto* effect = m_effect.as<engine::Sprite>()) m_effectAtRest = effect->spriteFrame();
    m_bar = replaceByBar(screen.sprite(kBarPicture));
    m_flash = screen.node(kFlash).setOpacity(0);
    m_level = screen.label(kLevel);
    m_continue = screen.button(kContinue);
}

void GrowthPlayback::stop() {
    // The effect and the figure move as parts of the title's action, so this ends them too. Cut
    // off midway they would stay where they are, hence the resets below.
    m_show.title.stopActions();
    m_bar.stopActions();
    m_continue.stopActions();
    m_flash.setOpacity(0);
    m_figure.setPosition(m_figureHome);
    if (auto* effect = m_effect.as<engine::Sprite>()) effect->setSpriteFrame(m_effectAtRest);
}

void GrowthPlayback::reset() {
    // This must come before the show is cleared, because it needs the show's title.
    stop();
    m_show = {};
    m_continue.hide().setEnabled(true);
}

void GrowthPlayback::play(Show show) {
    m_show = std::move(show);
    _runEnterAni();
    m_bar.run(engine::sequence(m_show.gain ? barRun(*m_show.gain) : Action(), reveal()));
}

void GrowthPlayback::skip() {
    stop();
    m_show.title.setScale(1);
    if (m_show.gain) {
        const LevelProgress& end = m_show.gain->after;
        logInfo("----------%d,%d,%f----------", end.exp, end.span, end.share() * ProgressBar::kFull);
        m_level.setNumber(end.level);
        showShare(m_bar, end.share());
    }
    for (const NodeHandle& row : m_show.rows) row.show();
    // `isOver` holds from here on, while `canContinue` waits for the delayed call.
    m_continue.show().setEnabled(false).run(
        engine::sequence(engine::delay(kGuardSeconds), engine::call([this] { scheduleFunc(); })));
}

void GrowthPlayback::_runEnterAni() const {
    using namespace engine;
    const Action hop = sequence(moveBy(kHopSeconds, {0, kHopHeight}), moveBy(kHopSeconds, {0, -kHopHeight}));
    m_show.title.run(parallel(onNode(m_effect, animate(animationMgr().findAnimation(kEffectFile))),
                              onNode(m_figure, hop), sequence(scaleTo(0.4f, 1.5f), scaleTo(0.2f, 1))));
}

// From level 3 at 0.5 to level 6 at 0.2, the bar runs from 0.5 to 1, then twice from 0 to 1, then
// from 0 to 0.2. The label counts 4, 5 and 6 as each filled bar ends.
Action GrowthPlayback::barRun(const Gain& gain) {
    using namespace engine;
    const auto& [before, after] = gain;
    m_shownLevel = before.level;
    m_level.setNumber(m_shownLevel);
    showShare(m_bar, before.share());
    if (after.level <= before.level) return stretch(before.share(), after.share());

    const Action levelUp = sequence(onNode(m_flash, sequence(fadeIn(kFlashSeconds), fadeOut(kFlashSeconds))),
                                    call([this] { LevelLabelChangeCallback(); }));
    // The first level-up is already played by the stretch before the repeat, hence the 1 taken
    // off; a gain of one level repeats nothing.
    const int furtherLevels = saturate(int64_t{after.level} - before.level - 1);
    return sequence(stretch(before.share(), 1), levelUp,
                    repeat(sequence(stretch(0, 1), levelUp), furtherLevels), stretch(0, after.share()));
}

// With three rows and no first delay, the rows appear at 0, 1 and 2 seconds, and the button at 3.
Action GrowthPlayback::reveal() const {
    std::vector<Action> steps{engine::delay(m_show.secondsBeforeRows)};
    for (const NodeHandle& row : m_show.rows)
        steps.push_back(engine::sequence(onNode(row, engine::show()), engine::delay(kSecondsPerRow)));
    steps.push_back(onNode(m_continue, engine::show()));
    return engine::sequence(std::move(steps));
}
