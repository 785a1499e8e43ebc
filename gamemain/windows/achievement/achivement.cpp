/*
 * Shows the foremost players and a list of the player's achievements, and sends requests for
 * titles and rewards. fill writes the top list each time, but rebuilds the achievement rows only
 * when their version has changed. Each row is a copy of a template that fillRow gives its texts
 * and marks and bindRow its taps. The handlers only send a request; the rows follow once the
 * achievement logic holds new data and fill runs again.
 */
#include "gamemain/windows/achievement/achivement.h"

#include "gamemain/data/event_tables.h"
#include "gamemain/logic/achievement/achive_logic.h"
#include "gamemain/ui/row_list.h"
#include "gamemain/ui/tap_area.h"
#include "gamemain/ui/tips.h"

namespace {

enum Tag {
    kBack = 201,
    kList = 1002000,
    kRow = 300,
    // Of the first top player
    kTopName = 1000,
    // Title and number tags go up by 10 for each player, name tags by 1. Player index 2 has its
    // name at 1002, its title at 10020 and its number at 10022.
    kTopTitle = 10000,
    kTopNumber = 10002,
    // In a row
    kDoneMark = 3000,
    kName = 3001,
    kProgress = 3003,
    kConditionKind = 3004,
    kConditionAmount = 3005,
    kNotWorn = 3006,
    kWorn = 3007,
    kReward = 3008,
    kUnfinishedArea = 3009,
    kTitleArea = 30000,
};
constexpr TextId kNotDoneYet{99}, kFirstConditionKind{100};

constexpr int kTopPlayers = 5;
constexpr int kConditionKinds = 5;

GameLogic_Achive& achievements() {
    return logic<GameLogic_Achive>();
}

/// An empty row for an unknown id.
Achivement_Property definitionOf(int id) {
    const Achivement_Property* row = AchivementTable::instance().getAchiveId(id);
    return row ? *row : Achivement_Property{};
}

std::string titleText(int id) {
    const Achivement_Property title = definitionOf(id);
    return title.id > 0 ? formatText("[%s]", title.name) : " ";
}

// Kinds count from 1 and their texts lie in a row: kind 1 reads text 100, kind 5 text 104. Kinds
// outside that range, such as 0 or 6, give an empty text.
std::string conditionText(int kind) {
    return kind >= 1 && kind <= kConditionKinds ? localized(kFirstConditionKind + (kind - 1))
                                                : LocalizedText();
}

}  // namespace

void GWindowAchivement_EventListener::btnTitleCallback(int achievementId) {
    achievements().sendAdormTitleReq(achievementId);
}

void GWindowAchivement_EventListener::btnRewardCallback(int achievementId) {
    achievements().sendAchiveRewardReq(achievementId);
}

GWindowAchivement::GWindowAchivement()
    : Screen({.name = "GWindowAchivement", .layout = "achivement.layout.xml"}) {}

void GWindowAchivement::onLoad() {
    onTap(kBack, [this] { close(); });
    scrollView(kList).setVertical().setBounces(false);
    detachTemplate(kRow);
    // An empty version equals no real one, so the next fill builds rows in the freshly loaded
    // layout.
    m_shown.reset();
}

void GWindowAchivement::fill() {
    if (!isRefreshing()) achievements().askTopListUnlessKnown();
    showTopList();
    const Version version{achievements().getAchiveListUpdateTime(), achievements().getAdorTitleID()};
    // The exchange stores the new version and compares the old one. The worn title is part of it
    // because changing the title alone must also move the worn mark.
    if (std::exchange(m_shown, version) != version) showAchievements();
}

void GWindowAchivement::showTopList() {
    for (int index = 0; index < kTopPlayers; ++index) {
        const AchiveTopN* player = achievements().getTopListUnit(static_cast<unsigned>(index));
        // Places without a player are blanked, so that no text from the layout or an earlier fill
        // stays.
        label(kTopName + index).setText(player ? player->name : "");
        label(kTopTitle + 10 * index).setText(player ? titleText(player->title) : "");
        label(kTopNumber + 10 * index).setText(player ? std::to_string(player->number) : "");
    }
}

void GWindowAchivement::showAchievements() {
    RowList list(scrollView(kList));
    // The list is walked from its last entry to its first. Counting from the size down to 1 and
    // reading index - 1 keeps the unsigned index from wrapping, also when the list is empty.
    for (unsigned index = achievements().getAchiveListCount(); index > 0; --index) {
        const AchiveDate& achievement = *achievements().getAchiveListUnit(index - 1);
        if (achievement.id == 0) continue;
        const NodeHandle row = list.addRow(node(kRow));
        fillRow(row, achievement);
        bindRow(row, achievement);
    }
    list.showTop();
}

void GWindowAchivement::fillRow(const NodeHandle& row, const AchiveDate& achievement) {
    const Achivement_Property definition = definitionOf(achievement.id);
    // A finished achievement whose reward is not yet taken shows the reward button in place of its
    // condition; once the reward is taken, the condition returns.
    const bool showsCondition = !achievement.isDone() || achievement.rewardState == AchiveDate::kTaken;
    row.node(kDoneMark).setVisible(achievement.isDone());
    row.label(kName).setText(definition.name);
    row.label(kProgress).setText(formatText("%d%s", achievement.percent, "%"));
    row.label(kConditionKind).setVisible(showsCondition).setText(conditionText(definition.conditionKind));
    row.label(kConditionAmount).setVisible(showsCondition).setNumber(definition.conditionAmount);
    row.node(kReward).setVisible(achievement.isDone() && achievement.rewardState == AchiveDate::kNotTaken);
    row.showOnly(achievement.id == achievements().getAdorTitleID() ? kWorn : kNotWorn, {kWorn, kNotWorn});
}

void GWindowAchivement::bindRow(const NodeHandle& row, const AchiveDate& achievement) {
    // The template's two areas only give their places.
    for (const int tag : {kUnfinishedArea, kTitleArea}) row.node(tag).remove();
    // The places are read from the template, since this row's own areas have just been removed.
    const NodeHandle model = node(kRow);
    if (achievement.isDone())
        onClick(addTapAreaLike(row, model.node(kTitleArea)), &Listener::btnTitleCallback, achievement.id);
    else
        onClick(addTapAreaLike(row, model.node(kUnfinishedArea)), [] { ShowTip(kNotDoneYet); });
    onTap(row.button(kReward), &Listener::btnRewardCallback, achievement.id);
}
