/*
 * Presents the outcome of a trial fight: a verdict chosen by the result's kind, and a strip of
 * awards. `fill` first hides the parts that depend on the verdict, and `showVerdict` then shows
 * those that the kind needs, so a second fill keeps nothing of the result before. `onLoad` has to
 * come first, as it builds the strip and notes the group's height.
 */
#include "gamemain/windows/trial/fight_result.h"

#include "gamemain/data/item_table.h"
#include "gamemain/data/l10n.h"
#include "gamemain/logic/boss/boss_logic.h"
#include "gamemain/ui/msg_box.h"

namespace {

enum Tag {
    kGroup = 500,
    kWonPicture = 997,
    kOverPicture = 998,
    kMainText = 999,
    kOk = 1001,
    kStarsSign = 1004,
    kSecondText = 1005,
    kRankSign = 1006,
    kTapArea = 1008,
};

constexpr TextId kDefeatedEnemy{970}, kPrizeForStars{971}, kStagesCleared{972}, kRunComplete{973};
constexpr TextId kStarsGained{974}, kRanked{975}, kNotRanked{976};
/// Two awards or more need this much more room.
constexpr float kGroupLift = 40;

}  // namespace

void GWFightResult_EventListener::btnOkCallback() {
    window().dismiss();
    if (logic<GameLogic_Boss>().getActiveStatus() == EBS_END) MsgBox(MSGBOX_NOTICE);
}

GWindowFightResult::GWindowFightResult()
    : ResultScreen({.name = "GWindowFightResult",
                    .layout = "fightcombat_result.layout.xml",
                    .zOrder = kZOrder,
                    .modal = true,
                    .touchPriorityBase = kTouchPriorityBase}) {}

void GWindowFightResult::onLoad() {
    for (const int tag : {kOk, kTapArea}) onTap(tag, &Listener::btnOkCallback);
    m_awards = AwardStrip(root(), detachTemplate(AwardStrip::kCellTemplate));
    // Read once from the layout, so that the lift in `fill` starts from the same height each time
    // and does not add up.
    m_groupY = node(kGroup).position().y;
}

void GWindowFightResult::fill() {
    const TrialResult& result = getUserData();
    for (const int tag : {kWonPicture, kOverPicture, kMainText, kSecondText, kStarsSign, kRankSign})
        node(tag).hide();
    // With an enemy id that the item table lacks, the verdict stays hidden and only the awards
    // appear. This holds for the kinds whose text does not name the enemy, too.
    if (itemTable().hasItem(result.enemyId)) showVerdict(result, itemTable().getItemName(result.enemyId));
    node(kGroup).setY(m_groupY + (result.awards.size() >= 2 ? kGroupLift : 0));
    m_awards.show(result.awards);
}

void GWindowFightResult::showVerdict(const TrialResult& result, const std::string& enemyName) const {
    const LabelHandle mainText = label(kMainText).show();
    switch (result.kind) {
    case TrialResult::kStageWon:
        mainText.setText(localized(kDefeatedEnemy, enemyName));
        label(kSecondText).show().setText(localized(kStarsGained, result.starsShown, result.totalStars));
        node(kStarsSign).show();
        break;
    case TrialResult::kPrizeWon: mainText.setText(localized(kPrizeForStars, result.starsShown)); break;
    case TrialResult::kRunLost:
        // The stage on which the run was lost is not counted: a loss on stage 8 reports 7 cleared.
        mainText.setText(localized(kStagesCleared, int64_t{result.stage} - 1, result.starsShown));
        break;
    case TrialResult::kRunEnded: mainText.setText(localized(kRunComplete, result.starsShown)); break;
    }

    // Both won kinds are complete after the picture. The second text belongs to the stars of a won
    // stage or to the rank of a finished run, never to both.
    const bool over = result.kind == TrialResult::kRunLost || result.kind == TrialResult::kRunEnded;
    node(over ? kOverPicture : kWonPicture).show();
    if (!over) return;
    node(kRankSign).show();
    label(kSecondText)
        .show()
        .setText(result.rank != 0 ? localized(kRanked, result.rank) : localized(kNotRanked));
}
