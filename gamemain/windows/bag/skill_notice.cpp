/*
 * Shows one line for each newly active skill of the cards in the formation, lets the lines rise to
 * the middle of the screen and fades them out. A refresh wipes the previous notice, gathers the
 * texts from the hero's data, clears the marks there and builds the lines from a template. The
 * rise belongs to the notice as a whole, while each line fades by itself on a delay that matches
 * the rise.
 */
#include "gamemain/windows/bag/skill_notice.h"

#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/platform/utf8.h"
#include "gamemain/data/card_tables.h"
#include "gamemain/data/hero.h"
#include "gamemain/data/l10n.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/windows/common/attribute_icon.h"

namespace {

enum Tag { kLines = 100, kLineTemplate = 1000 };

constexpr TextId kFirstAttributeName{200};
constexpr TextId kOneBonus{406};
constexpr TextId kTwoBonuses{407};

constexpr int kZOrder = 100'000'000;
// This counts bytes, not characters: of characters that take three bytes, ten fit.
constexpr size_t kLongestBonus = 31;
/// The share of the screen's height below which the lines start.
constexpr float kStartHeight = 0.25f;
constexpr float kRiseSeconds = 0.8f;
constexpr float kRestSeconds = 1.2f;
constexpr float kFadeSeconds = 1.8f;

// The name is found by adding the type to the first id, so type 3 is named by text 203. A bonus
// without a type gives an empty text, which the skill's description takes as a missing bonus.
std::string describe(const AttributeBonus& bonus) {
    if (bonus.type <= ATTRIBUTE_NONE) return {};
    const std::string whole = localized(kFirstAttributeName + bonus.type) + bonusAmountText(bonus);
    return std::string(engine::utf8::cutToBytes(whole, kLongestBonus));
}

std::string describe(const CardSkill_Property& skill) {
    const std::string first = describe(skill.bonuses[0]);
    const std::string second = describe(skill.bonuses[1]);
    return second.empty() ? localized(kOneBonus, skill.name, first)
                          : localized(kTwoBonuses, skill.name, first, second);
}

// Goes through the formation slot by slot and passes over empty slots, ids that are not positive
// and skills without a valid record. Skills are not merged, so one that is new in two slots gives
// two lines.
std::vector<std::string> describeNewSkills() {
    std::vector<std::string> lines;
    for (int slot = 0; slot < Hero::kFormationSlots; ++slot) {
        const CombatCardGrid& grid = *hero().getCombatCardGrid(slot);
        if (grid.card.isEmpty()) continue;
        for (const int id : grid.newValidSkillId) {
            const CardSkill_Property* skill = id > 0 ? CardSkillTable::instance().getSkill(id) : nullptr;
            if (skill && skill->id != 0) lines.push_back(describe(*skill));
        }
    }
    return lines;
}

/// Also fades the ground that a layout may give its line.
void fadeLater(engine::Node& line) {
    // The fade starts after 0.8 + 1.2 = 2 seconds and is over at 3.8. Each part waits by itself,
    // so the whole line goes at the same time.
    line.run(engine::sequence(engine::delay(kRiseSeconds + kRestSeconds), engine::fadeOut(kFadeSeconds)));
    for (const engine::NodePtr& part : line.children()) fadeLater(*part);
}

}  // namespace

GWindowSkillAcitvate::GWindowSkillAcitvate()
    : Screen({.name = "GWindowSkillAcitvate", .layout = "skillactivate.layout.xml", .zOrder = kZOrder}) {}

void GWindowSkillAcitvate::onLoad() {
    detachTemplate(kLineTemplate);
}

// A notice that is still moving is stopped and emptied first, so lines of two changes never mix.
void GWindowSkillAcitvate::fill() {
    const NodeHandle notice = node(kLines).hide().stopActions();
    notice.removeAllChildren();
    const std::vector<std::string> lines = describeNewSkills();
    if (lines.empty()) return;
    // This must follow describeNewSkills(), which reads the marks cleared here. Without it, the
    // next refresh would show the same skills again.
    hero().clearNewActiveSkill();

    const NodeHandle lineTemplate = node(kLineTemplate);
    const float lineHeight = lineTemplate.size().height;
    const float height = lineHeight * static_cast<float>(lines.size());
    // The first line goes on top: three lines of 40 make a height of 120 and get y = 80, 40 and 0.
    float y = height;
    for (const std::string& line : lines) {
        y -= lineHeight;
        const LabelHandle shown = notice.addCopy(lineTemplate).asLabel().setText(line).setPosition({0, y});
        if (shown) fadeLater(*shown.get());
    }
    // On a screen 800 high, a notice of 120 starts at y = 200 - 120 = 80, with its top at a
    // quarter of the height, and rises to (800 - 120) / 2 = 340.
    const float screenHeight = GameStage::getCurrStandardScreenSize().height;
    notice.setSize({notice.size().width, height})
        .setPosition({0, screenHeight * kStartHeight - height})
        .show();
    notice.run(engine::moveTo(kRiseSeconds, {0, (screenHeight - height) / 2}));
}
