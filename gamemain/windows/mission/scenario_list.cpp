/*
 * Shows the scenarios of one chapter with their costs, rewards and stars, and handles the taps on
 * them. GWindowMissionScenarioList fills itself from the chapter's MissionProperty and from the
 * hero's progress, while its listener turns taps into calls on the mission logic or into opening
 * another window. Chapter and scenario travel together as one number in a button's tag, which the
 * listener splits again. The last challenge and the last listed chapter are remembered between
 * fills, so that a rebuilt list appears at a sensible place.
 */
#include "gamemain/windows/mission/scenario_list.h"

#include <utility>

#include "gamemain/data/hero.h"
#include "gamemain/data/item_table.h"
#include "gamemain/data/mission_tables.h"
#include "gamemain/logic/mission/mission_logic.h"
#include "gamemain/logic/mission/mission_records.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/row_list.h"
#include "gamemain/ui/tap_area.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/card_picture.h"
#include "gamemain/windows/common/main_bars.h"
#include "gamemain/windows/mission/chapter_award.h"

namespace {

// Tags by which the nodes of the layout are looked up. kCurrentChallenge is the exception: fillRow
// puts it on a button. It must stay below 10001, the key of chapter 1, scenario 1, or it could be
// taken for a key.
enum Tag {
    kBack = 10,
    kExtraText = 30,
    kList = 60,
    kExtraIcon = 401,
    kClaim = 402,
    kTitle = 501,
    kRow = 601,
    kNextChapterRow = 700,
    kNextChapterArea = 7002,
    /// The challenge button of the passed position, where the guide points. The others have their key.
    kCurrentChallenge = 3000,
};
enum RowTag {
    kNumber = 6012,
    kEnergy = 6013,
    kExp = 6014,
    kMoney = 6015,
    kChallenge = 6017,
    // The first of three consecutive tags: fillRow adds the star's index, so 6018, 6019 and 6020
    // must all be stars.
    kFirstStar = 6018,
    kPromise = 6030,
    kCurrentMark = 6031,
    kGate = 60111,
};

constexpr TextId kChapterTitle{1};
constexpr TextId kFinishChapterFirst{372};
constexpr TextId kPromisedCard{510};
constexpr TextId kPromisedItem{511};
constexpr TextId kPromisedAnyCard{512};
constexpr TextId kPromisedAnyItem{513};
constexpr TextId kNameAndCount{902};

// These two stand in an award field in place of a real item id, so they must be tested before the
// item table is asked.
constexpr int kAnyCard = 1'000'000;
constexpr int kAnyItem = 1'000'001;
// The scenario number must stay below this, or it would spill into the chapter part of the key.
constexpr int kKeysPerChapter = 10'000;
constexpr int kStars = 3;
constexpr float kMargin = 20;
constexpr float kItemIconScale = 0.8f;

/// A chapter and a scenario.
using Position = std::pair<int, int>;

Position passedPosition() {
    return {hero().getMissionPassChapterNo(), hero().getMissionPassScenarioNo()};
}

// Packs a position into a button tag: chapter 3, scenario 7 gives 30007. btnChallengeCallback gets
// 3 back by division and 7 by remainder, so both places must use the same factor.
int keyOf(Position position) {
    return position.first * kKeysPerChapter + position.second;
}

// Pairs compare by chapter first, then by scenario. With the hero at {3, 4}, {2, 10} and {3, 4}
// can be challenged and {3, 5} cannot. Scenario {1, 1} is open only while the hero stands on it,
// and closes once he has moved on.
bool canChallenge(Position position) {
    const bool isTutorial = position == Position{1, 1};
    return isTutorial ? position == passedPosition() : position <= passedPosition();
}

// States above kExtraAwardClaimed count as claimed too.
bool isExtraAwardClaimed(int chapter) {
    return hero().getMissionExAwardState(chapter) >= kExtraAwardClaimed;
}

// An empty text means that nothing is promised. The two "any" values have texts without a name;
// the rest is named from the item table, with one wording for role cards and another for other
// items.
std::string promiseText(int award) {
    if (award == item::kNone) return {};
    if (award == kAnyCard) return localized(kPromisedAnyCard);
    if (award == kAnyItem) return localized(kPromisedAnyItem);
    const bool isCard = ItemTable::getItemType(award) == ITEM_TYPE_ROLE_CARD;
    return localized(isCard ? kPromisedCard : kPromisedItem, itemTable().getItemName(award));
}

}  // namespace

void GWMissionScenarioList_EventListener::btnBackCallback() {
    window().close();
    windows().openWindow(PWN_MISSION_CHAPTER_LIST);
}

TapSound GWMissionScenarioList_EventListener::btnChallengeCallback(engine::Node& sender) {
    // A second pick while the first stands waits under "One moment...", as a fight does: no tap is swallowed.
    const int key = sender.tag() == kCurrentChallenge ? keyOf(passedPosition()) : sender.tag();
    logic<GameLogic_Mission>().execScenario(key / kKeysPerChapter, key % kKeysPerChapter);
    // Remembered for buildList, which scrolls to this scenario when the list is next placed
    // afresh.
    window().m_lastChallengeKey = key;
    return TapSound::Click;
}

// A chapter behind the hero's is finished. For the hero's own chapter, the last scenario must be
// reached and the mission logic must agree as well. For chapter 3 with ten scenarios, {4, 1}
// passes at once, {3, 10} depends on isReachCurrStepServ, and {3, 9} brings the tip.
void GWMissionScenarioList_EventListener::btnGoNextChapterCallback() {
    const int chapter = window().shownChapter();
    const bool isFinished = chapter < hero().getMissionPassChapterNo() ||
                            (passedPosition() >= Position{chapter, MissionProperty::kScenarios} &&
                             logic<GameLogic_Mission>().isReachCurrStepServ());
    if (isFinished)
        windows().openWindow(PWN_MISSION_SCENARIO_LIST, chapter + 1);
    else
        ShowTip(kFinishChapterFirst);
}

// Tests the state at the moment of the tap, since the button was enabled or disabled by the last
// fill. Nothing is marked as claimed here; that shows when showExtraAward next reads the hero.
void GWMissionScenarioList_EventListener::btnExtraAwardCallback() {
    const int chapter = window().shownChapter();
    if (!isExtraAwardClaimed(chapter)) logic<GameLogic_Mission>().sendReceiveExAward(chapter);
}

void GWindowMissionScenarioList::onLoad() {
    // The two rows serve as patterns from which buildList makes its rows, so they leave the layout
    // before the first fill.
    detachTemplate(kRow);
    detachTemplate(kNextChapterRow);
    onTap(kBack, &Listener::btnBackCallback);
    onTap(kClaim, &Listener::btnExtraAwardCallback);
    // A freshly loaded layout has no scroll place worth keeping. With no listed chapter, the next
    // buildList chooses a place itself.
    m_listedChapter.reset();
}

bool GWindowMissionScenarioList::open(int chapter, GameScene* scene) {
    logInfo("-------GWindowMissionScenarioList::open(arg = %d)-------------", chapter);
    return Screen::open(chapter, scene);
}

void GWindowMissionScenarioList::fill() {
    // If the chapter is not found, title, award and list stay untouched and only the main bars are
    // shown.
    if (const MissionProperty* chapter = logic<GameLogic_Mission>().findChapter(shownChapter())) {
        label(kTitle).setText(localized(kChapterTitle, chapter->id, chapter->name));
        showExtraAward(*chapter);
        buildList(*chapter);
    }
    showMainBars();
}

void GWindowMissionScenarioList::showExtraAward(const MissionProperty& chapter) const {
    const SpriteHandle icon = sprite(kExtraIcon);
    // Without an award, the text and picture stay as they are, but the claimed state below is
    // still applied.
    if (const auto award = ChapterAward::of(chapter)) {
        label(kExtraText).setText(localized(kNameAndCount, award->name, award->count));
        award->showIcon(icon);
        if (award->isItem) icon.parent().setScale(kItemIconScale);
    }
    icon.setGray(isExtraAwardClaimed(chapter.id));
    // What is claimed cannot be claimed again.
    button(kClaim).setEnabled(!isExtraAwardClaimed(chapter.id));
}

void GWindowMissionScenarioList::buildList(const MissionProperty& chapter) {
    RowList list(scrollView(kList), kMargin);
    const NodeHandle nextRow = list.addRow(node(kNextChapterRow));
    // The hidden node only lends its size and position to the tap area that is added in its place.
    const NodeHandle area = nextRow.node(kNextChapterArea).hide();
    onTap(addTapArea(nextRow, area.size()).setPosition(area.position()), &Listener::btnGoNextChapterCallback);
    list.addSpace(kMargin);

    std::optional<float> lastChallengeTop;
    // Runs from the last scenario down to the first, after the next-chapter row. The order matters
    // for the heights measured on the way.
    for (int scenario = MissionProperty::kScenarios; scenario >= 1; --scenario) {
        fillRow(list.addRow(node(kRow)), chapter, scenario);
        // The height is taken right after the row is added, so it includes that row. The initial
        // key 0 matches nothing, as scenarios start at 1.
        if (keyOf({chapter.id, scenario}) == m_lastChallengeKey) lastChallengeTop = list.height();
    }

    // Stores the new chapter and compares the old one in a single step. A refill of the same
    // chapter keeps the player's scroll place; another chapter, or none after onLoad, is placed
    // afresh. With a view of 600 and a height of 900 at the last challenged row, the offset is
    // -300; without such a row, a full height of 1500 gives -900.
    if (std::exchange(m_listedChapter, chapter.id) == chapter.id)
        list.keepPlace();
    else
        list.showAt(scrollView(kList).viewSize().height - lastChallengeTop.value_or(list.height()));
}

void GWindowMissionScenarioList::fillRow(const NodeHandle& row, const MissionProperty& chapter,
                                         int scenario) {
    const int difficulty = logic<GameLogic_Mission>().getCurDifficultModel();
    const std::string gate = MissionTable::instance().getGateIconPath(difficulty, chapter.id, scenario);
    // With no path, the row keeps the gate picture of its pattern.
    if (!gate.empty()) showFittedPicture(row.sprite(kGate), gate);
    row.sprite(kNumber).setPicture(formatText("%smission/%d.png", WindowManager::getImagePath(), scenario));
    // The energy cost is stored for the whole chapter and shared out here: 50 over ten scenarios
    // shows 5. Experience and money are already stored per scenario.
    row.label(kEnergy).setNumber(chapter.energyCost / MissionProperty::kScenarios);
    row.label(kExp).setNumber(chapter.scenarioExp);
    row.label(kMoney).setNumber(chapter.scenarioMoney);
    // Scenarios count from 1 and the awards from 0, so the chapter needs an award entry, even if
    // it is item::kNone, for each scenario.
    row.label(kPromise).setText(promiseText(chapter.scenarioAwards[scenario - 1]));
    // A score of 2 shows the stars 0 and 1 and hides star 2.
    for (int star = 0; star < kStars; ++star)
        row.node(kFirstStar + star).setVisible(star < hero().getMissionScore(chapter.id, scenario));

    const Position position{chapter.id, scenario};
    const bool isCurrent = position == passedPosition();
    row.node(kCurrentMark).setVisible(isCurrent);
    // The tag is replaced last, since the button is found by kChallenge. From then on it carries
    // what btnChallengeCallback reads from the sender.
    onTap(row.button(kChallenge).setEnabled(canChallenge(position)), &Listener::btnChallengeCallback)
        .setTag(isCurrent ? kCurrentChallenge : keyOf(position));
}
