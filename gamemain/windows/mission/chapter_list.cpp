/*
 * Shows the chapters of one difficulty as a scrolling grid and opens the scenario list of the one
 * that is tapped. The difficulty is kept in the mission logic: `open` may change it there, and
 * `fill` reads it back before it builds the grid. The hero's chapter number decides how many cells
 * there are, which are locked and which carry the passed mark.
 */
#include "gamemain/windows/mission/chapter_list.h"

#include <algorithm>
#include <array>

#include "gamemain/data/hero.h"
#include "gamemain/data/mission_tables.h"
#include "gamemain/logic/mission/mission_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/tap_area.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/main_bars.h"

namespace {

enum Tag { kList = 20, kFirstTab = 101, kFirstTabMark = 1012, kCell = 201 };
enum CellTag { kGround = 2010, kNumber = 2011, kName = 2012, kLock = 2013, kIcon = 2014, kPassed = 2015 };
// The mark of tab 2 is thus 1012 + 10 * 2 = 1032.
constexpr int kTabMarkStep = 10;
constexpr TextId kChapterLocked{190};

constexpr std::array<std::string_view, MissionTable::kDifficulties> kGrounds{
    "putong.png", "kunnan.png", "shenyuan.png", "emeng.png", "diyu.png"};
constexpr int kColumns = 3;
constexpr float kPitch = 1.1f;  ///< in cells
constexpr float kNumberScale = 0.8f;

}  // namespace

void GWMissionChapterList_EventListener::btnChapterSelectCallback(int chapter) {
    logInfo("btnChapterSelectCallback : id = %d", chapter);
    // With a chapter number of 7, chapter 7 opens and chapter 8 only brings up the tip.
    if (chapter > hero().getMissionPassChapterNo()) return ShowTip(kChapterLocked);
    windows().openWindow(PWN_MISSION_SCENARIO_LIST, chapter);
}

void GWindowMissionChapterList::onLoad() {
    // The cell serves as a pattern: `buildGrid` reads its size and position, and `addCell` copies
    // its parts.
    detachTemplate(kCell);
    for (int tab = 1; tab < MissionTable::kDifficulties; ++tab) node(kFirstTab + tab).hide();
}

bool GWindowMissionChapterList::open(int difficulty, GameScene* scene) {
    // An argument outside the range leaves the current difficulty alone, and the window opens all
    // the same.
    if (difficulty >= 0 && difficulty < MissionTable::kDifficulties)
        logic<GameLogic_Mission>().setCurDifficultModel(difficulty);
    return Screen::open(difficulty, scene);
}

void GWindowMissionChapterList::fill() {
    const int difficulty = logic<GameLogic_Mission>().getCurDifficultModel();
    for (int tab = 0; tab < MissionTable::kDifficulties; ++tab)
        node(kFirstTabMark + kTabMarkStep * tab).setVisible(tab == difficulty);
    buildGrid(difficulty);
    showMainBars();
}

void GWindowMissionChapterList::buildGrid(int difficulty) {
    const MissionTable& table = MissionTable::instance();
    // One cell more than the chapter number, but never more than the table holds, so that each
    // index below is valid.
    const int count = std::min(hero().getMissionPassChapterNo() + 1, table.getMissionCount(difficulty));
    // Rounds up: 8 cells need (8 + 2) / 3 = 3 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    const ScrollHandle list = scrollView(kList);
    const engine::Size cell = node(kCell).size();
    // Three rows take 1 + 2 * 1.1 = 3.2 cell heights. The view's own height is the least, which
    // also covers an empty list, where the formula turns negative.
    const float height = std::max(list.viewSize().height, cell.height * (1 + (rows - 1) * kPitch));

    // Cells of an earlier fill would otherwise stay beneath the new ones.
    list.removeAllChildren();
    for (int index = 0; index < count; ++index) {
        // Row 0 starts one cell height below the top, and each further row 1.1 lower. With three
        // rows that fill the list, the last one comes to 3.2 - 3.2 = 0.
        const int row = index / kColumns;
        addCell(*table.getMissionbyIndex(difficulty, index), difficulty)
            .setX(node(kCell).position().x + cell.width * (index % kColumns) * kPitch)
            .setY(height - cell.height * (1 + row * kPitch));
    }
    list.setScrolledSize({list.viewSize().width, height}).scrollToTop();
}

NodeHandle GWindowMissionChapterList::addCell(const MissionProperty& chapter, int difficulty) {
    const NodeHandle pattern = node(kCell);
    NodeHandle cell = addTapArea(scrollView(kList), pattern.node(kGround).size()).setTag(chapter.id);
    onTap(cell, &Listener::btnChapterSelectCallback, chapter.id);
    const auto add = [&](CellTag tag) { return cell.addCopy(pattern.node(tag)); };

    add(kGround).asSprite().setPicture(
        formatText("%smission/%s", WindowManager::getImagePath(), kGrounds[difficulty]));
    add(kName).asLabel().setText(chapter.name);
    // A cell gets exactly one of lock, number and icon; a locked chapter shows the lock even if it
    // has an icon.
    if (chapter.id > hero().getMissionPassChapterNo())
        add(kLock);
    else if (chapter.iconName.empty())
        add(kNumber).asLabel().setNumber(chapter.id).setScale(kNumberScale);
    else
        add(kIcon).asSprite().setPicture(formatText("image/icon/card/%s.png", chapter.iconName));
    // The chapter that equals the hero's number is open but not passed, so it has neither lock nor
    // mark.
    if (chapter.id < hero().getMissionPassChapterNo()) add(kPassed);
    return cell;
}
